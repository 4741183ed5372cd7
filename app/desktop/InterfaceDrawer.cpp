#include "app/desktop/InterfaceDrawer.h"

#include "app/desktop/ScopeRing.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <string_view>

#include <imgui.h>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace app {
namespace {

ImU32 colour(glm::vec4 c, float alpha) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, std::clamp(c.a * alpha, 0.0f, 1.0f)));
}

// Where a text of `size` sits in the box [min, max] (ImGui's y down) for an alignment.
ImVec2 alignedOrigin(eng::TextAlignment a, ImVec2 min, ImVec2 max, ImVec2 size) {
    const int index = static_cast<int>(a);
    const int column = index % 3, row = index / 3;
    const float x = column == 0 ? min.x : column == 1 ? (min.x + max.x - size.x) * 0.5f : max.x - size.x;
    const float y = row == 0 ? min.y : row == 1 ? (min.y + max.y - size.y) * 0.5f : max.y - size.y;
    return {x, y};
}

// A button with no text of its own or below it is labelled with its object's name, so a
// button whose picture is not drawn still says what it does.
bool hasText(const eng::GameObject& object) {
    if (object.getComponent<eng::Text>()) return true;
    for (const eng::Transform* child : object.transform().children()) {
        if (hasText(child->gameObject())) return true;
    }
    return false;
}

void label(ImDrawList& list, ImVec2 min, ImVec2 max, const std::string& name, float alpha) {
    ImFont* font = ImGui::GetFont();
    const float size = std::clamp((max.y - min.y) * 0.4f, 12.0f, 26.0f);
    const ImVec2 extent = font->CalcTextSizeA(size, 1e6f, 0.0f, name.c_str());
    const ImVec2 at((min.x + max.x - extent.x) * 0.5f, (min.y + max.y - extent.y) * 0.5f);
    list.AddText(font, size, at, colour({0.1f, 0.1f, 0.1f, 1.0f}, alpha), name.c_str());
}

// The aim mark: an image named "Aim" without a rectangle of its own is the crosshair at the
// centre of view, in the image's colour.
void crosshair(ImDrawList& list, ImVec2 centre, ImU32 c) {
    const float gap = 5.0f, arm = 16.0f, w = 3.0f;
    list.AddRectFilled({centre.x - gap - arm, centre.y - w * 0.5f}, {centre.x - gap, centre.y + w * 0.5f}, c);
    list.AddRectFilled({centre.x + gap, centre.y - w * 0.5f}, {centre.x + gap + arm, centre.y + w * 0.5f}, c);
    list.AddRectFilled({centre.x - w * 0.5f, centre.y - gap - arm}, {centre.x + w * 0.5f, centre.y - gap}, c);
    list.AddRectFilled({centre.x - w * 0.5f, centre.y + gap}, {centre.x + w * 0.5f, centre.y + gap + arm}, c);
    list.AddRectFilled({centre.x - 2.0f, centre.y - 2.0f}, {centre.x + 2.0f, centre.y + 2.0f}, c);
}

bool contains(const std::string& text, std::string_view word) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find(word) != std::string::npos;
}

bool isScope(const std::string& sprite) { return contains(sprite, "scope"); }

// A scope picture without a rectangle of its own (its sprite or its object named with "scope"):
// the glass is the screen's height across, in the middle.
bool isRectlessScope(const eng::GameObject& object, const eng::Image& image) {
    return !object.getComponent<eng::RectTransform>() && (isScope(image.sprite) || contains(object.name(), "scope"));
}

eng::ScreenRect screenScope(float width, float height) {
    eng::ScreenRect r;
    r.min = {(width - height) * 0.5f, 0.0f};
    r.max = {(width + height) * 0.5f, height};
    return r;
}

// The blood flash: the image's colour over the box at a third of its alpha, and bands that
// darken towards the edges, like blood at the rim of sight.
void bloodFlash(ImDrawList& list, ImVec2 min, ImVec2 max, glm::vec4 c, float alpha) {
    const ImU32 edge = colour(c, alpha * 0.65f), none = colour(c, 0.0f);
    const float bx = (max.x - min.x) * 0.22f, by = (max.y - min.y) * 0.22f;
    list.AddRectFilled(min, max, colour(c, alpha * 0.35f));
    list.AddRectFilledMultiColor(min, {max.x, min.y + by}, edge, edge, none, none);
    list.AddRectFilledMultiColor({min.x, max.y - by}, max, none, none, edge, edge);
    list.AddRectFilledMultiColor(min, {min.x + bx, max.y}, edge, none, none, edge);
    list.AddRectFilledMultiColor({max.x - bx, min.y}, max, none, edge, edge, none);
}

// The scope picture: black everywhere but a circle inscribed in the rectangle, as a ring of
// triangles (ScopeRing.h), with a fine cross through the centre.
void scope(ImDrawList& list, ImVec2 min, ImVec2 max, float screenW, float screenH, float alpha, bool masked) {
    const ImVec2 c((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f);
    const float inner = std::min(max.x - min.x, max.y - min.y) * 0.5f;
    const ImU32 black = colour({0, 0, 0, 1}, alpha);
    const ImDrawListFlags flags = list.Flags;
    list.Flags &= ~ImDrawListFlags_AntiAliasedFill;  // no seams between the ring's pieces
    const std::vector<glm::vec2> ring =
        masked ? std::vector<glm::vec2>{} : scopeRing({c.x, c.y}, inner, {screenW, screenH});
    for (std::size_t i = 0; !masked && i + 2 < ring.size(); i += 3) {
        list.AddTriangleFilled({ring[i].x, ring[i].y}, {ring[i + 1].x, ring[i + 1].y}, {ring[i + 2].x, ring[i + 2].y},
                               black);
    }
    list.Flags = flags;
    list.AddLine({c.x - inner, c.y}, {c.x - 6.0f, c.y}, black, 2.0f);
    list.AddLine({c.x + 6.0f, c.y}, {c.x + inner, c.y}, black, 2.0f);
    list.AddLine({c.x, c.y - inner}, {c.x, c.y - 6.0f}, black, 2.0f);
    list.AddLine({c.x, c.y + 6.0f}, {c.x, c.y + inner}, black, 2.0f);
}

}  // namespace

void InterfaceDrawer::draw(ImDrawList& list, int width, int height) {
    width_ = static_cast<float>(width);
    height_ = static_cast<float>(height);
    for (const eng::GameObject* object : engine_.objects()) {
        if (!object->transform().parent() && !object->isTemplate()) drawObject(list, *object);
    }
}

std::optional<glm::vec3> InterfaceDrawer::scopeGlass(int width, int height) const {
    for (const eng::GameObject* object : engine_.objects()) {
        if (object->transform().parent() || object->isTemplate()) continue;
        if (auto glass = findGlass(*object, width, height)) return glass;
    }
    return std::nullopt;
}

std::optional<glm::vec3> InterfaceDrawer::findGlass(const eng::GameObject& object, int width, int height) const {
    if (!object.activeSelf() || object.isRemoved()) return std::nullopt;
    const auto* image = object.getComponent<eng::Image>();
    const auto* rect = object.getComponent<eng::RectTransform>();
    const bool opaque = image && image->enabled() && eng::groupAlpha(object) * image->color.a >= 0.999f;
    if (opaque && ((rect && isScope(image->sprite)) || isRectlessScope(object, *image))) {
        const glm::vec2 screen(static_cast<float>(width), static_cast<float>(height));
        const eng::ScreenRect r = rect ? rect->screenRect(screen) : screenScope(screen.x, screen.y);
        return glm::vec3(r.center(), std::min(r.size().x, r.size().y) * 0.5f);
    }
    for (const eng::Transform* child : object.transform().children()) {
        if (auto glass = findGlass(child->gameObject(), width, height)) return glass;
    }
    return std::nullopt;
}

void InterfaceDrawer::drawObject(ImDrawList& list, const eng::GameObject& object) {
    if (!object.activeSelf() || object.isRemoved()) return;
    const auto* rectless = object.getComponent<eng::Image>();
    if (rectless && rectless->enabled() && !object.getComponent<eng::RectTransform>()) {
        if (object.name() == "Aim") {
            crosshair(list, {width_ * 0.5f, height_ * 0.5f}, colour(rectless->color, eng::groupAlpha(object)));
        } else if (contains(object.name(), "blood")) {
            bloodFlash(list, {0.0f, 0.0f}, {width_, height_}, rectless->color, eng::groupAlpha(object));
        } else if (isRectlessScope(object, *rectless) && eng::groupAlpha(object) > 0.0f) {
            const eng::ScreenRect r = screenScope(width_, height_);
            scope(list, {r.min.x, r.min.y}, {r.max.x, r.max.y}, width_, height_, eng::groupAlpha(object),
                  worldMasksScope);
        }
    }
    if (const auto* rect = object.getComponent<eng::RectTransform>()) {
        const eng::ScreenRect r = rect->screenRect({width_, height_});
        const ImVec2 min(r.min.x, height_ - r.max.y), max(r.max.x, height_ - r.min.y);
        const float alpha = eng::groupAlpha(object);
        if (alpha > 0.0f) {
            if (const auto* image = object.getComponent<eng::Image>(); image && image->enabled()) {
                const float fill = image->fillAmount();
                if (isScope(image->sprite))
                    scope(list, min, max, width_, height_, alpha, worldMasksScope);
                else if (contains(object.name(), "blood"))
                    bloodFlash(list, min, max, image->color, alpha);
                else if (fill > 0.0f)
                    list.AddRectFilled(min, {min.x + (max.x - min.x) * fill, max.y}, colour(image->color, alpha));
            }
            if (const auto* button = object.getComponent<eng::Button>();
                button && button->enabled() && !hasText(object)) {
                label(list, min, max, object.name(), button->canPress() ? alpha : alpha * 0.5f);
            }
            if (const auto* slider = object.getComponent<eng::Slider>(); slider && slider->enabled()) {
                const float t = slider->normalizedValue(), midY = (min.y + max.y) * 0.5f;
                const float x = min.x + (max.x - min.x) * t;
                list.AddRectFilled({min.x, midY - 4}, {max.x, midY + 4}, colour({0.2f, 0.2f, 0.2f, 0.8f}, alpha), 4.0f);
                list.AddRectFilled({min.x, midY - 4}, {x, midY + 4}, colour({0.9f, 0.7f, 0.2f, 1.0f}, alpha), 4.0f);
                list.AddCircleFilled({x, midY}, 9.0f, colour({1, 1, 1, 1}, alpha));
            }
            if (const auto* text = object.getComponent<eng::Text>(); text && text->enabled() && !text->text.empty()) {
                ImFont* font = ImGui::GetFont();
                const float size = static_cast<float>(std::max(text->fontSize, 1)) * textScale;
                const float wrap = std::max(max.x - min.x, 1.0f);
                const char* begin = text->text.c_str();
                const char* end = begin + text->text.size();
                const ImVec2 extent = font->CalcTextSizeA(size, wrap, wrap, begin, end);
                const ImVec2 at = alignedOrigin(text->alignment, min, max, extent);
                list.AddText(font, size, at, colour(text->color, alpha), begin, end, wrap);
            }
        }
    }
    for (const eng::Transform* child : object.transform().children()) drawObject(list, child->gameObject());
}

}  // namespace app
