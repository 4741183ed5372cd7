#pragma once
// The input layer the game asks: axes, buttons and keys, merging the on-screen (touch)
// controls with keyboard, mouse and wheel.
//
// Source. Everything arrives as InputEvents through one queue: the desktop front end pushes
// device events as they happen, on-screen controls set virtual buttons and axes, and tests
// and the headless runner load timed scripts (InputScript.h). The queue is read at the start
// of each frame (frameStart, before any handler): every event due by the frame's real time
// takes effect then, in order, so the whole frame sees one state. Real time, not game time:
// input keeps coming while the game is paused.
//
// Frames. "Pressed this frame" is true from the frame whose start delivered the press until
// the next frame starts: in exactly one frame. A press and a release delivered in the same
// frame read as pressed and released, not held. A second press while held is ignored
// (keyboard repeat). Mouse motion and wheel count per frame and read 0 in a frame without any.
//
// Names. Which keys and mouse movements drive which named button or axis is the game's, given
// as data (setMap, InputMap.h); a new Input has an empty map, so every name is an on-screen
// control only until the game sets its own.
// Axes (values as read):
//   a key axis of the map: +1 / -1 from its keys plus the virtual axis of its name, the sum
//                 clamped to -1..1, with no smoothing;
//   a motion axis of the map: this frame's mouse motion in pixels x mouse scale (default 0.1)
//                 or wheel notches x wheel scale (default 1), plus the virtual axis of its
//                 name (a touch look pad), not clamped;
//   either kind also adds its gamepad sticks (stickAxes: value x scale, x the real frame time
//                 for a rate) and its press steps (pressAxes: +-1 in the frame a key goes down);
//   any other name reads its virtual axis (plus sticks and press steps mapped to it).
// Buttons: a button of the map is pressed by its keys and by the virtual button of its name;
// any other name is a virtual button only. A merged button is one switch: held while any of
// its sources is held, pressed in the frame the first source goes down, released in the frame
// the last one goes up (a mouse click while the on-screen button is held neither presses it
// again nor releases it).
// Keys: by name (KeyName.h). Unknown names read as 0 / false and are reported in the log once;
// an event for an unknown key is dropped and reported once per key.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include <glm/vec2.hpp>

#include "engine/core/Engine.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputMap.h"

namespace eng {

class Input final : public EngineService {
public:
    explicit Input(Engine& engine) : engine_(engine) {}

    // ---- queries ----
    float axis(std::string_view name) const;
    bool buttonHeld(std::string_view name) const;
    bool buttonPressed(std::string_view name) const;   // this frame
    bool buttonReleased(std::string_view name) const;  // this frame
    bool keyHeld(std::string_view name) const;
    bool keyPressed(std::string_view name) const;           // this frame
    bool keyReleased(std::string_view name) const;          // this frame
    glm::vec2 mouseMotion() const { return mouseMotion_; }  // pixels this frame
    float stick(std::string_view stickAxis) const;          // as the gamepad last reported it

    // ---- on-screen controls (take effect at the next frame start) ----
    void setVirtualButton(const std::string& name, bool down);
    void setVirtualAxis(const std::string& name, float value);
    bool virtualButton(std::string_view name) const;
    float virtualAxis(std::string_view name) const;

    // ---- the map (takes effect at once; unknown key names in it are reported and left out) ----
    void setMap(const InputMap& map);
    const InputMap& map() const { return map_; }

    // ---- the source ----
    // Delivered at the next frame start (a device event, a control change).
    void push(InputEvent event);
    // Delivered at the first frame start whose real time reaches `realSeconds`.
    void pushAt(double realSeconds, InputEvent event);
    // Queues a script's events, its times counted from now. Bad lines are reported in the
    // log ("<source> line <n>: ...") and skipped; returns how many there were.
    int loadScript(std::string_view text, std::string_view sourceName);
    std::size_t queuedEvents() const { return queue_.size(); }

    float mouseScale() const { return mouseScale_; }
    void setMouseScale(float scale) { mouseScale_ = scale; }
    float wheelScale() const { return wheelScale_; }
    void setWheelScale(float scale) { wheelScale_ = scale; }

    int order() const override { return kServiceOrderInput; }
    void frameStart() override;

private:
    struct Switch {
        bool held = false;
        std::int64_t pressedFrame = -1;
        std::int64_t releasedFrame = -1;
    };
    enum class Edge { Held, Pressed, Released };

    void apply(const InputEvent& event);
    static void press(Switch& s, bool down, std::int64_t frame);
    bool read(const Switch* s, Edge edge) const;
    bool mergedButton(std::string_view name, Edge edge) const;
    void updateMerged(const std::string& name);
    void updateMergedForKey(const std::string& canonicalKey);
    bool anyHeld(const std::vector<std::string>& canonicalKeys) const;
    bool key(std::string_view name, Edge edge) const;
    const Switch* findKey(const std::string& canonical) const;
    void reportUnknown(std::string_view what, std::string_view name) const;
    // The sticks and press steps mapped to an axis; `mapped` tells whether any are.
    float gamepadPart(std::string_view name, bool& mapped) const;

    Engine& engine_;
    std::multimap<double, InputEvent> queue_;             // equal times keep their push order
    std::unordered_map<std::string, Switch> keys_;        // by normalised key name
    std::map<std::string, Switch, std::less<>> buttons_;  // virtual buttons
    std::map<std::string, Switch, std::less<>> merged_;   // named buttons: keys and virtual as one
    InputMap map_;                                        // key names canonical
    std::map<std::string, float, std::less<>> axes_;      // virtual axes
    std::map<std::string, float, std::less<>> sticks_;    // gamepad stick axes
    glm::vec2 mouseMotion_{0.0f};
    float wheel_ = 0.0f;
    float mouseScale_ = 0.1f;
    float wheelScale_ = 1.0f;
    std::int64_t frame_ = 0;
    mutable std::set<std::string, std::less<>> reported_;
    std::set<std::string, std::less<>> droppedKeys_;  // unknown keys of events, reported once each
};

}  // namespace eng
