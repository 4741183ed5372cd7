#include "app/autopilot/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <glm/geometric.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/physics/Physics.h"
#include "engine/script/ScenarioRunner.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/OperationBinding.h"
#include "engine/ui/ScreenLayout.h"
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
// head, whose shot fells any animal at once. A challenge asks for the organ of the level's block.
const Zone& zoneOf(PlayMode mode, int level, bool challenge = false) {
    if (mode == PlayMode::Missions) return kHead;
    if (challenge) {
        switch (HuntLevelRules::organOf(level)) {
            case HuntOrgan::Heart: return kHeart;
            case HuntOrgan::Lungs: return kLungs;
            default: return kBrain;
        }
    }
    switch (HuntLevelRules::zoneAsked(level)) {
        case HuntZone::Body: return kBody;
        case HuntZone::Lungs: return kLungs;
        case HuntZone::Brain: return kBrain;
        case HuntZone::Heart: return kHeart;
        default: return kHead;
    }
}

bool isLockColour(const glm::vec4& c) { return c == glm::vec4(0.0f, 1.0f, 0.0f, 1.0f); }

constexpr float kDegrees = 57.29578f;
// The yaw (turning right, degrees) and pitch (looking down, degrees) of a direction.
glm::vec2 viewAngles(const glm::vec3& d) {
    const glm::vec3 n = glm::normalize(d);
    return {std::atan2(n.x, n.z) * kDegrees, -std::asin(std::clamp(n.y, -1.0f, 1.0f)) * kDegrees};
}
float folded(float degrees) { return std::remainder(degrees, 360.0f); }

constexpr float kLookStep = 30.0f;      // degrees turned per frame while looking round
constexpr double kWalkSeconds = 2.0;    // game seconds walked before looking round again
constexpr float kSearchTurn = 137.5f;   // degrees between two search walks' headings
constexpr float kSearchReach = 100.0f;  // metres ahead of the eye a search walk heads for
constexpr int kTurnFrames = 120;        // frames to settle on a zone before it is left
constexpr int kScopeFrames = 60;        // frames for the scope to come up or go down
constexpr float kSettled = 0.04f;       // degrees off the zone that count as on it
constexpr double kBreathSeconds = 0.5;  // game seconds a held breath takes to still the scope

std::string levelButtonOf(bool challenge, int level) {
    if (!challenge) return "Canvas/Levels/Grid/Level" + std::to_string(level);
    return "Canvas/Forest/Group" + std::to_string(level / 20 + 1) + "/Level" + std::to_string(level);
}

}  // namespace

Autopilot::Autopilot(eng::Engine& engine, eng::ScenarioRunner& runner, Screen& screen, PlayReport& report,
                     LevelRange levels, PlayMode mode, PlayStyle style)
    : engine_(engine),
      runner_(runner),
      screen_(screen),
      report_(report),
      levels_(levels),
      mode_(mode),
      style_(style),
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
    if (style_.handsOnly) {
        tapAt(path);
        nextTapAt_ = engine_.time().unscaledTime() + kTapPause;
        return;
    }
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
    if (style_.handsOnly) return send(eng::InputEvent::button("Fire1", down));
    eng::InputScript script;
    script.events.push_back({0.0, eng::InputEvent::button("Fire1", down)});
    runner_.load(script);
}

void Autopilot::send(const eng::InputEvent& event) { engine_.service<eng::Input>().push(event); }

// Lets go of the walking and breath keys (a level that ended with them held).
void Autopilot::releaseKeys() {
    if (walking_) {
        send(eng::InputEvent::key("W", false));
        send(eng::InputEvent::key("LeftShift", false));
    }
    if (holding_) send(eng::InputEvent::key("RightShift", false));
    walking_ = holding_ = false;
}

void Autopilot::tapAt(const std::string& path) {
    const eng::GameObject* object = screen_.find(path);
    if (!object) return;
    auto& layout = engine_.service<eng::ScreenLayout>();
    const eng::DrawList& list = layout.current();
    const std::size_t i = list.indexOf(*object);
    if (i == eng::DrawList::npos) return;
    engine_.service<eng::EventSystem>().pressAt(list.items[i].rect.center());
    layout.invalidate();
}

bool Autopilot::scoped() {
    for (const eng::DrawItem& item : engine_.service<eng::ScreenLayout>().current().items) {
        if (item.kind == eng::DrawKind::Scope && item.visible()) return true;
    }
    return false;
}

bool Autopilot::pressable(const std::string& path) {
    if (!screen_.tappable(path)) return false;
    const eng::DrawList& list = engine_.service<eng::ScreenLayout>().current();
    const std::size_t i = list.indexOf(*screen_.find(path));
    return i != eng::DrawList::npos && list.items[i].pressable;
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
    if (style_.challenge) return challengeMenu();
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

void Autopilot::challengeMenu() {
    if (engine_.time().unscaledTime() < nextTapAt_) return;
    const std::string root = "Canvas/Forest";
    const std::string boss = root + "/Difficulty/BossButton";
    const std::string levelButton = levelButtonOf(true, level_);
    const char* locked = "the boss hunts are locked in this save: they open at hunt progress 6 (win levels 0-5 first)";
    if (screen_.shown("Canvas/Loading")) return;
    if (screen_.shown("Canvas/RateUs")) {
        click("Canvas/RateUs/Later");
    } else if (screen_.shown("Canvas/Shop")) {
        click("Canvas/Shop/Select");
    } else if (screen_.shown(root)) {
        if (screen_.shown(root + "/Alert3")) return stop(locked);
        if (!screen_.shown(boss + "/Border")) {
            click(boss);
        } else {
            if (!screen_.find(levelButton))
                return stop("the boss hunts have no button for level " + std::to_string(level_));
            if (screen_.shown(levelButton + "/Lock"))
                return stop("level " + std::to_string(level_) + " is locked among the boss hunts in this save");
            click(screen_.shown(levelButton + "/Frame") && screen_.shown(root + "/BossRifles") ? root + "/BossRifles"
                                                                                               : levelButton);
        }
    } else if (screen_.shown("Canvas/Main")) {
        if (screen_.shown("Canvas/Main/Modes/Boss/Locked")) return stop(locked);
        click("Canvas/Main/Modes/Boss");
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
        hand_ = HandState::Look;
        turned_ = 0.0f;
        target_ = {};
        releaseKeys();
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
        hand_ = HandState::Look;
        turned_ = 0.0f;
        target_ = {};
        releaseKeys();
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
    const Zone& zone = zoneOf(mode_, level_, style_.challenge);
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

// Through the scope no crosshair is drawn: the readouts alone tell what the aim ray struck.
bool Autopilot::lockedOn(bool throughScope) const {
    const auto colour = screen_.colour("Canvas/Aim");
    if (!throughScope && (!colour || !isLockColour(*colour))) return false;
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
    if (!word || target_.path.find(zoneOf(mode_, level_, style_.challenge).child) == std::string::npos) return true;
    return screen_.text("Canvas/BodyText") == word;
}

// In a challenge the thermal view is switched on whenever its button takes a press again.
void Autopilot::thermal() {
    if (!style_.challenge || mode_ == PlayMode::Missions) return;
    if (engine_.time().unscaledTime() >= nextTapAt_ && pressable("Canvas/Infrared")) click("Canvas/Infrared");
}

void Autopilot::hunt() {
    thermal();
    if (style_.handsOnly) return handHunt();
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

// ---- hunting with the player's hands and eyes ----

// The nearest animal whose zone the camera sees: inside its view, and the first thing a ray
// from the camera towards the zone meets (the aim ray's layers) belongs to that animal.
bool Autopilot::seeTarget() {
    const eng::Camera* camera = eng::Camera::main(engine_);
    if (!camera) return false;
    const glm::vec3 eye = camera->transform().position();
    const double now = engine_.time().unscaledTime();
    const Zone& zone = zoneOf(mode_, level_, style_.challenge);
    auto& physics = engine_.service<eng::Physics>();
    const camRAy* aimRay = camRAy::instance.get();
    const auto mask = aimRay ? static_cast<eng::LayerMask>(aimRay->ignoreMask) : eng::kDefaultRaycastLayers;
    float best = INFINITY;
    target_ = {};
    for (DamageManager* animal : engine_.findObjectsOfType<DamageManager>()) {
        eng::GameObject& body = animal->gameObject();
        if (body.isScheduledForRemoval() || animal->IsDead() || animal->hp <= 0.0f) continue;
        const std::string name = body.name() + "#" + std::to_string(reinterpret_cast<std::uintptr_t>(&body));
        if (auto it = blockedUntil_.find(name); it != blockedUntil_.end() && it->second > now) continue;
        const char* child = zone.child;
        eng::Transform* part = body.transform().find(child);
        if (!part) part = body.transform().find(child = kBody.child);
        if (!part) continue;
        const glm::vec3 point = part->position();
        const glm::vec3 view = camera->worldToViewportPoint(point);
        if (view.z <= 0.0f || view.x < 0.0f || view.x > 1.0f || view.y < 0.0f || view.y > 1.0f) continue;
        const float distance = glm::distance(point, eye);
        if (distance >= best || distance < 0.01f) continue;
        eng::RaycastHit hit;
        if (!physics.raycast(eye, (point - eye) / distance, hit, distance + 1.0f, mask)) continue;
        eng::Transform* struck = hit.transform();
        if (!struck || struck->root() != body.transform().root()) continue;
        best = distance;
        target_.zone = &part->gameObject();
        target_.root = name;
        target_.path = std::string(child);
    }
    return best < INFINITY;
}

// One frame of turning the view onto `point` by mouse motion; true once the view is on it.
// Motion takes two frames to show in the view (the look controller reads the input
// controller's axes of the frame before), so a correction is sent, the view watched until it
// has taken it, and the motion per degree learnt from what it did (the rifle's sensitivity
// changes it while scoped); then the next correction.
bool Autopilot::turnOnto(const glm::vec3& point) {
    const eng::Camera* camera = eng::Camera::main(engine_);
    if (!camera) return false;
    const glm::vec3 eye = camera->transform().position();
    const glm::vec2 view = viewAngles(camera->transform().forward());
    const glm::vec2 wanted = viewAngles(point - eye);
    const glm::vec2 error{folded(wanted.x - view.x), wanted.y - view.y};
    const bool on = std::abs(error.x) < kSettled && std::abs(error.y) < kSettled;
    if (++sinceSent_ < 3) return on;
    const glm::vec2 moved{folded(view.x - lastView_.x), view.y - lastView_.y};
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(sent_[axis]) < 1.0f) continue;
        const float seen = moved[axis] / sent_[axis];
        if (std::isfinite(seen) && std::abs(seen) > 0.005f && std::abs(seen) < 2.0f) gain_[axis] = seen;
    }
    sent_ = glm::vec2(0.0f);
    lastView_ = view;
    if (on) return true;
    sent_ = {error.x / gain_.x, error.y / gain_.y};
    for (int axis = 0; axis < 2; ++axis) sent_[axis] = std::clamp(sent_[axis], -3000.0f, 3000.0f);
    // Mouse X turns right; Mouse Y up looks up (the pitch goes down).
    send(eng::InputEvent::mouseMove(sent_.x, sent_.y));
    sinceSent_ = 0;
    return false;
}

// No animal seen: turn right by steps through a whole turn, then walk.
void Autopilot::lookRound() {
    const eng::Camera* camera = eng::Camera::main(engine_);
    if (!camera) return;
    const glm::vec2 view = viewAngles(camera->transform().forward());
    turned_ += std::abs(folded(view.x - lastView_.x));
    lastView_ = view;
    // Level the view while turning: an animal is most often at the eye's height.
    send(eng::InputEvent::mouseMove(kLookStep / std::abs(gain_.x) * (gain_.x < 0.0f ? -1.0f : 1.0f),
                                    -view.y / gain_.y * 0.5f));
    sent_ = glm::vec2(0.0f);
    sinceSent_ = 0;  // the motion is in flight for two frames
}

void Autopilot::handHunt() {
    const double gameNow = engine_.time().time();
    ++handFrames_;
    const auto enter = [this](HandState next) {
        hand_ = next;
        handFrames_ = 0;
    };
    const auto walk = [this](bool on) {
        if (on == walking_) return;
        walking_ = on;
        send(eng::InputEvent::key("W", on));
        send(eng::InputEvent::key("LeftShift", on));
    };
    const auto breath = [this](bool hold) {
        if (hold == holding_) return;
        holding_ = hold;
        send(eng::InputEvent::key("RightShift", hold));
    };
    switch (hand_) {
        case HandState::Look:
        case HandState::Walk: {
            if (engine_.time().timeScale() != 1.0f || targetReached()) return walk(false);
            if (scoped()) {
                if (handFrames_ % 10 == 1) {
                    send(eng::InputEvent::button("Fire2", true));
                    send(eng::InputEvent::button("Fire2", false));
                }
                return;
            }
            if (gameNow >= nextShotAt_ && seeTarget()) {
                walk(false);
                enter(HandState::Turn);
                return;
            }
            if (hand_ == HandState::Look) {
                lookRound();
                if (turned_ < 360.0f) return;
                // Nothing in sight after a whole turn: walk on, as a searching player does, each
                // time on a heading a further golden angle round, so the walks spread about the
                // start instead of retracing one line. Where the animals stand is not used: the
                // screen shows no map, and the objective names no direction.
                const eng::Camera* camera = eng::Camera::main(engine_);
                if (!camera) return;
                const glm::vec3 eye = camera->transform().position();
                const float heading =
                    (viewAngles(camera->transform().forward()).x + kSearchTurn * static_cast<float>(searches_++)) /
                    kDegrees;
                const glm::vec3 towards = eye + glm::vec3(std::sin(heading), 0.0f, std::cos(heading)) * kSearchReach;
                target_ = {};
                handUntil_ = gameNow + kWalkSeconds;
                lastView_ = viewAngles(camera->transform().forward());
                sent_ = glm::vec2(0.0f);
                enter(HandState::Walk);
                walkTo_ = towards;
                return;
            }
            turnOnto(walkTo_);
            walk(true);
            if (gameNow < handUntil_) return;
            walk(false);
            turned_ = 0.0f;
            enter(HandState::Look);
            return;
        }
        case HandState::Turn: {
            if (engine_.time().timeScale() != 1.0f) return;
            eng::GameObject* zone = target_.zone.get();
            if (!zone || zone->isScheduledForRemoval() || !zone->activeInHierarchy() || handFrames_ > kTurnFrames) {
                if (handFrames_ > kTurnFrames)
                    blockedUntil_[target_.root] = engine_.time().unscaledTime() + kBlockedSeconds;
                breath(false);
                turned_ = 0.0f;
                return enter(HandState::Look);
            }
            const bool through = scoped();
            const bool on = turnOnto(zone->transform().position());
            if (!on || !lockedOn(through)) return;
            if (!through) {
                send(eng::InputEvent::button("Fire2", true));
                send(eng::InputEvent::button("Fire2", false));
                return enter(HandState::Scoping);
            }
            if (gameNow < breathStill_ || gameNow < nextShotAt_) return;  // breath stilling the sway, or a refused shot
            fireButton(true);
            return enter(HandState::Pressed);
        }
        case HandState::Scoping:
            if (scoped()) {
                sinceSent_ = 0;
                breath(true);
                breathStill_ = gameNow + kBreathSeconds;
                return enter(HandState::Turn);
            }
            if (handFrames_ > kScopeFrames) {
                turned_ = 0.0f;
                enter(HandState::Look);
            }
            return;
        case HandState::Pressed:
            fireButton(false);
            bullet_ = engine_.findWithTag("Bullet");
            if (!bullet_) {
                nextShotAt_ = gameNow + kRetryShot;
                return enter(HandState::Turn);
            }
            ++shots_;
            lastProgressAt_ = engine_.time().unscaledTime();
            return enter(HandState::Flying);
        case HandState::Flying:
            if (bullet_ || engine_.time().timeScale() != 1.0f) return;
            breath(false);
            turned_ = 0.0f;
            return enter(HandState::Look);
    }
}

}  // namespace app
