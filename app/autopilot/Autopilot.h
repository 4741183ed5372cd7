#pragma once
// The bot of `sniper play --headless`: it plays the game the way a player does, only through
// the scenario runner's player actions (taps on widgets, `aim`) and the input layer (the fire
// button), and it reads only what the screen shows (panels, texts, the aim crosshair's colour,
// the distance and body-part readouts) and where the animals stand. What the screen shows is
// the screen layout's list (Screen.h): a text counts only when it is drawn legibly, a tap
// waits until its widget is topmost at its middle.
//
// Route: the first scene hands over to the main menu; there HUNT, the first chosen level,
// START, then PLAY in the rifle shop (the island loads behind its bar). In the island, each
// level: wait for the objective to be typed, OK, then hunt; on the success panel NEXT opens the
// following level (the save's progress opens it), up to the last chosen one. A lost level ends
// the run: the failure panel offers no way forward.
//
// Hunting, one shot at a time:
//   pick     the nearest standing animal not found blocked lately, aim at the zone the level's
//            objective asks for (below);
//   check    one frame later: the crosshair is green (a target lock), the distance readout is
//            the aimed zone's distance (so no other animal stands in front) and, for the zones
//            the readout names, the body-part word is the zone's; otherwise that animal is
//            skipped for 3 s of real time;
//   fire     press the fire button for one frame; no bullet appearing means the rifle was not
//            ready (bolt, reload): try again 0.25 s of game time later;
//   follow   wait while the bullet flies and the slow motion lasts;
//   enough   no more shots once the kill counter shows the count asked for.
// Missions: MISSIONS, CAREER, the mission, PLAY in the rifle panel; in the island the typed
// statement is read, the mission's animals are hunted with head shots, and on the completion
// dialog NEXT starts the following mission in the same island.
// Zones: the one the level's objective asks for (HuntLevelRules::zoneAsked); where it asks for
// none, the head, whose shot fells anything at once.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/autopilot/LevelRange.h"
#include "app/autopilot/PlayReport.h"
#include "app/autopilot/Screen.h"
#include "engine/core/Object.h"

namespace eng {
class Engine;
class GameObject;
class ScenarioRunner;
}  // namespace eng

namespace app {

// What the run plays: hunt levels, or missions (counted from 0, as the mission menu's
// buttons pick them: mission 0 is "MISSION 1").
enum class PlayMode { Hunts, Missions };

struct LevelOutcome {
    int level = 0;
    bool won = false;
    double gameTime = 0.0;  // when the outcome showed
    int shots = 0;
    std::string kills;  // the kill counter as last shown, "2/2"
};

class Autopilot {
public:
    // How long the bot waits for something to happen before it gives up (real seconds).
    static constexpr double kStuckSeconds = 900.0;

    Autopilot(eng::Engine& engine, eng::ScenarioRunner& runner, Screen& screen, PlayReport& report, LevelRange levels,
              PlayMode mode = PlayMode::Hunts);

    // Looks at the frame just ended and acts; call after each tick, before the runner's.
    void afterFrame();
    bool finished() const { return finished_; }
    // Why the run stopped before its last level, or "".
    const std::string& stopReason() const { return stopReason_; }
    const std::vector<LevelOutcome>& outcomes() const { return outcomes_; }
    const LevelRange& levels() const { return levels_; }
    PlayMode mode() const { return mode_; }

private:
    enum class ShotState { Pick, Check, Pressed, Flying };

    struct Target {
        std::string path;  // "Stag/Head"
        eng::GameObject* zone = nullptr;
        std::string root;
    };

    // Actions.
    void click(const std::string& path, bool held = false);
    void aim(const std::string& path);
    void fireButton(bool down);

    void menu();
    void missionMenu();
    void island();
    void missionIsland();
    void confirmObjective();
    void hunt();
    bool pickTarget();
    bool lockedOn() const;
    bool targetReached();
    void finishLevel(bool won);
    void stop(const std::string& why);

    eng::Engine& engine_;
    eng::ScenarioRunner& runner_;
    Screen& screen_;
    PlayReport& report_;
    LevelRange levels_;
    PlayMode mode_;
    int level_;
    bool finished_ = false;
    std::string stopReason_;
    std::vector<LevelOutcome> outcomes_;
    std::size_t actions_ = 0;
    std::string pendingTap_;  // a tap waiting for its widget to be tappable

    double nextTapAt_ = 0.0;       // real time: menus are tapped at a player's pace
    double lastProgressAt_ = 0.0;  // real time of the last change that moved the run on
    bool levelOpen_ = false;       // the objective of the current level was shown
    bool confirmed_ = false;
    std::string objective_;
    int stableFrames_ = 0;

    ShotState shot_ = ShotState::Pick;
    Target target_;
    eng::Ref<eng::GameObject> bullet_;
    double nextShotAt_ = 0.0;  // game time
    int shots_ = 0;
    std::map<std::string, double> blockedUntil_;  // animal name -> real time
};

}  // namespace app
