#include <gtest/gtest.h>

#include "MissionScene.h"
#include "engine/physics/WaypointMover.h"
#include "game/mission/kit/DroneFlightController.h"
#include "game/mission/kit/WaterRenderer.h"

namespace missiontest {
namespace {

class MissionFlow : public MissionScene {};

TEST_F(MissionFlow, StartActivatesTheChosenMissionAndSetsItUp) {
    engine.tick(0.02);
    EXPECT_EQ(MGameController::Instance.get(), &controller());
    EXPECT_TRUE(shown("Missions/Mission0"));
    EXPECT_FALSE(shown("Missions/Mission1"));
    EXPECT_EQ(text("HUD/KillCount"), "0/3");

    const MGameManager& record = MGameManager::Instance();
    EXPECT_EQ(record.killedAnimalCount, 0);
    EXPECT_EQ(record.totalAnimalToKill, 3);
    EXPECT_EQ(record.reward, 1500);
    EXPECT_TRUE(shown("HUD/ObjectiveDialog"));
    EXPECT_TRUE(logged("Hunt three deer"));

    const auto& deer = mission(0).SpawnedAnimals();
    ASSERT_EQ(deer.size(), 3u);
    const char* paths[] = {"Paths/Path0", "Paths/Path1", "Paths/Path2"};
    for (std::size_t i = 0; i < deer.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(deer[i]);
        EXPECT_EQ(deer[i]->getComponent<eng::WaypointMover>()->path.get(), &at(paths[i]));
        EXPECT_EQ(deer[i]->transform().position(), glm::vec3(50, 0, 50));  // where the template stands
    }
    EXPECT_EQ(player().transform().position(), glm::vec3(1, 0, 2));
    EXPECT_NEAR(player().transform().eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_LT(glm::length(drone().transform().position() - glm::vec3(3, 0.5f, 4)), 1e-3f);  // resting there
    EXPECT_EQ(drone().getComponent<DroneFlightController>()->StartPosition(), glm::vec3(3, 0.5f, 4));
}

TEST_F(MissionFlow, TheLastKillShowsTheCompletionDialogThreeSecondsLater) {
    engine.tick(0.02);
    kill();
    kill();
    EXPECT_EQ(text("HUD/KillCount"), "2/3");
    kill();
    EXPECT_EQ(text("HUD/KillCount"), "3/3");
    run(2.9);
    EXPECT_FALSE(shown("HUD/CompleteDialog"));
    EXPECT_TRUE(shown("Missions/Mission0"));
    run(0.12);
    EXPECT_TRUE(shown("HUD/CompleteDialog"));
    EXPECT_FALSE(shown("Missions/Mission0"));
    engine.tick(0.02);
    for (const auto& deer : mission(0).SpawnedAnimals()) EXPECT_FALSE(deer);
}

TEST_F(MissionFlow, AKillPastTheTargetBringsNoSecondDialog) {
    MGameManager::Instance().MissionNumber = 1;  // three deer on the paths, two to kill
    engine.tick(0.02);
    kill();
    kill();
    run(1.0);
    kill();  // the last deer, while the dialog is on its way
    run(2.1);
    EXPECT_TRUE(shown("HUD/CompleteDialog"));
    // The player presses Next at once: the following mission must stay up.
    at("HUD/CompleteDialog").setActive(false);
    MGameManager::Instance().MissionNumber = 0;
    controller().ActivateMission();
    run(2.0);
    EXPECT_TRUE(shown("Missions/Mission0"));
    EXPECT_FALSE(shown("HUD/CompleteDialog"));
    EXPECT_EQ(text("HUD/KillCount"), "0/3");
    EXPECT_EQ(engine.log().count("the mission is already complete"), 1u);
}

TEST_F(MissionFlow, TheCompletionDelayStretchesWithTheTimeScale) {
    engine.tick(0.02);
    for (int i = 0; i < 3; ++i) kill();
    engine.time().setTimeScale(0.5f);
    run(5.9);
    EXPECT_FALSE(shown("HUD/CompleteDialog"));
    run(0.2);
    EXPECT_TRUE(shown("HUD/CompleteDialog"));
}

TEST_F(MissionFlow, NextActivatesTheAdvancedMissionWithoutReloading) {
    engine.tick(0.02);
    for (int i = 0; i < 3; ++i) kill();
    run(3.1);
    MGameManager::Instance().MissionNumber = 1;  // the completion dialog's Next
    controller().ActivateMission();
    EXPECT_TRUE(shown("Missions/Mission1"));
    EXPECT_EQ(text("HUD/KillCount"), "0/2");
    EXPECT_EQ(MGameManager::Instance().reward, 800);
    EXPECT_EQ(player().transform().position(), glm::vec3(-5, 0, -5));
    // No drone spawn point in this mission: the drone stays where it was put before.
    EXPECT_LT(glm::length(drone().transform().position() - glm::vec3(3, 0.5f, 4)), 1e-3f);
    EXPECT_EQ(engine.log().count("no droneSpawnPoint; skipped"), 1u);
}

TEST_F(MissionFlow, AnimalsWithoutAPathAreNotSpawned) {
    MGameManager::Instance().MissionNumber = 1;
    engine.tick(0.02);
    EXPECT_EQ(mission(1).SpawnedAnimals().size(), 2u);
    EXPECT_EQ(engine.log().count("3 animals but 2 paths"), 1u);
}

TEST_F(MissionFlow, AMissionNumberOutsideTheListActivatesAndDeactivatesNothing) {
    for (int number : {2, -1}) {
        SCOPED_TRACE(number);
        MGameManager::Instance().MissionNumber = number;
        controller().ActivateMission();
        controller().ActivateMissionCompleteDialog();
        EXPECT_FALSE(shown("Missions/Mission0"));
        EXPECT_FALSE(shown("Missions/Mission1"));
        EXPECT_TRUE(logged("mission " + std::to_string(number) + " is outside its 2 missions"));
    }
    EXPECT_TRUE(shown("HUD/CompleteDialog"));
}

TEST_F(MissionFlow, ReactivationSkipsAnimalsAlreadyRemoved) {
    engine.tick(0.02);
    engine.destroy(*mission(0).SpawnedAnimals()[1]);  // killed and cleared away
    engine.tick(0.02);
    at("Missions/Mission0").setActive(false);
    engine.tick(0.02);
    at("Missions/Mission0").setActive(true);
    engine.tick(0.02);
    EXPECT_EQ(mission(0).SpawnedAnimals().size(), 6u);
    EXPECT_EQ(livingSpawned(0), 3);
}

class Subscriber : public eng::Component {
public:
    int calls = 0;
};

TEST_F(MissionFlow, FailureRaisesPlayerDeadAndShowsTheFailureDialog) {
    engine.tick(0.02);
    auto& wolf = engine.createObject("Wolf").addComponent<Subscriber>();
    auto& gone = engine.createObject("Gone").addComponent<Subscriber>();
    int goneCalls = 0;
    MGameController::playerDead.add(wolf, [&wolf] { ++wolf.calls; });
    MGameController::playerDead.add(gone, [&goneCalls] { ++goneCalls; });
    engine.destroyImmediate(gone.gameObject());
    engine.time().setTimeScale(0.7f);

    controller().MissionFailed();
    EXPECT_EQ(wolf.calls, 1);
    EXPECT_EQ(goneCalls, 0);
    EXPECT_TRUE(shown("HUD/FailedDialog"));
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 0.7f);
}

TEST_F(MissionFlow, LeavingTheSceneMidMissionTearsItDownCleanly) {
    engine.tick(0.02);
    auto& wolf = engine.createObject("Wolf").addComponent<Subscriber>();
    MGameController::playerDead.add(wolf, [&wolf] { ++wolf.calls; });
    for (int i = 0; i < 3; ++i) kill();  // the completion dialog on its way
    controller().ActivateDrone();        // the player rides the seat of a drone that goes too
    engine.scenes().add("DinoMainMenu", [](eng::Engine& e) { e.createObject("Menu"); });
    engine.scenes().load("DinoMainMenu");
    engine.runFrames(200, 0.02);  // past any delayed call the mission had left
    EXPECT_NE(engine.find("Menu"), nullptr);
    EXPECT_FALSE(MGameController::Instance);
    EXPECT_FALSE(MGameController::playerDead.hasSubscribers());
    EXPECT_EQ(engine.log().count("error:"), 0u) << testing::PrintToString(engine.log().lines());
}

// Dying in the 3 s completion delay showed the failure dialog and then the completion dialog on
// top, which still paid and unlocked; a last kill after the death completed the failed mission.
TEST_F(MissionFlow, EachMissionHasOneOutcome) {
    engine.tick(0.02);
    for (int i = 0; i < 3; ++i) kill();
    run(1.0);
    controller().MissionFailed();  // bitten to death while the completion is on its way
    EXPECT_FALSE(shown("HUD/FailedDialog"));
    run(2.1);
    EXPECT_TRUE(shown("HUD/CompleteDialog"));
    controller().MissionFailed();  // a late bite behind the completion dialog
    EXPECT_FALSE(shown("HUD/FailedDialog"));

    // Next: the following mission starts with no outcome; this time the player dies first.
    at("HUD/CompleteDialog").setActive(false);
    MGameManager::Instance().MissionNumber = 1;
    controller().ActivateMission();
    kill();
    controller().MissionFailed();
    EXPECT_TRUE(shown("HUD/FailedDialog"));
    kill();  // a bullet still in flight takes the last deer
    run(3.5);
    EXPECT_FALSE(shown("HUD/CompleteDialog"));
    EXPECT_TRUE(shown("Missions/Mission1")) << "nothing closes the failed mission";
    controller().MissionFailed();  // further bites repeat the failure
    EXPECT_TRUE(shown("HUD/FailedDialog"));
}

// A mission left with one animal to go left "1 to go" in the record, and the next locked shot
// anywhere (a hunt level too) took the mission's last-kill camera.
TEST_F(MissionFlow, ALeftMissionLeavesNoKillsInTheRecord) {
    engine.tick(0.02);
    kill();
    kill();
    MGameManager& record = MGameManager::Instance();
    ASSERT_EQ(record.totalAnimalToKill - record.killedAnimalCount, 1);
    engine.scenes().add("DinoMainMenu", [](eng::Engine& e) { e.createObject("Menu"); });
    engine.scenes().load("DinoMainMenu");
    engine.tick(0.02);
    EXPECT_EQ(record.killedAnimalCount, 0);
    EXPECT_EQ(record.totalAnimalToKill, 0);
    EXPECT_EQ(record.reward, 1500) << "the reward is the completion dialog's";
}

TEST_F(MissionFlow, TheWaterFollowsTheCameraInUse) {
    auto& water = *at("Water").getComponent<WaterRenderer>();
    controller().ChangeWaterFollowCam();
    EXPECT_EQ(water.renderCamera.get(), at("FollowCamera").getComponent<eng::Camera>());
    controller().ChangeWaterMainCamera();
    EXPECT_EQ(water.renderCamera.get(), at("MainCamera").getComponent<eng::Camera>());
}

TEST_F(MissionFlow, TheRecordAndTheControllerAreInTheStaticsTable) {
    engine.tick(0.02);
    MGameManager::Instance().MissionNumber = 4;
    auto& statics = eng::StaticsTable::global();
    EXPECT_EQ(statics.find("MGameManager.MissionNumber")->get(), 4);
    EXPECT_EQ(statics.find("MGameManager.MissionMode")->get(), "Career");
    EXPECT_EQ(statics.find("MGameController.Instance")->get(), "GameController");
    EXPECT_TRUE(statics.set("MGameManager.reward", 250).empty());
    EXPECT_EQ(MGameManager::Instance().reward, 250);
    engine.destroyImmediate(at("GameController"));
    EXPECT_TRUE(statics.find("MGameController.Instance")->get().is_null());
}

}  // namespace
}  // namespace missiontest
