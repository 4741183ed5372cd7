/*
 * Connects the hunt level's C++ classes to names that content can use. Fields and operations go
 * into the component registry as member pointers under a kind name, while static variables go into
 * the statics table under a "Class.member" key. One public function runs the helpers in turn, and
 * the HUD's long list is split over two helpers that share one builder. The strings are the
 * outward names, so a C++ member can be renamed freely as long as its string stays the same.
 */
#include "game/hunt/level/HuntLevelKinds.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Statics.h"
#include "game/hunt/level/GamePlay_UI_Handler_GZ1.h"
#include "game/hunt/level/Game_Controller_GZ1.h"
#include "game/hunt/level/Level_Managerss.h"
#include "game/hunt/level/LevelsContoller_GZ1.h"
#include "game/hunt/level/MissionController.h"
#include "game/hunt/level/MissionFailPanel.h"
#include "game/hunt/level/MissionSuccessPanel.h"
#include "game/hunt/level/Timer.h"
#include "game/hunt/level/TypingText.h"
#include "game/hunt/level/kit/RenderSettings.h"

namespace game {

namespace {

using eng::ComponentRegistry;
using eng::StaticsTable;

// Run-time state such as Animals and isInfrared is registered next to the scene-configured tables.
// The private members spawnLimitLogged_ and missing_ are left out and so have no content name.
void registerLevelsController() {
    using C = LevelsContoller_GZ1;
    // Two operations are bound to a differently named method: "ActiveMainPlayer" runs
    // ActiveMainPlayerAt and "Infra_Active" runs Infra_ActiveAt. The methods that carry the plain
    // names take object references, while the bound ones take a path string that content can write
    // down.
    ComponentRegistry::global()
        .add<C>("LevelsContoller_GZ1")
        .field("Targets_Root", &C::Targets_Root)
        .field("Player_Root", &C::Player_Root)
        .field("TargetsObject", &C::TargetsObject)
        .field("TimeCount", &C::TimeCount)
        .field("TargetCount", &C::TargetCount)
        .field("DummyMaterials", &C::DummyMaterials)
        .field("StandredMaterial", &C::StandredMaterial)
        .field("infraimg", &C::infraimg)
        .field("Total_TargetCount", &C::Total_TargetCount)
        .field("RandomPostions", &C::RandomPostions)
        .field("isallocated", &C::isallocated)
        .field("PlayerPostions", &C::PlayerPostions)
        .field("PlayerPosNo", &C::PlayerPosNo)
        .field("Animals", &C::Animals)
        .field("AnimalLungs", &C::AnimalLungs)
        .field("AnimalBrain", &C::AnimalBrain)
        .field("AnimalHeart", &C::AnimalHeart)
        .field("MainPlayer", &C::MainPlayer)
        .field("isInfrared", &C::isInfrared)
        .field("infraTime", &C::infraTime)
        .field("infra_btn", &C::infra_btn)
        .op("AssignedTarget_RandomPostion", &C::AssignedTarget_RandomPostion)
        .op("AssignedPlayer_RandomPostion", &C::AssignedPlayer_RandomPostion)
        .op("Target_Instantiater", &C::Target_Instantiater)
        .op("EnemyGenerator", &C::EnemyGenerator)
        .op("ActiveMainPlayer", &C::ActiveMainPlayerAt)
        .op("Infra_Active", &C::Infra_ActiveAt)
        .op("Infrared", &C::Infrared);
    // The instance reference uses addSingleton, whereas plain static values such as the bool
    // choices below use add.
    StaticsTable::global().addSingleton("LevelsContoller_GZ1.instance", &C::instance);
}

// Registers three controllers that work together: LevelsContoller_GZ1 reads the Level_Managerss
// instance, picks an element of its levels and takes the target count from the MissionController
// found there.
void registerSceneControllers() {
    ComponentRegistry::global()
        .add<Game_Controller_GZ1>("Game_Controller_GZ1")
        .field("InfraredBtn", &Game_Controller_GZ1::InfraredBtn);
    // These choices are class statics, not fields of a component, so they go into the statics
    // table and the class name in the key keeps them apart from other statics.
    StaticsTable::global().add("Game_Controller_GZ1.challenge", &Game_Controller_GZ1::challenge);
    StaticsTable::global().add("Game_Controller_GZ1.Forest", &Game_Controller_GZ1::Forest);
    StaticsTable::global().add("Game_Controller_GZ1.Desert", &Game_Controller_GZ1::Desert);
    StaticsTable::global().add("Game_Controller_GZ1.Snow", &Game_Controller_GZ1::Snow);
    StaticsTable::global().add("Game_Controller_GZ1.easy", &Game_Controller_GZ1::easy);
    StaticsTable::global().addSingleton("Game_Controller_GZ1.instance", &Game_Controller_GZ1::instance);

    // Both fields matter beyond this class, since levelObjectTargetCount uses index to pick an
    // element of levels.
    ComponentRegistry::global()
        .add<Level_Managerss>("Level_Managerss")
        .field("levels", &Level_Managerss::levels)
        .field("index", &Level_Managerss::index);
    StaticsTable::global().addSingleton("Level_Managerss.instance", &Level_Managerss::instance);

    using M = MissionController;
    // Many names repeat those of LevelsContoller_GZ1, but they are bound to MissionController's
    // own members, so a change to one list does not carry over to the other. "ActiveMainPlayer"
    // again maps to the method with the At suffix.
    ComponentRegistry::global()
        .add<M>("MissionController")
        .field("Targets_Root", &M::Targets_Root)
        .field("Player_Root", &M::Player_Root)
        .field("TargetsObject", &M::TargetsObject)
        .field("TargetCount", &M::TargetCount)
        .field("Total_TargetCount", &M::Total_TargetCount)
        .field("EnableObjects", &M::EnableObjects)
        .field("DisableObjects", &M::DisableObjects)
        .field("RandomPostions", &M::RandomPostions)
        .field("isallocated", &M::isallocated)
        .field("PlayerPostions", &M::PlayerPostions)
        .field("PlayerPosNo", &M::PlayerPosNo)
        .field("MainPlayer", &M::MainPlayer)
        .op("Target_Instantiater", &M::Target_Instantiater)
        .op("EnemyGenerator", &M::EnemyGenerator)
        .op("ActiveMainPlayer", &M::ActiveMainPlayerAt);
    StaticsTable::global().addSingleton("MissionController.instance", &M::instance);
}

// Timer and TypingText are separate kinds that share this helper, and neither registration depends
// on the other.
void registerTimerAndTyping() {
    // A value given to "time" lasts only until LevelsContoller_GZ1::Start overwrites it with the
    // level's limit.
    ComponentRegistry::global()
        .add<Timer>("Timer")
        .field("timerText", &Timer::timerText)
        .field("time", &Timer::time)
        .field("Timeup", &Timer::Timeup)
        .field("minutes", &Timer::minutes)
        .field("seconds", &Timer::seconds);
    // The static is called timemanager here, not instance as in the other controllers, and the key
    // follows the member's name.
    StaticsTable::global().addSingleton("Timer.timemanager", &Timer::timemanager);

    ComponentRegistry::global()
        .add<TypingText>("TypingText")
        .field("TimePause", &TypingText::TimePause)
        .field("DlgBar_Text", &TypingText::DlgBar_Text)
        .field("Complete_Text", &TypingText::Complete_Text)
        .field("CharText", &TypingText::CharText)
        .op("ShowDlgBar", &TypingText::ShowDlgBar)
        .op("typeText", &TypingText::typeText);
}

// Takes the builder by reference so that these fields and the operations of registerHudOps land on
// the same kind.
void registerHudFields(eng::KindBuilder<GamePlay_UI_Handler_GZ1>& hud) {
    using H = GamePlay_UI_Handler_GZ1;
    hud.field("UICanvas", &H::UICanvas)
        .field("ObjectivePanel", &H::ObjectivePanel)
        .field("successPanel", &H::successPanel)
        .field("failedPanel", &H::failedPanel)
        .field("pausedPanel", &H::pausedPanel)
        .field("loadingPanel", &H::loadingPanel)
        .field("GunsModel", &H::GunsModel)
        .field("GunsBolt", &H::GunsBolt)
        .field("DummyGuns", &H::DummyGuns)
        .field("hitText", &H::hitText)
        .field("ScoreText", &H::ScoreText)
        .field("HuntedAnimal", &H::HuntedAnimal)
        .field("Cash", &H::Cash)
        .field("kills", &H::kills)
        .field("story", &H::story)
        .field("GoodJobText", &H::GoodJobText)
        .field("GoodJobPanel", &H::GoodJobPanel)
        .field("loadingimage", &H::loadingimage)
        .field("BloodImage", &H::BloodImage)
        .field("loading", &H::loading)
        .field("i", &H::i);
}

// The operations include routines such as text_off, which returns eng::Routine, next to plain void
// methods such as HeadShotScore. ShowZoneScore is not listed, as it takes C++ references and is
// called from code.
void registerHudOps(eng::KindBuilder<GamePlay_UI_Handler_GZ1>& hud) {
    using H = GamePlay_UI_Handler_GZ1;
    hud.op("OnObjectiveOk", &H::OnObjectiveOk)
        .op("OnTapPause", &H::OnTapPause)
        .op("OnTapResume", &H::OnTapResume)
        .op("OnTapNext", &H::OnTapNext)
        .op("OnTapRestart", &H::OnTapRestart)
        .op("OnTapRestart_Success", &H::OnTapRestart_Success)
        .op("OnTapHome", &H::OnTapHome)
        .op("Complete_level", &H::Complete_level)
        .op("Level_Completed", &H::Level_Completed)
        .op("Level_Failed", &H::Level_Failed)
        .op("Lev_Fail_Text", &H::Lev_Fail_Text)
        .op("Lev_Fail_Wait", &H::Lev_Fail_Wait)
        .op("Lev_Com_Wait", &H::Lev_Com_Wait)
        .op("text_off", &H::text_off)
        .op("HeadShotScore", &H::HeadShotScore)
        .op("BodyShotScore", &H::BodyShotScore)
        .op("BrainShotScore", &H::BrainShotScore)
        .op("HeartShotScore", &H::HeartShotScore)
        .op("LungsShotScore", &H::LungsShotScore)
        .op("Button_Click", &H::Button_Click)
        .op("success_delay", &H::success_delay)
        .op("Loading_off", &H::Loading_off);
}

// The two panels register operations only. Restart and GoHome occur in both, and each pair is
// bound to the methods of its own class.
void registerMissionPanels() {
    ComponentRegistry::global()
        .add<MissionSuccessPanel>("MissionSuccessPanel")
        .op("NextButton", &MissionSuccessPanel::NextButton)
        .op("Restart", &MissionSuccessPanel::Restart)
        .op("GoHome", &MissionSuccessPanel::GoHome);
    ComponentRegistry::global()
        .add<MissionFailPanel>("MissionFailPanel")
        .op("Restart", &MissionFailPanel::Restart)
        .op("GoHome", &MissionFailPanel::GoHome);
}

// Fog is a static of RenderSettings, so it needs a statics entry and no component kind.
void registerKit() { StaticsTable::global().add("RenderSettings.fog", &RenderSettings::fog); }

}  // namespace

// The helpers only hand over names, member pointers and addresses of statics. They read no field
// values, so this can run before any component exists.
void registerHuntLevelKinds() {
    registerLevelsController();
    registerSceneControllers();
    registerTimerAndTyping();
    // The HUD kind is added once and its builder is kept in a local, because both helpers below
    // must extend that same kind. Calling add separately in each helper would try to register the
    // name twice.
    auto hud = ComponentRegistry::global().add<GamePlay_UI_Handler_GZ1>("GamePlay_UI_Handler_GZ1");
    registerHudFields(hud);
    registerHudOps(hud);
    StaticsTable::global().addSingleton("GamePlay_UI_Handler_GZ1.instance", &GamePlay_UI_Handler_GZ1::instance);
    registerMissionPanels();
    registerKit();
}

}  // namespace game
