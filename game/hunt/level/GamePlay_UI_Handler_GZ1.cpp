// Start-up, per-frame lines, objective, pause and navigation of the hunt HUD (results:
// GamePlay_UI_Handler_GZ1Results.cpp; hit labels: GamePlay_UI_Handler_GZ1Score.cpp).
#include "game/hunt/level/GamePlay_UI_Handler_GZ1.h"

#include <string>

#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/store/Prefs.h"
#include "game/hunt/animals/HuntAnimalLinks.h"
#include "game/hunt/level/HuntLevelRules.h"
#include "game/hunt/level/kit/HuntLinks.h"
#include "game/journal/ShotReport.h"
#include "game/menus/screens/Guns_Selection_GZ1.h"
#include "game/menus/settings/TutorialHandler.h"
#include "game/state/GlobalScripts.h"
#include "game/state/StoreKeys.h"
#include "game/state/flow/SceneRoutes.h"
#include "game/weapon/ballistics/TimeManager.h"

eng::Ref<GamePlay_UI_Handler_GZ1> GamePlay_UI_Handler_GZ1::instance;

namespace {

// Skips an empty reference silently, unlike the member show, which reports it.
void setActive(const eng::Ref<eng::GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

bool isActive(const eng::Ref<eng::GameObject>& object) { return object && object->activeSelf(); }

// Hides every entry, then shows entry `shown` (reported once when there is none).
void showOnly(const std::vector<eng::Ref<eng::GameObject>>& models, std::size_t count, int shown, eng::Log& log,
              const char* what) {
    // Both bounds matter: count may come from another list and be longer than this one. Entries at
    // or past count are not hidden.
    for (std::size_t k = 0; k < count && k < models.size(); ++k) setActive(models[k], false);
    // The fallback is an empty reference, which setActive skips, so an index without an entry
    // leaves the hidden models hidden.
    setActive(HuntLevelRules::entry(models, shown, eng::Ref<eng::GameObject>{}, log, what), true);
}

}  // namespace

namespace {

// The HUD's side of HuntAnimalLinks.
bool huntLevelRunning() { return GamePlay_UI_Handler_GZ1::instance.get() != nullptr; }

// The answer is read after the call because Level_Failed refuses once a completion is scheduled. A
// failure that was already shown still returns true.
bool huntLevelFailed() {
    GamePlay_UI_Handler_GZ1* hud = GamePlay_UI_Handler_GZ1::instance.get();
    if (!hud) return true;
    hud->Level_Failed();
    return !hud->completionScheduled();
}

eng::GameObject* huntBloodImage(eng::GameObject& controller) {
    const auto* hud = controller.getComponent<GamePlay_UI_Handler_GZ1>();
    return hud ? hud->BloodImage.get() : nullptr;
}

}  // namespace

// The plugged functions are static or free and hold no pointer to this object; they find the HUD
// when called. That lets them outlive it.
GamePlay_UI_Handler_GZ1::GamePlay_UI_Handler_GZ1() {
    bulletRayHit::hudZoneScore = &ShowZoneScore;
    HuntAnimalLinks::plugHuntLevel({&huntLevelRunning, &HuntAnimalKilled, &huntLevelFailed, &huntBloodImage});
}

void GamePlay_UI_Handler_GZ1::HuntAnimalKilled() {
    GamePlay_UI_Handler_GZ1* hud = instance.get();
    if (!hud) return;
    // The count must rise before the check, or the kill that reaches the target would be judged
    // one short.
    ++HuntLinks::killedAnimal();
    hud->Complete_level();
}

void GamePlay_UI_Handler_GZ1::Awake() {
    instance = this;
    show(UICanvas, true, "UICanvas");
    showRifle();
}

void GamePlay_UI_Handler_GZ1::show(const eng::Ref<eng::GameObject>& object, bool active, std::string_view field) {
    if (eng::GameObject* o = missing_.need(*this, object, field)) o->setActive(active);
}

void GamePlay_UI_Handler_GZ1::showRifle() {
    const int gun = Guns_Selection_GZ1::g_no;
    showOnly(GunsModel, GunsModel.size(), gun, log(), "GamePlay_UI_Handler_GZ1.GunsModel");
    // Hiding is bounded by the number of models, not bolts: with 5 models and 7 bolts, bolts 5 and
    // 6 keep their state unless one is the chosen rifle.
    showOnly(GunsBolt, GunsModel.size(), gun, log(), "GamePlay_UI_Handler_GZ1.GunsBolt");
    showOnly(DummyGuns, DummyGuns.size(), gun, log(), "GamePlay_UI_Handler_GZ1.DummyGuns");
}

void GamePlay_UI_Handler_GZ1::Start() {
    // Zone flags and kills of an earlier level must not count in this one (the next button of
    // the last level leaves for the menu without clearing the counter).
    HuntLinks::clearZoneFlags();
    HuntLinks::killedAnimal() = 0;
    ShotReport::beginLevel();
    show(ObjectivePanel, true, "ObjectivePanel");
    show(UICanvas, true, "UICanvas");
}

// Returns -1 for an index outside the list, which callers must treat as "no target" and not as a
// count.
int GamePlay_UI_Handler_GZ1::targetFor(int index) const {
    if (index >= 0 && static_cast<std::size_t>(index) < kills.size()) return kills[static_cast<std::size_t>(index)];
    return -1;
}

void GamePlay_UI_Handler_GZ1::Update() {
    const int target = targetFor(GlobalScripts::CurrLevelIndex);
    // The flag limits this report to one per HUD, since the test runs every frame; the counter
    // then shows a target of 0.
    if (target < 0 && !missingTargetLogged_) {
        HuntLevelRules::reportMissing(log(), "GamePlay_UI_Handler_GZ1.kills", GlobalScripts::CurrLevelIndex,
                                      kills.size());
        missingTargetLogged_ = true;
    }
    if (eng::Text* hunted = missing_.need(*this, HuntedAnimal, "HuntedAnimal")) {
        hunted->text = std::to_string(HuntLinks::killedAnimal()) + "/" + std::to_string(target < 0 ? 0 : target);
    }
    if (eng::Text* cash = missing_.need(*this, Cash, "Cash")) {
        cash->text = "$ " + std::to_string(eng::Prefs::getInt(StoreKeys::Coins));
    }
    if (!loading) return;
    // Without its bar the restart still happens, at once.
    eng::Image* bar = missing_.need(*this, loadingimage, "loadingimage");
    // A full bar takes 10 s of scaled time: at 0.02 s a frame each step adds 0.002, so about 500
    // frames.
    if (bar) bar->setFillAmount(bar->fillAmount() + time().deltaTime() / 10.0f);
    if (!bar || bar->fillAmount() >= 1.0f) {
        // Cleared before the routine starts, so the next Update returns early and cannot start a
        // second Loading_off during its wait.
        loading = false;
        startRoutine("Loading_off");
    }
}

void GamePlay_UI_Handler_GZ1::OnObjectiveOk() {
    Button_Click();
    GlobalScripts::GameStarted = true;
    GlobalScripts::timeOver = false;
    show(ObjectivePanel, false, "ObjectivePanel");
    // Only a stored value of 0 starts the tutorial, and the routine runs on the tutorial's own
    // component, not on the HUD.
    if (eng::Prefs::getInt(StoreKeys::Tutorial) == 0) {
        if (TutorialHandler* tutorial = missing_.need(*this, TutorialHandler::instsnce, "TutorialHandler")) {
            tutorial->startRoutine("Tutorialss");
        }
    }
}

void GamePlay_UI_Handler_GZ1::OnTapPause() {
    HuntLinks::showInterstitial(engine(), 2);
    Button_Click();
    show(pausedPanel, true, "pausedPanel");
    GlobalScripts::GameStarted = false;
    // Scaled delays nearly stand still at this rate: a result delay with 2 s left would need 2000
    // s of real time to finish.
    TimeManager::holdTimeScale(time(), 0.001f);
}

void GamePlay_UI_Handler_GZ1::OnTapResume() {
    Button_Click();
    GlobalScripts::GameStarted = true;
    TimeManager::endHold(time());  // 1, or the slow motion of a shot paused in mid-flight
    show(pausedPanel, false, "pausedPanel");
}

void GamePlay_UI_Handler_GZ1::OnTapNext() {
    Button_Click();
    time().setTimeScale(1.0f);
    // Index 58 still advances, to 59; from 59 on, the index stays as it is and the last-level
    // route is taken.
    if (GlobalScripts::CurrLevelIndex > 58) {
        SceneRoutes::go(engine(), SceneRoute::HudNextOnLastLevel);
        return;
    }
    HuntLinks::killedAnimal() = 0;
    // The index moves on before the route is taken, so whatever the route loads finds the new
    // level number.
    ++GlobalScripts::CurrLevelIndex;
    SceneRoutes::go(engine(), SceneRoute::HudNextLevel);
}

void GamePlay_UI_Handler_GZ1::OnTapRestart() {
    Button_Click();
    // The restart bar fills on scaled time; at the 0.0001 held after a failure its 10 s would
    // stretch to 100000 s.
    time().setTimeScale(1.0f);
    // The loading panel appears only when one of these panels was open. The restart itself does
    // not depend on that, because loading is set either way.
    if (isActive(successPanel) || isActive(failedPanel) || isActive(pausedPanel)) {
        setActive(successPanel, false);
        setActive(failedPanel, false);
        setActive(pausedPanel, false);
        show(loadingPanel, true, "loadingPanel");
    }
    // This only hands over to Update, which fills the bar and then starts Loading_off; the scene
    // change happens at the end of that routine.
    loading = true;
    HuntLinks::killedAnimal() = 0;
}

eng::Routine GamePlay_UI_Handler_GZ1::Loading_off() {
    // The wait leaves the full bar on screen for half a second of scaled time before it is emptied
    // and the panel hidden.
    co_await eng::WaitForSeconds(0.5);
    if (loadingimage) loadingimage->setFillAmount(0.0f);
    loading = false;
    engine().service<eng::AudioService>().setPaused(false);
    show(loadingPanel, false, "loadingPanel");
    SceneRoutes::go(engine(), SceneRoute::HudRestartWithBar);
}

// Restarts without the bar: it leaves loading alone and takes its route in the same call.
void GamePlay_UI_Handler_GZ1::OnTapRestart_Success() {
    Button_Click();
    time().setTimeScale(1.0f);
    HuntLinks::killedAnimal() = 0;
    SceneRoutes::go(engine(), SceneRoute::HudRestartAtOnce);
}

void GamePlay_UI_Handler_GZ1::OnTapHome() {
    // The held slow time of a pause or a result must not carry over into the menu.
    time().setTimeScale(1.0f);
    Button_Click();
    SceneRoutes::go(engine(), SceneRoute::HudHome);
    HuntLinks::killedAnimal() = 0;
}

void GamePlay_UI_Handler_GZ1::Button_Click() {
    // The click source is looked up by object name on each press, so renaming that scene object
    // silences the buttons and leads to the report below.
    eng::GameObject* click = engine().find("Button Click");
    if (auto* source = click ? click->getComponent<eng::AudioSource>() : nullptr) {
        source->Play();
    } else {
        missing_.report(*this, "\"Button Click\" audio source");
    }
}
