#include "app/autopilot/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <glm/geometric.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/script/ScenarioRunner.h"
#include "engine/ui/OperationBinding.h"
#include "game/hunt/animals/DamageManager.h"
#include "game/hunt/level/HuntLevelRules.h"
#include "game/weapon/ballistics/camRAy.h"

namespace app {
namespace {

constexpr double kTapPause = 0.25;       // real seconds between two menu taps
constexpr double kBlockedSeconds = 3.0;  // real seconds an animal is skipped after a blocked aim
constexpr double kRetryShot = 0.25;      // game seconds before a refused shot is tried again
constexpr int kObjectiveStableFrames = 6;

struct Zone {
    const char* child;  // the zone's object under the animal
};
constexpr Zone kBody{"Body"};
constexpr Zone kHead{"Head"};
constexpr Zone kLungs{"LungAnim"};
constexpr Zone kBrain{"Head/Brain Prefeb"};
constexpr Zone kHeart{"Heart"};

// The zone the objective of a level asks for; where it asks for none, and in missions, the
// head, whose shot fells any animal at once.
const Zone& zoneOf(PlayMode mode, int level) {
    if (mode == PlayMode::Missions) return kHead;
    switch (HuntLevelRules::zoneAsked(level)) {
        case HuntZone::Body: return kBody;
        case HuntZone::Lungs: return kLungs;
        case HuntZone::Brain: return kBrain;
        case HuntZone::Heart: return kHeart;
        default: return kHead;
    }
}

bool isLockColour(const glm::vec4& c) { return c == glm::vec4(0.0f, 1.0f, 0.0f, 1.0f); }

}  // namespace

Autopilot::Autopilot(eng::Engine& engine, eng::ScenarioRunner& runner, Screen& screen, PlayReport& report,
                     LevelRange levels, PlayMode mode)
    : engine_(engine),
      runner_(runner),
      screen_(screen),
      report_(report),
      levels_(levels),
      mode_(mode),
      level_(levels.first) {
    if (mode_ == PlayMode::Missions) report_.setPlayWord("mission");
}

// ---- actions: what a player's hands do ----

// A tap lands only on a widget the screen shows topmost at its middle. A menu tap that cannot
// land is simply not made (the menu is looked at again next frame); a tap the run has already
// moved on for (`held`: NEXT, OK) waits until it can land, and the run's decisions wait with it.
void Autopilot::click(const std::string& path, bool held) {
    if (!screen_.tappable(path)) {
        if (held) pendingTap_ = path;
        return;
    }
    pendingTap_.clear();
    eng::InputScript script;
    eng::ScriptAction a;
    a.line = ++actions_;
    a.verb = eng::ScriptAction::Verb::Click;
    a.path = path;
    script.actions.push_back(a);
    runner_.load(script);
    nextTapAt_ = engine_.time().unscaledTime() + kTapPause;
}

void Autopilot::aim(const std::string& path) {
    eng::InputScript script;
    eng::ScriptAction a;
    a.line = ++actions_;
    a.verb = eng::ScriptAction::Verb::Aim;
    a.path = path;
    script.actions.push_back(a);
    runner_.load(script);
}

void Autopilot::fireButton(bool down) {
    eng::InputScript script;
    script.events.push_back({0.0, eng::InputEvent::button("Fire1", down)});
    runner_.load(script);
}

// ---- the run ----

void Autopilot::stop(const std::string& why) {
    if (finished_) return;
    finished_ = true;
    stopReason_ = why;
    if (!why.empty()) report_.line("autopilot stops: " + why);
}

void Autopilot::afterFrame() {
    if (finished_) return;
    const double now = engine_.time().unscaledTime();
    if (now - lastProgressAt_ > kStuckSeconds) {
        stop("nothing moved on for " + std::to_string(static_cast<int>(kStuckSeconds)) + " s" +
             (pendingTap_.empty() ? std::string() : " (waiting to tap " + pendingTap_ + ")"));
        return;
    }
    if (!pendingTap_.empty()) return click(pendingTap_, true);
    const std::string& scene = engine_.scenes().activeName();
    const bool missions = mode_ == PlayMode::Missions;
    if (scene == "DinoMainMenu")
        missions ? missionMenu() : menu();
    else if (scene == "DinoIsland")
        missions ? missionIsland() : island();
}

void Autopilot::menu() {
    if (engine_.time().unscaledTime() < nextTapAt_) return;
    const std::string levelButton = "Canvas/Levels/Grid/Level" + std::to_string(level_);
    if (screen_.shown("Canvas/Loading")) return;
    if (screen_.shown("Canvas/RateUs")) {
        click("Canvas/RateUs/Later");
    } else if (screen_.shown("Canvas/Shop")) {
        click("Canvas/Shop/Select");
    } else if (screen_.shown("Canvas/Levels")) {
        if (!screen_.find(levelButton))
            return stop("the level selection has no button for level " + std::to_string(level_));
        if (screen_.shown(levelButton + "/Lock")) {
            return stop("level " + std::to_string(level_) + " is locked in this save: win the levels before it first");
        }
        click(screen_.shown(levelButton + "/Frame") && screen_.shown("Canvas/Levels/Start") ? "Canvas/Levels/Start"
                                                                                            : levelButton);
    } else if (screen_.shown("Canvas/Main")) {
        click("Canvas/Main/Modes/Hunt");
    } else {
        return;
    }
    lastProgressAt_ = engine_.time().unscaledTime();
}

void Autopilot::missionMenu() {
    if (engine_.time().unscaledTime() < nextTapAt_) return;
    const std::string list = "Canvas/Selection/Missions";
    const std::string button = list + "/Mission" + std::to_string(level_ + 1);
    if (screen_.shown("Canvas/Loading") || screen_.shown("MenuLoader/Screen")) return;
    if (screen_.shown("Canvas/RateUs")) {
        click("Canvas/RateUs/Later");
    } else if (screen_.shown("Canvas/Selection/RiflePanel")) {
        click("Canvas/Selection/RiflePanel/Play");
    } else if (screen_.shown(list)) {
        if (!screen_.find(button)) return stop("the mission selection has no mission " + std::to_string(level_));
        if (screen_.shown(button + "/Lock")) {
            return stop("mission " + std::to_string(level_) +
                        " is locked in this save: win the missions before it first");
        }
        click(button);
    } else if (screen_.shown("Canvas/Selection")) {
        click("Canvas/Selection/Career");
    } else if (screen_.shown("Canvas/Main")) {
        click("Canvas/Main/Modes/Missions");
    } else {
        return;
    }
    lastProgressAt_ = engine_.time().unscaledTime();
}

void Autopilot::missionIsland() {
    report_.setLevel(level_);
    const std::string canvas = "Mission Canvas";
    if (!screen_.find(canvas)) return stop("the island has no missions to play");
    if (!screen_.shown(canvas)) return;
    if (!levelOpen_) {
        levelOpen_ = true;
        confirmed_ = true;
        objective_.clear();
        stableFrames_ = 0;
        shots_ = 0;
        shot_ = ShotState::Pick;
        blockedUntil_.clear();
        lastProgressAt_ = engine_.time().unscaledTime();
    }
    // The statement types on game time (slow motion stalls it) while the hunt goes on: it is
    // read when its dialog closes, or when the mission ends first.
    const std::string& statement = screen_.text(canvas + "/ObjectiveDialog/Line");
    if (!statement.empty()) objective_ = statement;
    const bool won = screen_.shown(canvas + "/CompleteDialog");
    const bool ended = won || screen_.shown(canvas + "/FailedDialog");
    if (!objective_.empty() && (statement.empty() || ended)) {
        report_.line("statement typed: " + objective_, level_);
        objective_.clear();
    }
    if (ended) {
        if (engine_.time().unscaledTime() < nextTapAt_) return;
        levelOpen_ = false;
        LevelOutcome outcome{level_, won, engine_.time().time(), shots_,
                             screen_.lastText(canvas + "/OnFoot2/KillCount")};
        outcomes_.push_back(outcome);
        report_.line(
            std::string(won ? "won" : "lost") + " (kills " + outcome.kills + ", " + std::to_string(shots_) + " shots)",
            level_);
        if (!won) return stop("mission " + std::to_string(level_) + " was lost");
        if (level_ >= levels_.last) return stop("");
        ++level_;
        report_.setLevel(level_);
        click(canvas + "/CompleteDialog/Next", true);
        return;
    }
    if (screen_.shown(canvas + "/PauseDialog")) {
        if (engine_.time().unscaledTime() >= nextTapAt_) click(canvas + "/PauseDialog/Resume");
        return;
    }
    hunt();
}

void Autopilot::island() {
    report_.setLevel(level_);
    if (screen_.shown("Canvas/Success") || screen_.shown("Canvas/Failed")) {
        if (levelOpen_) finishLevel(screen_.shown("Canvas/Success"));
        return;
    }
    if (screen_.shown("Canvas/Objective")) return confirmObjective();
    if (!confirmed_) return;
    if (screen_.shown("Canvas/Paused")) {
        if (engine_.time().unscaledTime() >= nextTapAt_) click("Canvas/Paused/Resume");
        return;
    }
    if (screen_.shown("Canvas/GoodJob") || screen_.shown("Canvas/GoodJobPanel")) return;
    screen_.text("Canvas/Clock");  // a glance at the clock: the summary gives it as last read
    hunt();
}

void Autopilot::confirmObjective() {
    if (!levelOpen_) {
        levelOpen_ = true;
        confirmed_ = false;
        objective_.clear();
        stableFrames_ = 0;
        shots_ = 0;
        shot_ = ShotState::Pick;
        blockedUntil_.clear();
        lastProgressAt_ = engine_.time().unscaledTime();
    }
    if (confirmed_) return;
    // The objective is read once the typer has written all of it.
    const std::string& text = screen_.text("Canvas/Objective/Line");
    stableFrames_ = text == objective_ && !text.empty() ? stableFrames_ + 1 : 0;
    objective_ = text;
    if (stableFrames_ < kObjectiveStableFrames) return;
    report_.line("objective typed: " + objective_, level_);
    click("Canvas/Objective/Ok", true);
    confirmed_ = true;
}

void Autopilot::finishLevel(bool won) {
    levelOpen_ = false;
    confirmed_ = false;
    LevelOutcome outcome;
    outcome.level = level_;
    outcome.won = won;
    outcome.gameTime = engine_.time().time();
    outcome.shots = shots_;
    outcome.kills = screen_.lastText("Canvas/Hunted");
    outcomes_.push_back(outcome);
    report_.line(std::string(won ? "won" : "lost") + " (kills " + outcome.kills + ", clock " +
                     screen_.lastText("Canvas/Clock") + ", " + std::to_string(shots_) + " shots)",
                 level_);
    lastProgressAt_ = engine_.time().unscaledTime();
    if (!won) return stop("level " + std::to_string(level_) + " was lost");
    if (level_ >= levels_.last) return stop("");
    ++level_;
    report_.setLevel(level_);
    click("Canvas/Success/Next", true);
}

// ---- hunting ----

bool Autopilot::pickTarget() {
    const eng::Camera* camera = eng::Camera::main(engine_);
    if (!camera) return false;
    const glm::vec3 eye = camera->transform().position();
    const double now = engine_.time().unscaledTime();
    const Zone& zone = zoneOf(mode_, level_);
    float best = INFINITY;
    for (DamageManager* animal : engine_.findObjectsOfType<DamageManager>()) {
        eng::GameObject& body = animal->gameObject();
        if (body.isScheduledForRemoval() || animal->IsDead() || animal->hp <= 0.0f) continue;
        const std::string path = eng::objectPath(body);
        if (auto it = blockedUntil_.find(path); it != blockedUntil_.end() && it->second > now) continue;
        const char* child = zone.child;
        eng::Transform* part = body.transform().find(child);
        if (!part) part = body.transform().find(child = kBody.child);
        if (!part) continue;
        const float distance = glm::distance(part->position(), eye);
        if (distance >= best) continue;
        // An aim names its target by path: only the animal that path finds can be aimed at.
        const std::string partPath = path + "/" + child;
        if (eng::findObjectByPath(engine_, partPath) != &part->gameObject()) continue;
        best = distance;
        target_.zone = &part->gameObject();
        target_.root = path;
        target_.path = partPath;
    }
    return best < INFINITY;
}

// The kill counter, "2/3", shows the count asked for: no more shots are needed.
bool Autopilot::targetReached() {
    const std::string& counter =
        screen_.text(mode_ == PlayMode::Missions ? "Mission Canvas/OnFoot2/KillCount" : "Canvas/Hunted");
    const auto slash = counter.find('/');
    if (slash == std::string::npos) return false;
    const long killed = std::strtol(counter.c_str(), nullptr, 10);
    const long wanted = std::strtol(counter.c_str() + slash + 1, nullptr, 10);
    return wanted > 0 && killed >= wanted;
}

bool Autopilot::lockedOn() const {
    const auto colour = screen_.colour("Canvas/Aim");
    if (!colour || !isLockColour(*colour)) return false;
    const eng::Camera* camera = eng::Camera::main(engine_);
    if (!camera || !target_.zone) return false;
    // The distance readout measures to what the aim ray struck: it must be the aimed zone.
    const std::string& shown = screen_.text("Canvas/Distance");
    const long read = std::strtol(shown.c_str(), nullptr, 10);
    const long expected =
        std::lround(glm::distance(target_.zone->transform().position(), camera->transform().position()));
    if (shown.empty() || std::labs(read - expected) > 1) return false;
    // The body-part readout names some zones (camRAy's words): it must name the aimed one.
    const char* word = camRAy::zoneWordFor(target_.zone->tag());
    if (!word || target_.path.find(zoneOf(mode_, level_).child) == std::string::npos) return true;
    return screen_.text("Canvas/BodyText") == word;
}

void Autopilot::hunt() {
    const double gameNow = engine_.time().time();
    switch (shot_) {
        case ShotState::Pick:
            if (engine_.time().timeScale() != 1.0f || gameNow < nextShotAt_ || targetReached()) return;
            if (!pickTarget()) return;
            aim(target_.path);
            shot_ = ShotState::Check;
            return;
        case ShotState::Check:
            if (!lockedOn()) {
                blockedUntil_[target_.root] = engine_.time().unscaledTime() + kBlockedSeconds;
                shot_ = ShotState::Pick;
                return;
            }
            fireButton(true);
            shot_ = ShotState::Pressed;
            return;
        case ShotState::Pressed:
            fireButton(false);
            bullet_ = engine_.findWithTag("Bullet");
            if (!bullet_) {
                nextShotAt_ = gameNow + kRetryShot;
                shot_ = ShotState::Pick;
                return;
            }
            ++shots_;
            lastProgressAt_ = engine_.time().unscaledTime();
            shot_ = ShotState::Flying;
            return;
        case ShotState::Flying:
            if (bullet_ || engine_.time().timeScale() != 1.0f) return;
            shot_ = ShotState::Pick;
            return;
    }
}

}  // namespace app
