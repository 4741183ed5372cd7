// The island holds the hunt levels and the missions side by side; which side wakes depends on
// the choice the menu made. The scene is loaded from content, as the island is, so that the
// switch acts in the same load batch as the sides it hides.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "MissionScene.h"
#include "engine/core/ComponentRegistry.h"
#include "game/menus/screens/Guns_Selection_GZ1.h"
#include "game/mission/MIslandMode.h"

namespace missiontest {
namespace {

// Counts its wake-ups: a side that is hidden before it wakes must never count one.
class WakeProbe : public eng::Component {
public:
    int awakes = 0;
    void Awake() override { ++awakes; }
};

const char* kIsland = R"({
  "objects": [
    { "name": "Mode", "components": [ { "kind": "MIslandMode", "fields": {
        "huntObjects": [ "Hunt" ], "missionObjects": [ "Mission" ] } } ] },
    { "name": "Hunt", "components": [ { "kind": "WakeProbe" } ] },
    { "name": "Mission", "components": [ { "kind": "WakeProbe" } ] }
  ]
})";

class IslandMode : public MissionStatics {
protected:
    IslandMode() { eng::ComponentRegistry::global().add<WakeProbe>("WakeProbe"); }

    static void loadIsland(eng::Engine& island) {
        const auto report = eng::loadSceneContent(island, nlohmann::json::parse(kIsland), "island-test");
        ASSERT_EQ(report.errors, 0) << testing::PrintToString(island.log().lines());
        island.tick(0.02);
    }
    // Inactive objects too (Engine::find sees active ones only).
    static eng::GameObject& object(eng::Engine& island, const char* name) {
        for (eng::GameObject* o : island.objects()) {
            if (o->name() == name) return *o;
        }
        throw std::runtime_error(std::string("no object ") + name);
    }
    static int awakes(eng::Engine& island, const char* name) {
        return object(island, name).getComponent<WakeProbe>()->awakes;
    }
};

TEST_F(IslandMode, OnlyTheChosenSideWakes) {
    struct Case {
        const char* name;
        bool missions;
        bool huntShown;
    };
    for (const Case& c : {Case{"hunt level (the default)", false, true}, Case{"mission", true, false}}) {
        SCOPED_TRACE(c.name);
        eng::Engine island;
        MIslandMode::missions = c.missions;
        loadIsland(island);
        EXPECT_EQ(object(island, "Hunt").activeSelf(), c.huntShown);
        EXPECT_EQ(awakes(island, "Hunt"), c.huntShown ? 1 : 0);
        EXPECT_EQ(object(island, "Mission").activeSelf(), !c.huntShown);
        EXPECT_EQ(awakes(island, "Mission"), c.huntShown ? 0 : 1);
        EXPECT_TRUE(island.log().contains(c.missions ? "the island plays a mission" : "the island plays a hunt level"));
    }
}

TEST_F(IslandMode, TheMenuChoosesMissionsAndForgetsTheChoiceOnItsNextVisit) {
    auto& menu = engine.createObject("Menu");
    menu.setActive(false);
    auto& mode = menu.addComponent<MIslandMode>();
    mode.forgetChoice = true;
    mode.ChooseMissions();
    EXPECT_TRUE(MIslandMode::missions);
    menu.setActive(true);  // the menu scene loads again: its switch wakes
    EXPECT_FALSE(MIslandMode::missions);
    mode.ChooseMissions();
    mode.ChooseHunts();
    EXPECT_FALSE(MIslandMode::missions);
}

TEST_F(IslandMode, AMissionHandsTheRigTheChosenRifle) {
    struct Case {
        int chosen;
        bool firstShown, secondShown;
    };
    // Rifle 7 does not exist: the rig keeps the models as they stand.
    for (const Case& c : {Case{1, false, true}, Case{0, true, false}, Case{7, true, true}}) {
        SCOPED_TRACE(c.chosen);
        eng::Engine island;
        auto& root = island.createObject("Mode");
        root.setActive(false);
        auto& mode = root.addComponent<MIslandMode>();
        auto& first = island.createObject("Hunter");
        auto& second = island.createObject("Marksman");
        mode.missionObjects = {&first, &second};
        mode.missionRifles = {&first, &second};
        Guns_Selection_GZ1::g_no = c.chosen;
        MIslandMode::missions = true;
        root.setActive(true);
        EXPECT_EQ(first.activeSelf(), c.firstShown);
        EXPECT_EQ(second.activeSelf(), c.secondShown);
        EXPECT_EQ(island.log().contains("rifle 7 is outside its 2 mission rifles"), c.chosen == 7);
    }
    Guns_Selection_GZ1::g_no = 0;
}

TEST_F(IslandMode, AnEmptyEntryIsNamedAndSkipped) {
    auto& root = engine.createObject("Mode");
    root.setActive(false);
    auto& mode = root.addComponent<MIslandMode>();
    auto& hunt = engine.createObject("Hunt");
    mode.huntObjects = {eng::Ref<eng::GameObject>{}, &hunt};
    MIslandMode::missions = true;
    root.setActive(true);
    EXPECT_FALSE(hunt.activeSelf());
    EXPECT_TRUE(logged("no huntObjects[0]; skipped"));
}

}  // namespace
}  // namespace missiontest
