#include "app/desktop/InputFeed.h"

#include <algorithm>
#include <cctype>
#include <string>

#include <SDL.h>

#include "app/desktop/GlWindow.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace app {
namespace {

// The engine's name of an SDL key, or "" for a key the engine does not know.
std::string keyName(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return {static_cast<char>('a' + (code - SDLK_a))};
    if (code >= SDLK_0 && code <= SDLK_9) return {static_cast<char>('0' + (code - SDLK_0))};
    if (code >= SDLK_F1 && code <= SDLK_F12) return "f" + std::to_string(code - SDLK_F1 + 1);
    switch (code) {
        case SDLK_SPACE: return "space";
        case SDLK_RETURN: return "return";
        case SDLK_ESCAPE: return "escape";
        case SDLK_TAB: return "tab";
        case SDLK_BACKSPACE: return "backspace";
        case SDLK_LSHIFT: return "leftshift";
        case SDLK_RSHIFT: return "rightshift";
        case SDLK_LCTRL: return "leftcontrol";
        case SDLK_RCTRL: return "rightcontrol";
        case SDLK_LALT: return "leftalt";
        case SDLK_RALT: return "rightalt";
        case SDLK_UP: return "up";
        case SDLK_DOWN: return "down";
        case SDLK_LEFT: return "left";
        case SDLK_RIGHT: return "right";
        default: return {};
    }
}

const char* mouseName(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return "mouseleft";
        case SDL_BUTTON_RIGHT: return "mouseright";
        case SDL_BUTTON_MIDDLE: return "mousemiddle";
        default: return nullptr;
    }
}

bool nameHasPause(const std::string& name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find("pause") != std::string::npos;
}

}  // namespace

void InputFeed::setCaptured(bool on) {
    captured_ = on;
    SDL_SetRelativeMouseMode(on ? SDL_TRUE : SDL_FALSE);
}

void InputFeed::afterFrame() {
    if (!captured_) return;
    const auto& events = engine_.service<eng::EventSystem>();
    if (events.elementAt(events.screenSize() * 0.5f)) setCaptured(false);
}

bool InputFeed::handle(const SDL_Event& event) {
    auto& input = engine_.service<eng::Input>();
    switch (event.type) {
        case SDL_QUIT: return false;
        case SDL_KEYDOWN: key(event.key, true); break;
        case SDL_KEYUP: key(event.key, false); break;
        case SDL_MOUSEBUTTONDOWN: mouseButton(event.button, true); break;
        case SDL_MOUSEBUTTONUP: mouseButton(event.button, false); break;
        case SDL_MOUSEMOTION:
            if (captured_) {
                const auto up = static_cast<float>(invertLook ? event.motion.yrel : -event.motion.yrel);
                input.push(
                    eng::InputEvent::mouseMove(sensitivity * static_cast<float>(event.motion.xrel), sensitivity * up));
            } else if (dragging_)
                dragSlider(event.motion.x);
            break;
        case SDL_MOUSEWHEEL: input.push(eng::InputEvent::wheel(static_cast<float>(event.wheel.y))); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) setCaptured(false);
            break;
        default: break;
    }
    return true;
}

void InputFeed::key(const SDL_KeyboardEvent& key, bool down) {
    if (key.repeat) return;
    const SDL_Keycode code = key.keysym.sym;
    if (down && (code == SDLK_F11 || (code == SDLK_RETURN && (key.keysym.mod & KMOD_ALT)))) {
        window_.toggleFullScreen();
        return;
    }
    if (down && code == SDLK_ESCAPE) {
        setCaptured(false);
        pressPause();
    }
    const std::string name = keyName(code);
    if (!name.empty()) engine_.service<eng::Input>().push(eng::InputEvent::key(name, down));
}

void InputFeed::mouseButton(const SDL_MouseButtonEvent& button, bool down) {
    const char* name = mouseName(button.button);
    if (!name) return;
    if (!down) dragging_ = {};
    if (captured_ || !down || button.button != SDL_BUTTON_LEFT) {
        if (captured_ || !down) engine_.service<eng::Input>().push(eng::InputEvent::key(name, down));
        return;
    }
    // Free pointer, left press: the interface first (screen origin bottom-left).
    const glm::vec2 at(static_cast<float>(button.x), static_cast<float>(window_.height() - button.y));
    auto& events = engine_.service<eng::EventSystem>();
    eng::GameObject* element = events.elementAt(at);
    if (element) {
        if (auto* slider = element->getComponent<eng::Slider>(); slider && slider->interactable) {
            dragging_ = slider;
            dragSlider(button.x);
        } else {
            events.pressAt(at);
        }
        return;
    }
    setCaptured(true);
}

void InputFeed::dragSlider(int x) {
    auto* rect = dragging_ ? dragging_->gameObject().getComponent<eng::RectTransform>() : nullptr;
    if (!rect) return;
    const eng::ScreenRect r = rect->screenRect(engine_.service<eng::EventSystem>().screenSize());
    const float width = std::max(r.size().x, 1.0f);
    const float t = std::clamp((static_cast<float>(x) - r.min.x) / width, 0.0f, 1.0f);
    dragging_->setValue(dragging_->minValue() + t * (dragging_->maxValue() - dragging_->minValue()));
}

bool InputFeed::pressPause() {
    for (eng::Button* b : engine_.findObjectsOfType<eng::Button>()) {
        if (nameHasPause(b->gameObject().name()) && b->canPress()) return b->press();
    }
    return false;
}

}  // namespace app
