/*
 * Tells the global component registry, for six widget types, which name stands for the type and
 * which names stand for its members. Fields are given as member pointers and operations as setter
 * methods. The strings are what the registry knows the members by, so a C++ member can be renamed
 * freely while a changed string no longer matches content written with the old one.
 */
#include "engine/ui/UiKinds.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace eng {

void registerUiKinds() {
    auto& registry = ComponentRegistry::global();
    registry.add<RectTransform>("RectTransform")
        .field("anchorMin", &RectTransform::anchorMin)
        .field("anchorMax", &RectTransform::anchorMax)
        .field("anchoredPosition", &RectTransform::anchoredPosition)
        .field("sizeDelta", &RectTransform::sizeDelta)
        .field("pivot", &RectTransform::pivot)
        .field("referenceResolution", &RectTransform::referenceResolution);
    registry.add<Text>("Text")
        .field("text", &Text::text)
        .field("color", &Text::color)
        .field("fontSize", &Text::fontSize)
        .field("alignment", &Text::alignment)
        .field("raycastTarget", &Text::raycastTarget);
    registry.add<Image>("Image")
        .field("color", &Image::color)
        .field("sprite", &Image::sprite)
        .field("fillAmount", &Image::fillAmount_)
        .field("raycastTarget", &Image::raycastTarget)
        .field("role", &Image::role)
        .op("SetFillAmount", &Image::setFillAmount)
        .op("SetAlpha", &Image::setAlpha);
    registry.add<Button>("Button").field("interactable", &Button::interactable).field("onClick", &Button::onClick);
    // The range and value are private members, reachable because Slider declares this function a
    // friend. As fields they bypass `constrain`: a loaded value of 5 in a range of 0..1 stays
    // until Awake brings it in. The SetValue operation goes through the setter and so announces a
    // change.
    registry.add<Slider>("Slider")
        .field("interactable", &Slider::interactable)
        .field("raycastTarget", &Slider::raycastTarget)
        .field("minValue", &Slider::min_)
        .field("maxValue", &Slider::max_)
        .field("wholeNumbers", &Slider::whole_)
        .field("value", &Slider::value_)
        .field("onValueChanged", &Slider::onValueChanged)
        .op("SetValue", &Slider::setValue);
    registry.add<CanvasGroup>("CanvasGroup")
        .field("alpha", &CanvasGroup::alpha)
        .field("interactable", &CanvasGroup::interactable)
        .field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .field("modal", &CanvasGroup::modal);
}

}  // namespace eng
