#pragma once
// A small interface scene built in code, and a receiver component with operations by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiKinds.h"

namespace uitest {

// Records what reaches it by name, and which element was selected when it did.
class Receiver : public eng::Component {
public:
    std::vector<std::string> calls;
    std::vector<float> values;
    eng::GameObject* selectedDuringCall = nullptr;

    void Ping() {
        calls.push_back("Ping");
        selectedDuringCall = engine().service<eng::EventSystem>().currentSelected();
    }
    void Take(float v) {
        calls.push_back("Take");
        values.push_back(v);
    }
};

// A component that listeners are registered for: a HUD or menu that closes with its scene.
class Hud : public eng::Component {};

inline void registerKinds() {
    eng::registerUiKinds();
    eng::ComponentRegistry::global()
        .add<Receiver>("TestReceiver")
        .op("Ping", &Receiver::Ping)
        .op("Take", &Receiver::Take);
}

class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        registerKinds();
        engine.service<eng::EventSystem>().setScreenSize({800.0f, 600.0f});
    }

    // An element at a fixed place: bottom-left corner `at`, size `size`, on the screen root.
    eng::GameObject& element(const std::string& name, glm::vec2 at, glm::vec2 size, eng::GameObject* parent = nullptr) {
        auto& o = engine.createObject(name, parent);
        auto& r = o.addComponent<eng::RectTransform>();
        r.anchorMin = r.anchorMax = {0.0f, 0.0f};
        r.pivot = {0.0f, 0.0f};
        r.anchoredPosition = at;
        r.sizeDelta = size;
        return o;
    }
    eng::Button& button(const std::string& name, glm::vec2 at, glm::vec2 size, eng::GameObject* parent = nullptr) {
        return element(name, at, size, parent).addComponent<eng::Button>();
    }
    bool logged(const std::string& fragment) { return engine.log().contains(fragment); }

    eng::Engine engine{7};
    Hud& hud = engine.createObject("Hud").addComponent<Hud>();
};

}  // namespace uitest
