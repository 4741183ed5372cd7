// `sniper check-content` on small content folders: clean content passes, each kind of fault
// is one line naming the scene and the place, and the exit code says which.
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/app/SniperProgram.h"

namespace {

// Fixture that builds a content folder under the test's directory and runs the program's check on
// it. A test writes its files first and then calls check(), which returns the exit code and the
// output; files stay between calls, so a second write of the same name replaces the first.
struct CheckContentCli : testing_support::SniperProgram {
    std::filesystem::path content = dir / "content";

    // Makes the parent folders first, since opening a stream does not create them. The stream is a
    // temporary, so the file is flushed and closed when the statement ends, before the program
    // reads it.
    void write(const std::string& name, const std::string& text) {
        const auto path = content / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    testing_support::Result check() { return sniper({"check-content", "--content", content.string()}); }
};

// A clean scene: the button's target is a path from the root object down, and the Image on
// Canvas/Bar takes SetFillAmount. The broken scene further down keeps this shape and changes the
// operation.
constexpr const char* kMenu = R"({"objects": [
  {"name": "Canvas", "children": [
    {"name": "Bar", "components": [{"kind": "RectTransform"}, {"kind": "Image"}]},
    {"name": "Play", "components": [{"kind": "RectTransform"}, {"kind": "Image"},
      {"kind": "Button", "fields": {"onClick": [{"target": "Canvas/Bar", "op": "SetFillAmount", "arg": 0.5}]}}]}]}]})";

}  // namespace

// Runs the check twice on one folder, first with a single clean scene, then with a clean, a broken
// and a missing one, to show that one bad scene does not stop the others from being checked.
TEST_F(CheckContentCli, CleanContentPassesAndEveryFaultIsOneLine) {
    write("scenes.json", R"({"scenes": [{"name": "Menu", "file": "scenes/menu.json"}]})");
    write("scenes/menu.json", kMenu);
    auto r = check();
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("checked 1 scene: 0 problems"), std::string::npos) << r.out;

    // Only the manifest is replaced; scenes/menu.json is still there from the first half and stays
    // clean. Nothing writes scenes/gone.json.
    write("scenes.json", R"({"scenes": [{"name": "Menu", "file": "scenes/menu.json"},
                                         {"name": "Broken", "file": "scenes/broken.json"},
                                         {"name": "Gone", "file": "scenes/gone.json"}]})");
    // Holds two faults of different kinds: a misspelled key on an object, and a button operation
    // that its target does not take.
    write("scenes/broken.json", R"({"objects": [
      {"name": "Odd", "postion": [0, 0, 0]},
      {"name": "Canvas", "children": [
        {"name": "Bar", "components": [{"kind": "RectTransform"}, {"kind": "Image"}]},
        {"name": "Quit", "components": [{"kind": "RectTransform"}, {"kind": "Image"},
          {"kind": "Button", "fields": {"onClick": [{"target": "Canvas/Bar", "op": "Explode"}]}}]}]}]})");
    r = check();
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_NE(r.out.find("Odd: unknown key 'postion'"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("scenes/broken.json: Canvas/Quit:Button: no component of 'Canvas/Bar' takes 'Explode'"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("no file"), std::string::npos) << r.out;
    // Two problems from broken.json and one for the missing file make 3. The missing scene adds a
    // problem but is not counted as checked, hence 2 scenes out of 3.
    EXPECT_NE(r.out.find("checked 2 scenes: 3 problems"), std::string::npos) << r.out;
}

// Writes nothing before the check, so the manifest is the first thing that cannot be read.
TEST_F(CheckContentCli, AMissingManifestIsAProblem) {
    const auto r = check();
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.out.find("scenes.json: cannot be read"), std::string::npos) << r.out;
}

// ---- the game's rules ---------------------------------------------------------------------------

namespace {

using nlohmann::json;

// Builds a component as scene files hold it, its settings under "fields". Edits made through
// componentOf rely on that key being there.
json component(const std::string& kind, json fields) { return {{"kind", kind}, {"fields", std::move(fields)}}; }

// The children key is written even when empty, so later code can index or erase in it. The active
// key appears only when it is false.
json objectNamed(const std::string& name, json children = json::array(), bool active = true) {
    json o = {{"name", name}, {"children", std::move(children)}};
    if (!active) o["active"] = false;
    return o;
}

// A hunt island as small as the rules allow: four spawn points, one animal template per level,
// every level spawning one animal, and the HUD counting to one.
json huntScene() {
    // Four points is the limit that the crowding cases exceed with 5 animals.
    json points = json::array();
    for (int i = 0; i < 4; ++i) points.push_back(objectNamed("Point" + std::to_string(i)));
    json animals = json::array();
    // Templates A0 to A12. MissingTemplate erases the last, index 12, and expects level 12 to be
    // the one reported.
    for (int i = 0; i < 13; ++i) animals.push_back(objectNamed("A" + std::to_string(i)));
    json levels = json::array();
    json levelPaths = json::array();
    // Levels 15 to 59 have objects of their own, 45 in all, so level n is child n - 15 of
    // "Levels": child 5 is Level 20 and child 15 is Level 30.
    for (int level = 15; level < 60; ++level) {
        json o = objectNamed("Level " + std::to_string(level), json::array(), false);
        // The three counts belong together: one template, one TargetCount entry for it, and a
        // total equal to the sum of the entries. The level's entry in the kills table has to match
        // as well.
        o["components"] = {component("MissionController", {{"Targets_Root", "Targets"},
                                                           {"TargetsObject", {"Animals/A0"}},
                                                           {"TargetCount", {1}},
                                                           {"Total_TargetCount", 1}})};
        levels.push_back(o);
        levelPaths.push_back("Levels/Level " + std::to_string(level));
    }
    json controller = objectNamed("GameController");
    // Tables indexed by level need 60 entries, 0 to 59. The controller's TargetCount has only 15,
    // for levels 0 to 14; from 15 on the count comes from the level's own MissionController.
    controller["components"] = {
        component("GamePlay_UI_Handler_GZ1", {{"kills", std::vector<int>(60, 1)}}),
        component("LevelsContoller_GZ1", {{"Targets_Root", "Targets"},
                                          {"TargetsObject", "Animals"},
                                          {"TimeCount", std::vector<int>(60, 120)},
                                          {"TargetCount", std::vector<int>(15, 1)},
                                          {"DummyMaterials", std::vector<std::string>(60, "thermal")},
                                          {"StandredMaterial", std::vector<std::string>(60, "stag")}}),
        component("Level_Managerss", {{"levels", levelPaths}})};
    // The order matters to the cases: MissingTemplate reaches the templates as objects[2]. New
    // root objects belong at the end.
    return {{"objects",
             {controller, objectNamed("Targets", points), objectNamed("Animals", animals, false),
              objectNamed("Levels", levels)}}};
}

// A mission scene: one mission whose wolf walks a path of two points.
json missionScene() {
    json controller = objectNamed("Missions Controller");
    controller["components"] = {component("MGameController", {{"missions", {"Missions/M0"}}})};
    json mission = objectNamed("M0", json::array(), false);
    // One animal, one path and one kill agree with each other; each mission case about counts
    // upsets just one of them.
    mission["components"] = {
        component("MMissionController", {{"animals", {"Wolf"}}, {"paths", {"Paths/P0"}}, {"animalsToKill", 1}})};
    return {{"objects",
             {objectNamed("Wolf", json::array(), false),
              objectNamed("Paths", {objectNamed("P0", {objectNamed("Point0"), objectNamed("Point1")})}),
              objectNamed("Missions", {mission}), controller}}};
}

// Gives the component's fields by reference, so a case edits the scene in place. It looks at root
// objects only; levels and missions lie deeper and are reached with child(). A wrong name throws,
// so a mistyped case fails instead of testing an unbroken scene. Appending to the scene's objects
// can move them in memory, so a reference must not be used after that.
json& componentOf(json& scene, const std::string& object, const std::string& kind) {
    for (auto& o : scene["objects"]) {
        if (o["name"] != object) continue;
        for (auto& c : o["components"]) {
            if (c["kind"] == kind) return c["fields"];
        }
    }
    throw std::runtime_error("no " + kind + " on " + object);
}
// Gives one direct child of a root object by reference. A missing root throws, but the index is
// not checked: it has to exist, since the non-const operator[] of the json library fills an array
// with nulls up to the index asked for.
json& child(json& scene, const std::string& root, std::size_t index) {
    for (auto& o : scene["objects"]) {
        if (o["name"] == root) return o["children"][index];
    }
    throw std::runtime_error("no " + root);
}

// One fault and the line it must produce. breakIt is a plain function pointer, so its lambda
// cannot capture anything. The name becomes part of the test's name, so it has to be unique and
// made of letters, digits or underscores.
struct RuleCase {
    const char* name;
    bool hunt;                     // the hunt scene, else the mission scene
    void (*breakIt)(json& scene);  // the fault
    const char* line;              // the line it reports, after the scene's file
};

// Adds to the content fixture a parameter, one RuleCase per run, and a way to check both scenes
// together. The plain TEST_F on this fixture has no parameter and must not call GetParam().
class GameRules : public CheckContentCli, public testing::WithParamInterface<RuleCase> {
protected:
    // Both scenes are listed and checked in every run, so the problem count covers the sound scene
    // as well as the broken one.
    testing_support::Result checkScenes(const json& hunt, const json& missions) {
        write("scenes.json", R"({"scenes": [{"name": "Island", "file": "scenes/hunt.json"},
                                             {"name": "Missions", "file": "scenes/missions.json"}]})");
        write("scenes/hunt.json", hunt.dump());
        write("scenes/missions.json", missions.dump());
        return check();
    }
};

}  // namespace

// The baseline for the cases below: each starts from these two scenes and expects exactly one
// problem, so a problem already present here would throw off their counts too.
TEST_F(GameRules, TheSmallestCleanIslandAndMissionPass) {
    const auto r = checkScenes(huntScene(), missionScene());
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("checked 2 scenes: 0 problems"), std::string::npos) << r.out;
}

// Breaks one of two freshly built scenes and expects that fault alone. The count of 1 matters as
// much as the line: a case whose edit also upsets a second rule has to adjust the related values
// until only its own fault is left.
TEST_P(GameRules, EachFaultIsOneLineNamingFileObjectAndWhat) {
    const RuleCase& c = GetParam();
    json hunt = huntScene();
    json missions = missionScene();
    // Both branches are lvalues of the same type, so the choice is a reference and the edit lands
    // in the local scene, not in a copy.
    c.breakIt(c.hunt ? hunt : missions);
    const auto r = checkScenes(hunt, missions);
    EXPECT_EQ(r.exitCode, 1) << r.out;
    // The line break at the end pins the end of the message, so a report that goes on with more
    // words does not match.
    const std::string line = std::string(c.hunt ? "scenes/hunt.json: " : "scenes/missions.json: ") + c.line + "\n";
    EXPECT_NE(r.out.find(line), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("checked 2 scenes: 1 problem\n"), std::string::npos) << r.out;
}

// One entry per rule, in the order name, scene, fault and expected line. Where an edit touches
// several values, the extra ones keep the other rules satisfied.
INSTANTIATE_TEST_SUITE_P(
    Faults, GameRules,
    testing::Values(
        RuleCase{"ShortTimeTable", true,
                 [](json& s) {
                     // 58 entries serve levels 0 to 57, so the report names a range, 58-59.
                     componentOf(s, "GameController", "LevelsContoller_GZ1")["TimeCount"] = std::vector<int>(58, 120);
                 },
                 "GameController:LevelsContoller_GZ1: TimeCount has 58 entries: no entry for levels 58-59"},
        RuleCase{"ShortKillTable", true,
                 [](json& s) {
                     // One entry short leaves out a single level, which the report words as "level
                     // 59" rather than as a range.
                     componentOf(s, "GameController", "GamePlay_UI_Handler_GZ1")["kills"] = std::vector<int>(59, 1);
                 },
                 "GameController:GamePlay_UI_Handler_GZ1: kills has 59 entries: no entry for level 59"},
        RuleCase{"MissingTemplate", true, [](json& s) { s["objects"][2]["children"].erase(12); },
                 "GameController:LevelsContoller_GZ1: level 12: TargetsObject 'Animals' has no child 12 (its animal "
                 "template)"},
        RuleCase{"MoreAnimalsThanSpawnPoints", true,
                 [](json& s) {
                     // Level 7 now spawns 5 animals on 4 points. Its kills entry goes to 5 too;
                     // left at 1 it would be reported as a second problem, kills not matching the
                     // spawn count.
                     componentOf(s, "GameController", "LevelsContoller_GZ1")["TargetCount"][7] = 5;
                     componentOf(s, "GameController", "GamePlay_UI_Handler_GZ1")["kills"][7] = 5;
                 },
                 "GameController:LevelsContoller_GZ1: level 7: 5 animals but 4 spawn points"},
        RuleCase{"KillTargetOffTheSpawnCount", true,
                 [](json& s) { componentOf(s, "GameController", "GamePlay_UI_Handler_GZ1")["kills"][16] = 2; },
                 "GameController:GamePlay_UI_Handler_GZ1: level 16: kills is 2 but the level spawns 1"},
        RuleCase{"TooFewLevelObjects", true,
                 [](json& s) { componentOf(s, "GameController", "Level_Managerss")["levels"].erase(44); },
                 "GameController:Level_Managerss: levels has 44 entries: no entry for level 59"},
        RuleCase{"LevelObjectWithoutItsSpawner", true, [](json& s) { child(s, "Levels", 15).erase("components"); },
                 "GameController:Level_Managerss: level 30: 'Levels/Level 30' has no MissionController"},
        RuleCase{"LevelObjectCrowded", true,
                 [](json& s) {
                     // Child 5 is Level 20. The count, the total and kills[20] rise to 5 together,
                     // so the sums still agree and only the lack of a fifth spawn point is at
                     // fault.
                     auto& f = child(s, "Levels", 5)["components"][0]["fields"];
                     f["TargetCount"] = {5};
                     f["Total_TargetCount"] = 5;
                     componentOf(s, "GameController", "GamePlay_UI_Handler_GZ1")["kills"][20] = 5;
                 },
                 "Levels/Level 20:MissionController: level 20: 5 animals but 4 spawn points"},
        RuleCase{"LevelObjectTotalOffItsCounts", true,
                 [](json& s) {
                     // The added count is 0, so the sum stays 1 and matches the total. Only the
                     // number of entries, 2 for one template, is wrong.
                     child(s, "Levels", 0)["components"][0]["fields"]["TargetCount"] = {1, 0};
                 },
                 "Levels/Level 15:MissionController: level 15: 2 TargetCount entries for 1 template"},
        RuleCase{"LevelObjectTotalOffItsSum", true,
                 [](json& s) { child(s, "Levels", 3)["components"][0]["fields"]["Total_TargetCount"] = 2; },
                 "Levels/Level 18:MissionController: level 18: Total_TargetCount is 2 but TargetCount adds up to 1"},
        RuleCase{"ManagerIndexOutsideItsLevels", true,
                 [](json& s) { componentOf(s, "GameController", "Level_Managerss")["index"] = 45; },
                 "GameController:Level_Managerss: index 45 lies outside its 45 levels"},
        // A start behind a wall from a spawn point farther than the rig sprints in the level's
        // 120 s (10 m/s); the same point in sight, or a level with time enough, passes.
        RuleCase{"SpawnPointOutOfSightAndReach", true,
                 [](json& s) {
                     // huntScene sets no Player_Root; this case names one and adds the start below
                     // it, which gives the distance something to be measured from.
                     componentOf(s, "GameController", "LevelsContoller_GZ1")["Player_Root"] = "Players";
                     json start = objectNamed("Start");
                     start["position"] = {0, 0, 0};
                     json far = objectNamed("Far");
                     // 10 m/s for 120 s reaches 1200 m, so 1500 m is out of reach.
                     far["position"] = {0, 0, 1500};
                     json wall = objectNamed("Wall");
                     // Stands across the straight line from the start at z = 0 to the point at z =
                     // 1500. Without it the point would be in sight and the distance alone would
                     // pass.
                     wall["position"] = {0, 1, 20};
                     wall["components"] = {component("BoxCollider", {{"size", {50, 10, 1}}})};
                     json rig = objectNamed("Rig");
                     rig["components"] = {component("FPSInputController", json::object())};
                     // Replaces Point0 instead of adding a point, which keeps the number of spawn
                     // points at four. Every level has 120 s, yet one line is expected, for level
                     // 0.
                     child(s, "Targets", 0) = far;
                     // The new root objects are appended last, once the references from
                     // componentOf and child are no longer used.
                     s["objects"].push_back(objectNamed("Players", {start}));
                     s["objects"].push_back(wall);
                     s["objects"].push_back(rig);
                 },
                 "GameController:LevelsContoller_GZ1: level 0: spawn point 'Targets/Far' is out of sight of the "
                 "start 'Players/Start' and 1500 m from it, farther than the rig walks in 120 s"},
        RuleCase{"MissionWithFewerPathsThanAnimals", false,
                 [](json& s) {
                     // The same wolf listed twice counts as two animals against one path.
                     // animalsToKill stays 1, which two animals still satisfy, so no second
                     // problem appears.
                     child(s, "Missions", 0)["components"][0]["fields"]["animals"] = {"Wolf", "Wolf"};
                 },
                 "Missions/M0:MMissionController: 2 animals but 1 path"},
        RuleCase{"MissionPathWithoutPoints", false, [](json& s) { child(s, "Paths", 0)["children"] = json::array(); },
                 "Missions/M0:MMissionController: paths[0] 'Paths/P0' has no points"},
        RuleCase{"MissionAsksForMoreKillsThanAnimals", false,
                 [](json& s) { child(s, "Missions", 0)["components"][0]["fields"]["animalsToKill"] = 2; },
                 "Missions/M0:MMissionController: animalsToKill is 2 but the mission has 1 animal"},
        RuleCase{"MissionListEntryWithoutAMission", false,
                 [](json& s) { componentOf(s, "Missions Controller", "MGameController")["missions"] = {"Paths"}; },
                 "Missions Controller:MGameController: missions[0] 'Paths' has no MMissionController"}),
    [](const testing::TestParamInfo<RuleCase>& p) { return std::string(p.param.name); });
