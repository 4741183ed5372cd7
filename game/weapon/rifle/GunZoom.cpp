// The rifle's scope: zoom levels, the on-screen scope buttons, the zoom slider and the
// overlays, and the switch between rifles.
#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/mission/MGameManager.h"
#include "game/weapon/rifle/Gun.h"

namespace {
void showWidget(eng::Component* widget, bool shown) {
    if (widget) widget->gameObject().setActive(shown);
}
}  // namespace

void Gun::SetActive(bool active) {
    Active = active;
    gameObject().setActive(active);
    IndexZoom = 0;
    Zooming = false;
    transform().setLocalPosition(positionTemp - glm::vec3(0.0f, 1.0f, 0.0f));
    if (auto* camera = NormalCamera.get()) camera->fieldOfView = fovTemp;
}

void Gun::Zoom() { Zooming = !Zooming; }

void Gun::ZoomToggle() {
    Zooming = true;
    if (IndexZoom < static_cast<int>(ZoomFOVLists.size()) - 1) {
        IndexZoom += 1;
    } else {
        Zooming = false;
        IndexZoom = 0;
    }
}

void Gun::ZoomDelta(int plus) {
    if (!Active) return;
    if (plus <= 0) {
        if (IndexZoom > 0) IndexZoom -= 1;
    } else if (IndexZoom < static_cast<int>(ZoomFOVLists.size()) - 1) {
        IndexZoom += 1;
    }
}

void Gun::OffsetAdjust(glm::vec2 adj) { Offset += adj; }

// The overlay of this mission: crossHairOwnUse[MissionNumber mod 3].
eng::Image* Gun::chosenOverlay() {
    const int number = MGameManager::Instance().MissionNumber;
    const auto index = static_cast<std::size_t>(((number % 3) + 3) % 3);
    if (index >= crossHairOwnUse.size()) {
        reportOnce("Overlay", "has no scope overlay " + std::to_string(index) + " in crossHairOwnUse");
        return nullptr;
    }
    return crossHairOwnUse[index].get();
}

// Scoped: the overlay replaces the aim crosshair; unscoped the other way round.
void Gun::showScopeView(bool scoped) {
    if (!simpleAim) missing("simpleAim", "no aim crosshair is shown or hidden");
    showWidget(simpleAim.get(), !scoped);
    showWidget(chosenOverlay(), scoped);
}

void Gun::ZoomButton() {
    Zooming = true;
    if (auto* slider = mainSlider.get()) {
        slider->setValue(0.15f);
        showWidget(slider, true);
    } else {
        missing("mainSlider", "the zoom slider is skipped");
    }
    showScopeView(true);
}

void Gun::ZoomButton1() {
    Zooming = false;
    if (auto* slider = mainSlider.get()) {
        slider->setValue(0.0f);
        showWidget(slider, false);
    } else {
        missing("mainSlider", "the zoom slider is skipped");
    }
    showScopeView(false);
}

// The slider's whole value is the zoom level. A slider whose range reaches past the zoom list
// is a content slip: the level is held to the list, so the scope never reads past its end.
void Gun::sliderValue() {
    eng::Slider* slider = mainSlider.get();
    if (!slider) {
        missing("mainSlider", "the zoom slider is not read");
        return;
    }
    const float value = slider->value();
    const int levels = static_cast<int>(ZoomFOVLists.size());
    if (levels > 0 && IndexZoom <= levels - 1) {
        const int whole = static_cast<int>(std::trunc(value));
        if (whole < 0 || whole > levels - 1) {
            reportOnce("Slider", "zoom slider value " + std::to_string(value) + " lies outside the zoom list");
        }
        IndexZoom = std::clamp(whole, 0, levels - 1);
    }
    if (value > 0.0f) {
        Zooming = true;
        showScopeView(true);
    } else if (value == 0.0f) {
        Zooming = false;
        showScopeView(false);
    }
}
