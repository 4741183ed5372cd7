// Hunt levels end to end: `sniper run` plays scripts against the small island of
// scenes/DinoIsland.json (four spawn points, four animal templates, the HUD with its panels)
// and the dumps show what the player sees.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tests/app/SniperProgram.h"

namespace {

// The directory comes from the HUNT_TEST_SCENES macro. Converting it to std::string first makes
// the + a string concatenation, which two literals would not allow.
const std::string kIsland = std::string(HUNT_TEST_SCENES) + "/DinoIsland.json";

// One finished run, split up by play(). The lookups throw with the time or path they missed, so a
// wrong name ends the test with a message instead of a null value.
struct Played {
    testing_support::Result result;
    std::vector<nlohmann::json> dumps;
    std::string log;  // every log line, one per line

    // Returns the first dump taken at or after t, less 1e-6 for rounding, and so relies on the
    // dumps being in time order. A time with no dump of its own yields the next later one; only a
    // time past the last dump throws. The reference points into dumps and lives as long as this
    // Played.
    const nlohmann::json& dumpAt(double t) const {
        for (const auto& d : dumps) {
            if (d.at("t").get<double>() >= t - 1e-6) return d;
        }
        throw std::runtime_error("no dump at " + std::to_string(t));
    }
    static const nlohmann::json& object(const nlohmann::json& dump, const std::string& path) {
        for (const auto& o : dump.at("objects")) {
            if (o.at("path") == path) return o;
        }
        throw std::runtime_error("no object " + path);
    }
    // An unlisted path throws in object(), so an EXPECT_FALSE on a misspelled path cannot pass by
    // accident.
    static bool shown(const nlohmann::json& dump, const std::string& path) {
        return object(dump, path).at("inHierarchy").get<bool>();
    }
};

class HuntScenario : public testing_support::SniperProgram {
protected:
    // Writes the script to a file, runs the program on it and sorts its output. The 50 fps give
    // steps of 0.02 s and the seed is fixed. The seconds must reach past the last script time, as
    // 10.5 does for a dump at 10.
    Played play(const std::string& script, double seconds) {
        const auto file = dir / "hunt.txt";
        testing_support::writeFile(file, script);
        Played p{sniper({"run", kIsland, "--store", store.string(), "--input", file.string(), "--fps", "50",
                         "--seconds", std::to_string(seconds), "--seed", "7", "--jsonl"}),
                 {},
                 {}};
        std::istringstream in(p.result.out);
        // Each output line must be JSON on its own, since parse() throws on anything else. Lines
        // with neither a dump nor a log are dropped.
        for (std::string line; std::getline(in, line);) {
            const auto j = nlohmann::json::parse(line);
            if (j.contains("dump")) p.dumps.push_back(j.at("dump"));
            if (j.contains("log")) p.log += j.at("log").get<std::string>() + "\n";
        }
        return p;
    }
};

TEST_F(HuntScenario, ANormalLevelIsTypedPlayedCompletedAndLeftForTheNext) {
    // The level index is set before the load so that the starting scene finds it. Lines with the
    // same time run in the order written: the dump at 3 still shows a running clock, although the
    // completion is called at 3 as well.
    const Played p = play(
        "0 static GlobalScripts.CurrLevelIndex 2\n"
        "0 load DinoIsland\n"
        "2 dump LevelsContoller_GZ1 TypingText\n"
        "2 click Canvas/Objective/Ok\n"
        "3 dump\n"
        "3 static DamageManager.KilledAnimal 2\n"
        "3 call GameController GamePlay_UI_Handler_GZ1.Complete_level\n"
        "3.1 dump\n"
        "6.5 dump\n"
        "7.5 dump\n"
        "8 click Canvas/Success/Next\n"
        "10 dump TypingText\n",
        10.5);
    ASSERT_EQ(p.result.exitCode, 0) << p.result.err << p.log;
    // Searching across the line breaks checks that the two messages follow each other directly,
    // not just that both were logged.
    EXPECT_NE(p.log.find("LevelIndex   2\n60\n"), std::string::npos) << p.log;

    // Two deer on two different points among the first four; the objective typed out.
    const auto& typed = p.dumpAt(2);
    EXPECT_EQ(typed.at("timeScale"), 1.0);
    const auto& controller = typed.at("components").at("LevelsContoller_GZ1").at(0).at("fields");
    EXPECT_EQ(controller.at("Total_TargetCount"), 2);
    EXPECT_EQ(controller.at("isallocated").size(), 4u);
    int taken = 0;
    // Adding up the slots counts the occupied points, so two animals sharing one point would give
    // 1 instead of 2.
    for (const auto& slot : controller.at("isallocated")) taken += slot.get<int>();
    EXPECT_EQ(taken, 2);
    EXPECT_EQ(typed.at("components").at("TypingText").at(0).at("fields").at("Complete_Text"),
              "Hunt down  2 Deer that are showing on your map  With In 60 Seconds");
    EXPECT_TRUE(Played::shown(typed, "Canvas/Hint0"));
    EXPECT_EQ(Played::object(typed, "Canvas/Hunted").at("text"), "0/2");

    // Confirmed: the clock runs, the panel is gone.
    const auto& running = p.dumpAt(3);
    EXPECT_EQ(running.at("statics").at("GlobalScripts.GameStarted"), true);
    EXPECT_FALSE(Played::shown(running, "Canvas/Objective"));
    // The level has 60 s and was confirmed at 2, so about 59 s are left at 3. Comparing only "0:5"
    // leaves room for a frame of rounding.
    EXPECT_EQ(Played::object(running, "Canvas/Clock").at("text").get<std::string>().substr(0, 3), "0:5");

    // The target reached: the clock stops and the good-job text shows.
    const auto& reached = p.dumpAt(3.1);
    EXPECT_EQ(reached.at("statics").at("GlobalScripts.GameStarted"), false);
    EXPECT_EQ(reached.at("statics").at("GlobalScripts.timeOver"), true);
    EXPECT_TRUE(Played::shown(reached, "Canvas/GoodJob"));

    // 3 s later the completion: slow time, the story typed on real time, the next level open.
    const auto& story = p.dumpAt(6.5);
    // The check ran at 3 and its wait ended at about 6, so this dump falls half a second into the
    // story, with only part of the text typed.
    EXPECT_FLOAT_EQ(story.at("timeScale").get<float>(), 0.001f);
    EXPECT_TRUE(Played::shown(story, "Canvas/GoodJobPanel"));
    EXPECT_FALSE(Played::shown(story, "Canvas/Success"));
    // The store began without this key. Completing level 2 adds one to the stored number and does
    // not jump to 3.
    EXPECT_EQ(story.at("store").at("ints").at("Unlocked"), 1);
    EXPECT_EQ(story.at("store").at("ints").at("Pressed"), 1);
    const std::string partial = Played::object(story, "Canvas/GoodJob").at("text");
    EXPECT_FALSE(partial.empty());
    // rfind with position 0 matches only at the start, so this asks whether the partial text is a
    // prefix. An empty string would pass too, hence the check before it.
    EXPECT_EQ(std::string("Well done").rfind(partial, 0), 0u) << partial;

    const auto& won = p.dumpAt(7.5);
    EXPECT_TRUE(Played::shown(won, "Canvas/Success"));
    EXPECT_FALSE(Played::shown(won, "Canvas/GoodJobPanel"));
    EXPECT_FALSE(Played::shown(won, "Canvas/GoodJob"));
    // The tutorial runs on real time beside it: hints 1 and 2 from 5 s after the confirmation.
    EXPECT_TRUE(Played::shown(won, "Canvas/Hint1"));
    EXPECT_FALSE(Played::shown(won, "Canvas/Hint0"));

    // Next: level 3 in a fresh island, the counter back at 0.
    const auto& next = p.dumpAt(10);
    EXPECT_EQ(next.at("statics").at("GlobalScripts.CurrLevelIndex"), 3);
    EXPECT_EQ(next.at("statics").at("DamageManager.KilledAnimal"), 0);
    EXPECT_EQ(next.at("timeScale"), 1.0);
    EXPECT_TRUE(Played::shown(next, "Canvas/Objective"));
    EXPECT_EQ(next.at("components").at("TypingText").at(0).at("fields").at("Complete_Text"),
              "Hunt down  1 Elephant that are showing on your map  With In 90Seconds");
    // Going on to the next level unlocks nothing more; the completion did that already.
    EXPECT_EQ(next.at("store").at("ints").at("Unlocked"), 1);
}

TEST_F(HuntScenario, TheClockRunsOutOnceAndTheLevelFails) {
    // The level is confirmed at 1, still running at 3 and lost by 5. The failure panel is then
    // switched off by hand, so a second report of the failure would show up as the panel coming
    // back by 6.
    const Played p = play(
        "0 static GlobalScripts.CurrLevelIndex 1\n"
        "0 load DinoIsland\n"
        "1 click Canvas/Objective/Ok\n"
        "3 dump\n"
        "5 dump\n"
        "5 activate Canvas/Failed false\n"
        "6 dump\n",
        6.5);
    ASSERT_EQ(p.result.exitCode, 0) << p.result.err << p.log;
    const auto& running = p.dumpAt(3);
    EXPECT_FALSE(Played::shown(running, "Canvas/Failed"));
    const auto& lost = p.dumpAt(5);
    EXPECT_TRUE(Played::shown(lost, "Canvas/Timeup"));
    EXPECT_TRUE(Played::shown(lost, "Canvas/Failed"));
    EXPECT_EQ(lost.at("statics").at("GlobalScripts.timeOver"), true);
    // A lost level slows time to 0.0001, a tenth of the 0.001 used by the pause and the
    // completion.
    EXPECT_FLOAT_EQ(lost.at("timeScale").get<float>(), 0.0001f);
    EXPECT_FALSE(lost.at("store").at("ints").contains("Unlocked"));
    // The frame loop goes on; the failure is not reported again.
    EXPECT_FALSE(Played::shown(p.dumpAt(6), "Canvas/Failed"));
}

TEST_F(HuntScenario, PauseHoldsTheClockAndRestartFillsItsBarBeforeTheIslandLoadsAgain) {
    // Script times follow real time: the commands at 5 still run although the pause has slowed the
    // scene to 0.001.
    const Played p = play(
        "0 static GlobalScripts.CurrLevelIndex 3\n"
        "0 load DinoIsland\n"
        "2 click Canvas/Objective/Ok\n"
        "3 call GameController GamePlay_UI_Handler_GZ1.OnTapPause\n"
        "3.1 dump Timer\n"
        "5 dump Timer\n"
        "5 call GameController GamePlay_UI_Handler_GZ1.OnTapRestart\n"
        "10 dump\n"
        "15.4 dump\n"
        "15.8 dump\n",
        16.0);
    ASSERT_EQ(p.result.exitCode, 0) << p.result.err << p.log;
    const auto& paused = p.dumpAt(3.1);
    EXPECT_FLOAT_EQ(paused.at("timeScale").get<float>(), 0.001f);
    EXPECT_TRUE(Played::shown(paused, "Canvas/Paused"));
    EXPECT_EQ(paused.at("statics").at("GlobalScripts.GameStarted"), false);
    const auto timeLeft = [](const nlohmann::json& dump) {
        return dump.at("components").at("Timer").at(0).at("fields").at("time").get<double>();
    };
    // Exact equality shows that the clock stands still and is not merely slowed. At scale 0.001 a
    // running clock would still lose about 0.0019 s between the two dumps.
    EXPECT_DOUBLE_EQ(timeLeft(p.dumpAt(5)), timeLeft(paused));
    EXPECT_NE(p.log.find("no advertising service: interstitial 2 skipped"), std::string::npos);

    // Restart from the pause panel: the loading panel, the bar half full after 5 s.
    const auto& filling = p.dumpAt(10);
    EXPECT_EQ(filling.at("timeScale"), 1.0);
    EXPECT_FALSE(Played::shown(filling, "Canvas/Paused"));
    EXPECT_TRUE(Played::shown(filling, "Canvas/Loading"));
    // The bar fills evenly over 10 s from the restart at 5, so at 10 it stands at 5/10. The
    // tolerance of 0.01 equals 0.1 s, or five frames.
    EXPECT_NEAR(Played::object(filling, "Canvas/Loading/Bar").at("fill").get<double>(), 0.5, 0.01);
    // Full at 15 s, then 0.5 s more and the island starts again with its objective.
    EXPECT_TRUE(Played::shown(p.dumpAt(15.4), "Canvas/Loading"));
    EXPECT_FALSE(Played::shown(p.dumpAt(15.4), "Canvas/Objective"));
    // The dumps at 15.4 and 15.8 lie on either side of the reload due at 15.5, which is 5 + 10 +
    // 0.5.
    const auto& again = p.dumpAt(15.8);
    EXPECT_FALSE(Played::shown(again, "Canvas/Loading"));
    EXPECT_TRUE(Played::shown(again, "Canvas/Objective"));
    EXPECT_EQ(again.at("statics").at("GlobalScripts.CurrLevelIndex"), 3);
}

TEST_F(HuntScenario, AChallengeLevelWantsThermalModeAndTheOrganShot) {
    // No shot is fired here. The script sets the heart flag and the kill count itself, then asks
    // for the check. The check at 3.2 leads to the completion at about 6.2, so the dump at 7 still
    // finds the story panel open.
    const Played p = play(
        "0 static Game_Controller_GZ1.challenge true\n"
        "0 static GlobalScripts.CurrLevelIndex 3\n"
        "0 load DinoIsland\n"
        "2.5 click Canvas/Objective/Ok\n"
        "3 click Canvas/Infrared\n"
        "3.1 dump SkinnedMeshRenderer\n"
        "3.2 static bulletRayHit.Heart_s true\n"
        "3.2 static DamageManager.KilledAnimal 1\n"
        "3.2 call GameController GamePlay_UI_Handler_GZ1.Complete_level\n"
        "7 dump\n",
        7.5);
    ASSERT_EQ(p.result.exitCode, 0) << p.result.err << p.log;
    const auto& thermal = p.dumpAt(3.1);
    EXPECT_TRUE(Played::shown(thermal, "Canvas/Infrared"));
    EXPECT_EQ(Played::object(thermal, "Canvas/Infrared").at("interactable"), false);
    EXPECT_EQ(thermal.at("store").at("ints").at("Pressed"), 1);
    // A multiset keeps duplicates, so a second visible animal with the same material would fail
    // the comparison where a set would hide it.
    std::multiset<std::string> skins;
    for (const auto& skin : thermal.at("components").at("SkinnedMeshRenderer")) {
        if (skin.at("inHierarchy").get<bool>()) skins.insert(skin.at("fields").at("material").get<std::string>());
    }
    EXPECT_EQ(skins, (std::multiset<std::string>{"xray"}));  // the one elephant; the templates keep theirs
    EXPECT_TRUE(Played::shown(thermal, "Elephant/Heart/Marker"));
    EXPECT_NE(p.log.find("complete\n"), std::string::npos) << p.log;
    EXPECT_TRUE(Played::shown(p.dumpAt(7), "Canvas/GoodJobPanel"));
}

}  // namespace
