#pragma once
// Plays a scenario script (engine/input/InputScript.h) against a running engine: its input
// events go to the input layer, its actions run here.
//
//   eng::ScenarioRunner runner(engine, "play.txt", onDump);
//   runner.load(eng::InputScript::parse(text, "play.txt"));   // times count from now
//   for (...) { engine.tick(); runner.afterFrame(); }
//
// Timing. Input events take effect at the start of the first frame whose real time reaches
// their time (the input layer's rule). Actions run after that frame ends (`afterFrame`, called
// by the loop after each tick), in time order and file order: what they change is seen by the
// next frame, and a dump shows the world as the frame left it.
//
// Actions (the syntax is in InputScript.h):
//   click    presses the centre of the widget's screen rectangle through the EventSystem, as a
//            player's tap does, so whatever lies on top takes it;
//   call     the operation on the component of KIND on the object at PATH (active or not), or
//            without PATH on the first active, enabled one in the engine's stable order; a
//            routine operation is started as a routine;
//   static   StaticsTable::set (VALUE read as JSON when it parses, else as a text);
//   store    writes the save through the StoreService's store;
//   aim      turns the view to the object's world position, through the aim hook
//            (`setAimHook`: the game's look controller); without one, turns the main camera;
//   activate GameObject::setActive; load: SceneManager::load by name or build index;
//   timescale Time::setTimeScale; wallclock: ScriptedWallClock::jump (needs `setWallClock`);
//   dump     StateDump::capture with the named kinds, handed to the dump sink.
// An action that finds nothing to act on (no object at PATH, no such kind, component,
// operation, static field or scene, an argument that does not fit) writes one error line to
// the log, "<source> line <n>: ...", and counts as a failure; the run goes on.
#include <cstddef>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "engine/input/InputScript.h"

namespace eng {

class Engine;
class GameObject;
class ScriptedWallClock;

class ScenarioRunner {
public:
    using DumpSink = std::function<void(const nlohmann::ordered_json&)>;
    // Turns the player's view to a world point; returns "" or why it cannot.
    using AimHook = std::function<std::string(Engine&, glm::vec3)>;

    ScenarioRunner(Engine& engine, std::string source, DumpSink sink);

    // Queues the script's events and actions, their times counted from the engine's real time
    // now. The script's parse errors are not looked at: the caller decides about them.
    void load(const InputScript& script);
    void setWallClock(ScriptedWallClock* clock) { wallClock_ = clock; }
    void setAimHook(AimHook hook) { aim_ = std::move(hook); }

    // Runs every action due by the engine's real time; call after each tick.
    void afterFrame();
    // A dump now, outside the script (the runner's --dump at the end of a run).
    void dump(const std::vector<std::string>& kinds = {});

    std::size_t failures() const { return failures_; }
    bool finished() const { return next_ >= actions_.size(); }

private:
    std::string run(const ScriptAction& action);
    std::string click(const ScriptAction& action);
    std::string call(const ScriptAction& action);
    std::string aim(const ScriptAction& action);
    std::string load(const ScriptAction& action);
    std::string store(const ScriptAction& action);
    std::string checkedDump(const ScriptAction& action);
    GameObject* object(const std::string& path, std::string& problem) const;

    Engine& engine_;
    std::string source_;
    DumpSink sink_;
    AimHook aim_;
    ScriptedWallClock* wallClock_ = nullptr;
    std::vector<ScriptAction> actions_;
    double origin_ = 0.0;
    std::size_t next_ = 0;
    std::size_t failures_ = 0;
};

}  // namespace eng
