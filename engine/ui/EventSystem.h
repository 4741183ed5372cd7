#pragma once
// Pointer hits and the selected element of the interface.
//
// Reached through `engine.service<EventSystem>()`. Rectangles are laid out on the engine's
// Screen (engine/core/Screen.h). The desktop front end hands pointer presses to `pressAt` (in screen pixels, origin bottom-left, see ScreenRect.h);
// tests and the headless runner call it directly.
//
// Draw order is hierarchy order: root objects in creation order, each followed by its
// children in sibling order; a later element is drawn on top. An element catches hits when
// it has a RectTransform holding the point, no canvas group above lets hits pass through,
// and it carries an active, enabled Button, or an active, enabled Image, Text or Slider whose
// `raycastTarget` is on (by default on for images and sliders, off for texts). A hit goes to
// the topmost such element, and presses it only when that element is a button: a full-screen
// panel image shields the menu beneath it. A button takes the hit even when it cannot press
// (not interactable, or a group forbids input), so a greyed-out button on top still shields
// what lies beneath it.
#include <glm/vec2.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace eng {

class Button;

class EventSystem final : public EngineService {
public:
    explicit EventSystem(Engine& engine) : engine_(engine) {}
    int order() const override { return kServiceOrderUi; }

    // The screen size in pixels, read from and written to the engine's Screen.
    glm::vec2 screenSize() const;
    void setScreenSize(glm::vec2 pixels);

    // The element the player last pressed or code last chose; empty once it is removed.
    GameObject* currentSelected() const { return selected_.get(); }
    void setSelected(GameObject* object) { selected_ = object; }

    // The topmost element catching a hit at the point, or nullptr.
    GameObject* elementAt(glm::vec2 point) const;
    // The button of that element, or nullptr when there is none or it is no button.
    Button* hitTest(glm::vec2 point) const;
    // Presses the button hit at the point; it returns that button when the press went through.
    Button* pressAt(glm::vec2 point);
    Button* pressAt(float x, float y) { return pressAt({x, y}); }

private:
    Engine& engine_;
    Ref<GameObject> selected_;
};

}  // namespace eng
