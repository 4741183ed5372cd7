// A mission played end to end through `sniper run`: the scene scenario/mission.json with the
// script scenario/play.txt, read back from the run's JSON lines as a player would see it.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/app/SniperProgram.h"

namespace {

// The scenario directory, set by the build as a macro; the scene and the script are both found
// under it.
const std::string kScenario = SNIPER_MISSION_SCENARIO;

// The run's output, parsed once and then searched by time, path or text. The lookups throw when
// nothing matches, so a missing dump or object fails the test with its name instead of comparing
// against an empty value.
struct Played {
    std::vector<nlohmann::json> lines;  // one object per output line
    std::vector<std::string> log;

    // The dump written at script time `t`.
    const nlohmann::json& dumpAt(double t) const {
        // The margin is one frame at 50 frames a second, since a dump carries the time of the
        // frame that wrote it. The first match wins, so dumps must lie further apart than that.
        for (const auto& line : lines) {
            if (line.contains("dump") && std::abs(line.at("t").get<double>() - t) < 0.02) return line.at("dump");
        }
        throw std::runtime_error("no dump at " + std::to_string(t));
    }
    // The whole path has to match, so an object that has moved to another parent is not found
    // under its old path.
    static nlohmann::json object(const nlohmann::json& dump, const std::string& path) {
        for (const auto& o : dump.at("objects")) {
            if (o.at("path") == path) return o;
        }
        throw std::runtime_error("no object " + path);
    }
    // Reads the first component of the kind, which is enough for kinds the scene holds once.
    static nlohmann::json fields(const nlohmann::json& dump, const std::string& kind) {
        return dump.at("components").at(kind).at(0).at("fields");
    }
    bool logged(const std::string& fragment) const {
        for (const auto& l : log) {
            if (l.find(fragment) != std::string::npos) return true;
        }
        return false;
    }
};

class MissionScenario : public testing_support::SniperProgram {
protected:
    // Runs the program for 5.2 s of game time, just past the last dump the test reads at 5.1 s.
    Played play() {
        const auto result = sniper({"run", kScenario + "/mission.json", "--store", store.string(), "--input",
                                    kScenario + "/play.txt", "--fps", "50", "--seconds", "5.2", "--jsonl"});
        // A fatal assertion cannot be used in a function that returns a value, so a bad exit is
        // recorded and parsing goes on. The output is cut to 2000 characters to keep the message
        // readable.
        EXPECT_EQ(result.exitCode, 0) << result.err << result.out.substr(0, 2000);
        Played run;
        std::istringstream in(result.out);
        for (std::string line; std::getline(in, line);) {
            // Each line must be a JSON object of its own; a stray line of plain text makes the
            // parser throw and fails the test. Log lines are kept in both lists.
            run.lines.push_back(nlohmann::json::parse(line));
            if (run.lines.back().contains("log")) run.log.push_back(run.lines.back().at("log").get<std::string>());
        }
        return run;
    }
};

TEST_F(MissionScenario, AMissionFromItsObjectiveToTheCompletionDialogAndADroneRide) {
    const Played run = play();

    const auto& start = run.dumpAt(0.1);
    EXPECT_EQ(Played::object(start, "HUD/KillCount").at("text"), "0/3");
    EXPECT_EQ(Played::object(start, "Missions/Mission0").at("active"), true);
    // Typing shows its first character at once, and 0.1 s in that is still the only one.
    EXPECT_EQ(Played::object(start, "HUD/ObjectiveDialog/Line").at("text"), "H");
    EXPECT_EQ(start.at("statics").at("MGameManager.reward"), 1500);
    EXPECT_TRUE(run.logged("Hunt three deer"));

    const auto& bitten = run.dumpAt(0.6);
    // One hit of 50 out of 100 leaves the bar half full.
    EXPECT_EQ(Played::fields(bitten, "MPlayerHealth").at("playerHealth"), 50.0);
    EXPECT_EQ(Played::object(bitten, "HUD/BloodImage").at("active"), false);  // no bite from an animal here
    EXPECT_EQ(Played::object(bitten, "HUD/HealthBar").at("fill"), 0.5);

    // The dumps at 3.9 s and 4.1 s bracket the three second wait between the last kill and the
    // dialog.
    const auto& waiting = run.dumpAt(3.9);  // the last kill at 1 s: the dialog comes at 4 s
    EXPECT_EQ(Played::object(waiting, "HUD/KillCount").at("text"), "3/3");
    EXPECT_EQ(Played::object(waiting, "HUD/CompleteDialog").at("active"), false);
    EXPECT_EQ(Played::object(waiting, "HUD/ObjectiveDialog/Line").at("text"), "Hunt three deer");

    const auto& done = run.dumpAt(4.1);
    EXPECT_EQ(Played::object(done, "HUD/CompleteDialog").at("active"), true);
    EXPECT_EQ(Played::object(done, "Missions/Mission0").at("active"), false);
    // Searching whole paths also catches anything left beneath a deer, not just the animals
    // themselves.
    for (const auto& o : done.at("objects")) {
        const std::string path = o.at("path").get<std::string>();
        EXPECT_EQ(path.find("Deer"), std::string::npos) << path;  // the mission's animals are gone
    }

    const auto& flying = run.dumpAt(4.6);
    EXPECT_EQ(flying.at("timeScale"), 1.0);
    EXPECT_EQ(Played::fields(flying, "TimeManager").at("isDriving"), true);
    // During the ride the player hangs under the drone's seat, switched off, hence the longer
    // path.
    EXPECT_EQ(Played::object(flying, "Drone/Seat/Player").at("active"), false);
    EXPECT_EQ(Played::object(flying, "HUD/DronePanel").at("active"), true);
    EXPECT_EQ(Played::object(flying, "HUD/EjectButton").at("active"), true);
    EXPECT_TRUE(run.logged("Drone Active"));

    const auto& landed = run.dumpAt(5.1);
    // Finding the player at the plain path shows that it has left the seat as well as being active
    // again.
    EXPECT_EQ(Played::object(landed, "Player").at("active"), true);
    EXPECT_EQ(Played::object(landed, "HUD/DriveButton").at("active"), true);
    EXPECT_EQ(Played::object(landed, "HUD/EjectButton").at("active"), false);
    EXPECT_TRUE(run.logged("Drone DeActive"));
    // Covers the log of the whole run, so an error at any moment of the mission or the ride fails
    // here.
    EXPECT_FALSE(run.logged("error:"));  // the scene is wired completely
}

}  // namespace
