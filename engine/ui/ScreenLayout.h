#pragma once
// The screen layout: what the interface draws, computed from the scene for a screen size,
// with no GL. The window draws exactly this list, the autopilot reads and taps only what is
// on it, and the screen audit (ScreenAudit.h) checks it.
//
// The list is in draw order: root objects in creation order, each followed by its children
// in sibling order (the event system's order); per object its image (or a button's bare hit
// area), its slider, then its text. Inactive objects, templates, disabled components and
// empty texts make no item.
//
// Scaling. A canvas root (a RectTransform whose parent has none) with a `referenceResolution`
// lays its tree out against that size and scales it to the screen by
//   s = exp(lerp(ln(w / rw), ln(h / rh), 0.5)),
// so offsets, sizes and font sizes are reference pixels; a root without one lays out in
// screen pixels (s = 1). Corner anchors keep corner widgets at the corners.
//
// Rectangles are screen pixels, origin bottom-left, y up (ScreenRect.h). A RectTransform with
// a negative or non-finite number lays out as an empty rectangle at its parent's centre (its
// children inside it), and says so once (see `problems`). Images by their `role`
// (Image.h): the crosshair, the scope's view and the blood flash may have no rectangle (the
// centre of view; the screen's height across; the whole screen). A text needs a rectangle:
// one without is listed in `unplaced` and drawn nowhere.
//
// Texts: rich text (RichText.h) laid out with the game's font (Font.h) at
// fontSize * s * text-size option, wrapped in their rectangle, shrunk to fit no further than
// their size at option 1.0 and 12 px (TextLayout.h), clipped to the rectangle.
//
// Hits. An item catches pointer hits as in EventSystem.h (a button, or an image, text or
// slider with `raycastTarget`; a canvas group with `blocksRaycasts` off lets them through).
// The item a press at a point reaches is the last item catching hits whose rectangle (within
// the window) holds the point, unless a modal panel (a canvas group with `modal`) drawn above
// it covers the screen first: then the press stops at that panel.
#include <cstddef>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Engine.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/TextLayout.h"

namespace eng {

class Button;
class GameObject;
class Slider;

enum class DrawKind { Panel, Crosshair, Scope, BloodFlash, Backdrop, HitArea, Slider, Text };

const char* drawKindName(DrawKind kind);

struct DrawItem {
    const GameObject* object = nullptr;
    DrawKind kind = DrawKind::Panel;
    ScreenRect rect;        // pixels
    ScreenRect clip;        // what may be painted: the window, and a text's own rectangle
    glm::vec4 color{1.0f};  // alpha times the canvas groups' alpha
    float groupAlpha = 1.0f;
    float fill = 1.0f;               // a panel's shown part from the left; a slider's value, 0..1
    TextBlock text;                  // a text's lines; positions from rect's top-left, y down
    float fontPx = 0.0f;             // a text's base size on screen (before any shrink)
    bool catchesHits = false;        // takes pointer hits
    const Button* button = nullptr;  // on the item's object, active and enabled
    const Slider* slider = nullptr;
    bool pressable = false;  // the button or slider takes input now

    bool visible() const { return color.a > 0.001f; }
    bool interactable() const { return button || slider; }
};

// A modal panel: its subtree's items are [begin, end).
struct ModalPanel {
    const GameObject* object = nullptr;
    std::size_t begin = 0, end = 0;
};

class DrawList {
public:
    std::vector<DrawItem> items;
    std::vector<ModalPanel> modals;
    std::vector<const GameObject*> unplaced;  // active texts with words but no rectangle
    std::vector<std::string> problems;        // bad input met while laying out
    glm::vec2 screen{0.0f};
    float canvasScale = 1.0f;  // of the last canvas root met (1 without)
    float textScale = 1.0f;

    // The index of the last visible item whose clip holds the point, or npos.
    std::size_t topmostAt(glm::vec2 point) const;
    // The index of the item a press at the point reaches (see above), or npos.
    std::size_t hitAt(glm::vec2 point) const;
    // The interactable item a press at the point reaches, or nullptr.
    const DrawItem* interactableAt(glm::vec2 point) const;
    // The first item of an object of the given kind, or nullptr; any kind with `anyKind`.
    const DrawItem* find(const GameObject& object, DrawKind kind) const;
    std::size_t indexOf(const GameObject& object) const;  // its first item, or npos
    // The object or something beneath it has a visible item.
    bool shows(const GameObject& object) const;

    void index();  // fills the look-ups; done by the layout

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

private:
    std::unordered_map<const GameObject*, std::size_t> first_;
    std::unordered_set<const GameObject*> shown_;
};

// The layout of the screen-size canvas scale rule.
float canvasScale(glm::vec2 screen, glm::vec2 reference);

// Builds the list for any screen size; bad input goes to `problems`.
DrawList layoutScreen(Engine& engine, glm::vec2 screen, float textScale);

// The list of the current frame for the engine's Screen, built on first use in each frame
// (and again after `invalidate`, e.g. after a press changed the scene). Reached through
// `engine.service<ScreenLayout>()`. Each bad-input problem is written to the log once (a font
// file that cannot be read among them: texts are then measured with the built-in metrics).
class ScreenLayout final : public EngineService {
public:
    explicit ScreenLayout(Engine& engine) : engine_(engine) {}
    int order() const override { return kServiceOrderUi; }

    float textScale() const { return textScale_; }
    void setTextScale(float s);  // the text-size option, 1..2 (clamped)

    const DrawList& current();
    void invalidate() { builtAt_ = -1; }
    // A fresh list for another screen size or text size (the audit's second look).
    DrawList build(glm::vec2 screen, float textScale);

private:
    Engine& engine_;
    DrawList list_;
    std::int64_t builtAt_ = -1;
    glm::vec2 builtFor_{0.0f};
    float textScale_ = 1.0f;
    std::unordered_set<std::string> reported_;
};

}  // namespace eng
