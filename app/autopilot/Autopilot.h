#pragma once
// The bot of `sniper play --headless`: it plays the game the way a player does, with the
// player's hands (input events: mouse motion and buttons, keys, presses at widgets' screen
// points; see "Hands only" below) and eyes: what the screen shows (panels, texts, the aim
// crosshair's colour, the distance and body-part readouts, the scope) and the animals the
// camera sees. With --aim it uses the tester's hands instead (the scenario runner's taps and
// `aim`, which turns the view straight onto a zone by its path). What the screen shows is
// the screen layout's list (Screen.h): a text counts only when it is drawn legibly, a tap
// waits until its widget is topmost at its middle.
//
// Route: the first scene hands over to the main menu; there HUNT, the first chosen level,
// START, then PLAY in the rifle shop (the island loads behind its bar). In the island, each
// level: wait for the objective to be typed, OK, then hunt; on the success panel NEXT opens the
// following level (the save's progress opens it), up to the last chosen one. A lost level ends
// the run: the failure panel offers no way forward.
//
// Hunting with the tester's hands (--aim), one shot at a time:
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
//
// Challenge (--challenge, the menus' boss hunts): ENVIRONMENTS, BOSS, the level, BOSS RIFLES,
// PLAY; in the island the thermal button is tapped whenever it can be pressed (its 60 s ran
// out), and the shot goes to the organ of the level's block (HuntLevelRules::organOf). The boss
// hunts open at hunt progress 6: on a save short of it the run stops and says so.
//
// Hands only (the default; --aim plays as below with the tester's hands instead): no `aim` and
// no scenario action at all. Taps are presses at the middle
// of the widget as the screen layout's list draws it (the event system's pressAt, as the
// window's mouse); the view turns by mouse motion ("Mouse X", "Mouse Y") in a closed loop on
// what the camera shows, the rifle scopes in by the right button (Fire2), the breath is held
// (Right Shift) while scoped, the shot is the fire button. Eyes: an animal is seen when the
// zone aimed at lies inside the main camera's view and a ray from the camera through the
// physics service (the aim ray's layers) reaches that animal first. When none is seen the view
// turns round once, then the player walks (W and Left Shift) for two seconds towards the
// bearing of the nearest living animal, which the minimap shows, and looks round again. A shot
// that went off shows as the bullet in flight (the "Bullet" the bullet camera follows); none
// means the rifle was not ready, and the shot is tried again 0.25 s of game time later.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include "app/autopilot/LevelRange.h"
#include "app/autopilot/PlayReport.h"
#include "app/autopilot/Screen.h"
#include "engine/core/Object.h"
#include "engine/input/InputEvent.h"

namespace eng {
class Engine;
class GameObject;
class ScenarioRunner;
}  // namespace eng

namespace app {

// What the run plays: hunt levels, or missions (counted from 0, as the mission menu's
// buttons pick them: mission 0 is "MISSION 1").
enum class PlayMode { Hunts, Missions };

// How the run plays (the options of `sniper play --headless`).
struct PlayStyle {
    bool challenge = false;  // the boss hunts: thermal on, organ shots
    bool handsOnly = true;   // mouse, keys and taps only; false: `aim` and the runner's clicks
};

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
              PlayMode mode = PlayMode::Hunts, PlayStyle style = {});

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
    // The hands-only hunt: look round and walk while nothing is seen (scoping out first), turn
    // onto the zone, scope in, fire, follow the bullet.
    enum class HandState { Look, Walk, Turn, Scoping, Pressed, Flying };

    struct Target {
        std::string path;                // "Stag/Head"
        eng::Ref<eng::GameObject> zone;  // empty once the animal's scene goes
        std::string root;
    };

    // Actions.
    void click(const std::string& path, bool held = false);
    void aim(const std::string& path);
    void fireButton(bool down);
    void send(const eng::InputEvent& event);  // the input feed, as the window's devices
    void tapAt(const std::string& path);      // a press where the list draws the widget
    void releaseKeys();
    bool scoped();                            // the scope's view is drawn
    bool pressable(const std::string& path);  // drawn, topmost at its middle and taking input

    void menu();
    void missionMenu();
    void island();
    void missionIsland();
    void confirmObjective();
    void hunt();
    void handHunt();
    bool seeTarget();
    bool turnOnto(const glm::vec3& point);
    void lookRound();
    void challengeMenu();
    void thermal();
    bool pickTarget();
    bool lockedOn(bool throughScope = false) const;
    bool targetReached();
    void finishLevel(bool won);
    void stop(const std::string& why);

    eng::Engine& engine_;
    eng::ScenarioRunner& runner_;
    Screen& screen_;
    PlayReport& report_;
    LevelRange levels_;
    PlayMode mode_;
    PlayStyle style_;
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

    // Hands only.
    HandState hand_ = HandState::Look;
    int handFrames_ = 0;           // frames in the current hand state
    double handUntil_ = 0.0;       // game time a walk or a wait ends
    float turned_ = 0.0f;          // degrees turned while looking round
    glm::vec2 gain_{0.2f, -0.2f};  // degrees of yaw and pitch per unit of mouse motion, as seen
    glm::vec2 sent_{0.0f};         // mouse motion sent last frame
    glm::vec2 lastView_{0.0f};     // yaw and pitch of the view when the motion was sent
    int sinceSent_ = 0;            // frames since the last motion was sent
    glm::vec3 walkTo_{0.0f};       // where the walk heads
    int searches_ = 0;             // search walks so far (each turns the heading further)
    bool walking_ = false;
    bool holding_ = false;      // the breath is held
    double breathStill_ = 0.0;  // game time the held breath has stilled the scope
};

}  // namespace app
