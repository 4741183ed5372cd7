/*
 * Turns timed input events into per-frame state that is asked for by name. Events wait in queue_
 * by real time; frameStart begins a new frame and applies those that are due, setting held flags,
 * frame stamps and axis values. Queries compare with that state, so frameStart has to run before a
 * frame's queries. A named button is a switch of its own in merged_, recomputed when one of its
 * keys or its virtual button changes. An axis adds up keys or mouse motion, the virtual axis and
 * gamepad sources.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/input/InputScript.h"
#include "engine/input/KeyName.h"

namespace eng {

namespace {
// Frame times are sums of frame lengths; an event this close to the frame's time is due.
constexpr double kDueSlack = 1e-6;
}  // namespace

// ---- the map ----

void Input::setMap(const InputMap& map) {
    // Stores keys in canonical spelling, since findKey and updateMergedForKey compare names
    // exactly. An unknown key is logged and dropped, while the other keys of its binding stay.
    const auto canonical = [&](const std::vector<std::string>& keys, const std::string& where) {
        std::vector<std::string> out;
        for (const auto& k : keys) {
            if (auto c = canonicalKeyName(k)) {
                out.push_back(*c);
            } else {
                std::string line = "input map: " + where;
                line.append(": unknown key '").append(k).append("', left out");
                engine_.log().error(line);
            }
        }
        return out;
    };
    map_ = {};
    for (const auto& [name, keys] : map.buttons) map_.buttons[name] = canonical(keys, "button '" + name + "'");
    for (const auto& [name, keys] : map.keyAxes) {
        const std::string where = "axis '" + name + "'";
        map_.keyAxes[name] = {canonical(keys.positive, where), canonical(keys.negative, where)};
    }
    map_.motionAxes = map.motionAxes;
    map_.stickAxes = map.stickAxes;
    for (const auto& [name, keys] : map.pressAxes) {
        const std::string where = "press axis '" + name + "'";
        map_.pressAxes[name] = {canonical(keys.positive, where), canonical(keys.negative, where)};
    }
    // Recomputing now picks up keys that are already down: a button that was up and whose new key
    // is held reads as pressed in the current frame.
    for (const auto& entry : map_.buttons) updateMerged(entry.first);
}

// ---- the source ----

void Input::push(InputEvent event) { pushAt(engine_.time().unscaledTime(), std::move(event)); }

void Input::pushAt(double realSeconds, InputEvent event) {
    // A control becomes a known name as soon as it is mentioned, so asking for it before its
    // first press is not reported as a typo.
    if (event.type == InputEvent::Type::ButtonDown || event.type == InputEvent::Type::ButtonUp) {
        buttons_.try_emplace(event.name);
    } else if (event.type == InputEvent::Type::Axis) {
        axes_.try_emplace(event.name, 0.0f);
    }
    queue_.emplace(realSeconds, std::move(event));
}

// Script times count from the moment of loading: an event at 1.5 s in a script loaded at 12 s is
// due at 13.5 s. Errors are logged while the events that did parse are still queued; the result is
// the number of errors.
int Input::loadScript(std::string_view text, std::string_view sourceName) {
    InputScript script = InputScript::parse(text, sourceName);
    for (const auto& error : script.errors) engine_.log().error("input: " + error);
    const double now = engine_.time().unscaledTime();
    for (auto& e : script.events) pushAt(now + e.at, std::move(e.event));
    return static_cast<int>(script.errors.size());
}

// Goes through the queue like other events, so the change shows from the next frameStart and its
// edge lasts that whole frame.
void Input::setVirtualButton(const std::string& name, bool down) { push(InputEvent::button(name, down)); }
void Input::setVirtualAxis(const std::string& name, float value) { push(InputEvent::axis(name, value)); }

void Input::frameStart() {
    // Raised before events are applied, so their stamps match the frame the queries compare with.
    // Mouse motion and wheel are sums for one frame and restart at zero; axes and sticks keep
    // their last value.
    ++frame_;
    mouseMotion_ = glm::vec2(0.0f);
    wheel_ = 0.0f;
    const double now = engine_.time().unscaledTime() + kDueSlack;
    while (!queue_.empty() && queue_.begin()->first <= now) {
        const InputEvent event = std::move(queue_.begin()->second);
        queue_.erase(queue_.begin());
        apply(event);
    }
}

// Only a change of state leaves a stamp, so repeated downs for a held key give no second press.
// Down and up within one frame leave both stamps and held false, so a quick tap still reads as
// pressed.
void Input::press(Switch& s, bool down, std::int64_t frame) {
    if (down == s.held) return;
    s.held = down;
    (down ? s.pressedFrame : s.releasedFrame) = frame;
}

void Input::apply(const InputEvent& event) {
    using T = InputEvent::Type;
    switch (event.type) {
        case T::KeyDown:
        case T::KeyUp: {
            const auto canonical = canonicalKeyName(event.name);
            if (!canonical) {
                if (droppedKeys_.insert(event.name).second) {
                    engine_.log().error("input: unknown key '" + event.name + "', its events are dropped");
                }
                return;
            }
            press(keys_[*canonical], event.type == T::KeyDown, frame_);
            // Has to follow press, because updateMerged reads the key's new held state.
            updateMergedForKey(*canonical);
            return;
        }
        case T::ButtonDown:
        case T::ButtonUp:
            press(buttons_[event.name], event.type == T::ButtonDown, frame_);
            updateMerged(event.name);
            return;
        case T::MouseMove: mouseMotion_ += glm::vec2(event.x, event.y); return;
        case T::MouseWheel: wheel_ += event.y; return;
        case T::Axis: axes_[event.name] = event.x; return;
        case T::Stick: sticks_[event.name] = event.x; return;
    }
}

// ---- queries ----

bool Input::read(const Switch* s, Edge edge) const {
    if (!s) return false;
    switch (edge) {
        case Edge::Held: return s->held;
        case Edge::Pressed: return s->pressedFrame == frame_;
        case Edge::Released: return s->releasedFrame == frame_;
    }
    return false;
}

const Input::Switch* Input::findKey(const std::string& canonical) const {
    auto it = keys_.find(canonical);
    return it == keys_.end() ? nullptr : &it->second;
}

bool Input::key(std::string_view name, Edge edge) const {
    const auto canonical = canonicalKeyName(name);
    if (!canonical) {
        reportUnknown("key", name);
        return false;
    }
    return read(findKey(*canonical), edge);
}

bool Input::anyHeld(const std::vector<std::string>& canonicalKeys) const {
    return std::any_of(canonicalKeys.begin(), canonicalKeys.end(),
                       [&](const std::string& k) { return read(findKey(k), Edge::Held); });
}

// The named button follows its sources as one switch, so its edges are its own.
void Input::updateMerged(const std::string& name) {
    bool held = virtualButton(name);
    if (auto it = map_.buttons.find(name); it != map_.buttons.end()) held = held || anyHeld(it->second);
    // With keys A and B on one button: A down in frame 5 presses it, B down in 7 adds nothing, A
    // up in 9 leaves it held, and B up in 12 releases it.
    press(merged_[name], held, frame_);
}

void Input::updateMergedForKey(const std::string& canonicalKey) {
    for (const auto& [name, keys] : map_.buttons) {
        if (std::find(keys.begin(), keys.end(), canonicalKey) != keys.end()) updateMerged(name);
    }
}

bool Input::mergedButton(std::string_view name, Edge edge) const {
    if (auto it = merged_.find(name); it != merged_.end()) return read(&it->second, edge);
    // A button that is mapped or was named by a queued event is known, so it reads false without a
    // log line while merged_ has no entry for it.
    if (!map_.buttons.contains(name) && !buttons_.contains(name)) reportUnknown("button", name);
    return false;
}

bool Input::buttonHeld(std::string_view name) const { return mergedButton(name, Edge::Held); }
bool Input::buttonPressed(std::string_view name) const { return mergedButton(name, Edge::Pressed); }
bool Input::buttonReleased(std::string_view name) const { return mergedButton(name, Edge::Released); }
bool Input::keyHeld(std::string_view name) const { return key(name, Edge::Held); }
bool Input::keyPressed(std::string_view name) const { return key(name, Edge::Pressed); }
bool Input::keyReleased(std::string_view name) const { return key(name, Edge::Released); }

bool Input::virtualButton(std::string_view name) const {
    auto it = buttons_.find(name);
    return it != buttons_.end() && it->second.held;
}

float Input::virtualAxis(std::string_view name) const {
    auto it = axes_.find(name);
    return it == axes_.end() ? 0.0f : it->second;
}

float Input::stick(std::string_view stickAxis) const {
    auto it = sticks_.find(stickAxis);
    return it == sticks_.end() ? 0.0f : it->second;
}

float Input::gamepadPart(std::string_view name, bool& mapped) const {
    float sum = 0.0f;
    if (auto it = map_.stickAxes.find(name); it != map_.stickAxes.end()) {
        mapped = true;
        const float dt = engine_.time().unscaledDeltaTime();
        // A perSecond source is a rate, multiplied by the unscaled frame length so that slow
        // motion does not weaken it: stick 0.5 with scale 120 over 1/60 s adds 1.
        for (const auto& s : it->second) sum += stick(s.stick) * s.scale * (s.perSecond ? dt : 1.0f);
    }
    if (auto it = map_.pressAxes.find(name); it != map_.pressAxes.end()) {
        mapped = true;
        const auto anyPressed = [&](const std::vector<std::string>& keys) {
            return std::any_of(keys.begin(), keys.end(),
                               [&](const std::string& k) { return read(findKey(k), Edge::Pressed); });
        };
        // Each side counts only in the frame of a press, so holding gives a single step; positive
        // and negative in the same frame cancel to 0.
        sum += (anyPressed(it->second.positive) ? 1.0f : 0.0f) - (anyPressed(it->second.negative) ? 1.0f : 0.0f);
    }
    return sum;
}

float Input::axis(std::string_view name) const {
    const float touch = virtualAxis(name);
    bool mapped = false;
    const float pad = gamepadPart(name, mapped);
    if (auto it = map_.keyAxes.find(name); it != map_.keyAxes.end()) {
        const float keys = (anyHeld(it->second.positive) ? 1.0f : 0.0f) - (anyHeld(it->second.negative) ? 1.0f : 0.0f);
        // The total of a key axis stays within -1 to 1: 1 from a key plus 0.5 of touch gives 1.
        // Mouse and wheel axes below are amounts of motion and are not limited.
        return std::clamp(keys + touch + pad, -1.0f, 1.0f);
    }
    if (auto it = map_.motionAxes.find(name); it != map_.motionAxes.end()) {
        switch (it->second) {
            case InputMap::Motion::MouseX: return mouseMotion_.x * mouseScale_ + touch + pad;
            case InputMap::Motion::MouseY: return mouseMotion_.y * mouseScale_ + touch + pad;
            case InputMap::Motion::Wheel: return wheel_ * wheelScale_ + touch + pad;
        }
    }
    if (!mapped && !axes_.contains(name)) reportUnknown("axis", name);
    return touch + pad;
}

void Input::reportUnknown(std::string_view what, std::string_view name) const {
    // The kind is part of the entry, so a key and an axis sharing a name are each reported once;
    // without the set, a query repeated every frame would log every frame.
    const std::string entry = std::string(what) + ":" + std::string(name);
    if (!reported_.insert(entry).second) return;
    engine_.log().error("input: no " + std::string(what) + " named '" + std::string(name) + "', reads as nothing");
}

}  // namespace eng
