/*
 * Each helper builds on the one before: a labelled button is a panel with a button component and a
 * label as its child, and layout() turns the whole tree into a draw list for the tests to read. A
 * list shows the tree at the time of the call, so lay out again after a change.
 */
#pragma once
// A small interface built in code for the screen layout's tests: panels, labelled buttons,
// texts, on a 1280 x 720 screen.
#include <string>

#include "UiFixture.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenLayout.h"
#include "engine/ui/Text.h"

namespace uitest {

inline const glm::vec4 kWhite{1, 1, 1, 1};
inline const glm::vec4 kBlack{0, 0, 0, 1};
inline const glm::vec4 kNavy{0.05f, 0.1f, 0.25f, 1};

class LayoutFixture : public UiFixture {
public:
    using UiFixture::element;
    using UiFixture::engine;

    // The same size as the default of layout(), so the engine's screen and a direct layout agree.
    LayoutFixture() { engine.service<eng::Screen>().setSize(1280, 720); }

    eng::GameObject& panel(const std::string& name, glm::vec2 at, glm::vec2 size, glm::vec4 colour,
                           eng::GameObject* parent = nullptr) {
        auto& o = element(name, at, size, parent);
        o.addComponent<eng::Image>().color = colour;
        return o;
    }
    // A text covering its parent.
    eng::Text& label(eng::GameObject& parent, const std::string& words, glm::vec4 colour, int size = 24) {
        auto& o = engine.createObject("Label", &parent);
        // The label takes its parent's rectangle, so the size of the panel decides whether the
        // words fit.
        o.addComponent<eng::RectTransform>().stretchToParent();
        auto& t = o.addComponent<eng::Text>();
        t.text = words;
        t.color = colour;
        t.fontSize = size;
        t.alignment = eng::TextAlignment::MiddleCenter;
        return t;
    }
    // A navy button with a white label.
    eng::GameObject& labelledButton(const std::string& name, glm::vec2 at, glm::vec2 size, const std::string& words,
                                    eng::GameObject* parent = nullptr) {
        // Image and button share one object and the text is a child, so a button called Hunt has
        // its text at Hunt/Label.
        auto& o = panel(name, at, size, kNavy, parent);
        o.addComponent<eng::Button>();
        label(o, words, kWhite);
        return o;
    }
    eng::DrawList layout(glm::vec2 screen = {1280, 720}, float textScale = 1.0f) {
        return eng::layoutScreen(engine, screen, textScale);
    }
};

}  // namespace uitest
