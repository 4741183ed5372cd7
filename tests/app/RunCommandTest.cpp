// `sniper run` end to end: the real program runs the demo scene headless.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "tests/app/SniperProgram.h"

namespace {

// Puts `run` in front and the test's save behind the given arguments, so a test names only the
// scene and its options.
class RunCli : public testing_support::SniperProgram {
protected:
    // Hides the base member of the same name. run() reads this one at each call, so a test can
    // point it at another file between two runs.
    std::filesystem::path store = dir / "save.json";
    testing_support::Result run(std::vector<std::string> args) {
        args.insert(args.begin(), "run");
        args.insert(args.end(), {"--store", store.string()});
        return sniper(std::move(args));
    }
};

}  // namespace

TEST_F(RunCli, RunsTheSceneForItsSecondsAndPrintsTheLog) {
    const auto r = run({"demo", "--seconds", "2.5", "--fps", "20"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("demo scene loaded: 3 objects"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("blink 2 at"), std::string::npos) << r.out;
    // At 20 frames a second, 2.5 s is 50 frames, which must end before a third blink.
    EXPECT_EQ(r.out.find("blink 3"), std::string::npos) << "2.5 s hold two blinks, not three:\n" << r.out;
    store = dir / "fresh.json";  // from a fresh save, the same arguments give the same run
    // The demo counts its runs in the save, so a second run on the same file would print another
    // number and the outputs would differ.
    EXPECT_EQ(run({"demo", "--seconds", "2.5", "--fps", "20"}).out, r.out);
}

TEST_F(RunCli, ProgressSurvivesTheProcess) {
    ASSERT_EQ(run({"demo", "--seconds", "0.1"}).exitCode, 0);
    // The first process has ended by now, because sniper() waits for its child. The count of 2 can
    // therefore only come through the file.
    const auto second = run({"demo", "--seconds", "0.1"});
    EXPECT_NE(second.out.find("demo run 2"), std::string::npos) << second.out;
    const auto saved = sniper({"save", "--store", store.string(), "get", "DemoRuns"});
    EXPECT_EQ(saved.out, "2\n");
}

TEST_F(RunCli, UnknownScenesAndBadArgumentsExitWithTwoBeforeTheSaveIsTouched) {
    // A damaged save: opening it would move it aside.
    testing_support::writeFile(store, "{ damaged");
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{"nowhere"}, "no scene named 'nowhere'"},
        {{"demo", "--fps", "0"}, "--fps"},
        {{"demo", "--seconds", "-1"}, "--seconds"},
        {{"demo", "--seconds", "soon"}, "--seconds"},
        {{"demo", "--seed", "x"}, "--seed"},
        // Range checks let NaN through: every comparison with it is false.
        {{"demo", "--fps", "nan"}, "--fps"},
        {{"demo", "--seconds", "nan"}, "--seconds"},
        {{"demo", "--seconds", "-nan"}, "--seconds"},
        {{"demo", "--seconds", "1e999"}, "--seconds"},
        {{"demo", "--input", (dir / "missing.txt").string()}, "missing.txt"},
        {{"demo", "--input", dir.path().string()}, "it is a folder"},
        {{"demo", "--wallclock", "2026-02-30T00:00:00"}, "--wallclock"},
        {{"demo", "--wallclock", "tomorrow"}, "--wallclock"},
        {{"7"}, "no scene named '7'"},
        {{(dir / "none.json").string()}, "no scene file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back());
        const auto r = run(c.args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(dir.entries(), std::set<std::string>{"save.json"});
        EXPECT_EQ(testing_support::readFile(store), "{ damaged");
    }
    EXPECT_EQ(sniper({}).exitCode, 2) << "a subcommand is required";
}

// A scene file that is there but cannot be read as content ran an empty scene and exited 0.
TEST_F(RunCli, ASceneFileThatCannotBeLoadedLeavesNothingToRunAndExitsWithTwo) {
    for (const char* text : {"{ not a scene", "", "[1, 2"}) {
        SCOPED_TRACE(text);
        testing_support::writeFile(dir / "bad.json", text);
        const auto r = run({(dir / "bad.json").string(), "--seconds", "0.1"});
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find("cannot be loaded"), std::string::npos) << r.err;
    }
}

// A bad script line was repeated whole in its error line (16 MB of script, 16 MB of error).
TEST_F(RunCli, ErrorLinesAboutAHugeScriptLineAreClipped) {
    const std::string huge(1 << 20, 'x');
    testing_support::writeFile(dir / "huge.txt", huge + " key A\n0.5 " + huge + "\n");
    const auto r = run({"demo", "--input", (dir / "huge.txt").string()});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("huge.txt line 2"), std::string::npos) << r.err.substr(0, 2000);
    for (std::size_t start = 0; start < r.err.size();) {
        const std::size_t end = std::min(r.err.find('\n', start), r.err.size());
        EXPECT_LT(end - start, 600u) << r.err.substr(start, 200);
        start = end + 1;
    }
}

TEST_F(RunCli, TheRunCounterStopsAtTheLargestInteger) {
    // One more run would overflow a 32-bit int. The line break in the text searched for below
    // proves that the printed number ends there.
    ASSERT_EQ(sniper({"save", "--store", store.string(), "set", "DemoRuns", "2147483647"}).exitCode, 0);
    const auto r = run({"demo", "--seconds", "0.1"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("demo run 2147483647\n"), std::string::npos) << r.out;
    EXPECT_EQ(sniper({"save", "--store", store.string(), "get", "DemoRuns"}).out, "2147483647\n");
}

TEST_F(RunCli, WithAnotherGameOnTheSaveTheRunSavesNothingAndSaysSo) {
    ASSERT_EQ(run({"demo", "--seconds", "0.1"}).exitCode, 0);  // DemoRuns 1
    {
        eng::Log log;
        // Held by the test process until the block closes, while the child tries to use the same
        // file. The child prints run 2 but the save must still say 1.
        eng::KeyValueStore otherGame(store, &log, eng::KeyValueStore::Sharing::Game);
        const auto r = run({"demo", "--seconds", "0.1"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_NE(r.out.find("is in use by another running game"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("demo run 2"), std::string::npos) << "it reads the save:\n" << r.out;
    }
    EXPECT_EQ(sniper({"save", "--store", store.string(), "get", "DemoRuns"}).out, "1\n");
}

TEST_F(RunCli, PlaysAnInputScript) {
    const auto script = dir / "input.txt";
    testing_support::writeFile(script, "0.50 mouse down left\n0.60 mouse up left\n1.00 button down Fire1\n");
    const auto r = run({"demo", "--seconds", "1.5", "--fps", "10", "--input", script.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Frames of 0.1 s: an event due at 0.5 s lands at the start of frame 5.
    EXPECT_NE(r.out.find("fire pressed at frame 5\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("fire pressed at frame 10\n"), std::string::npos) << r.out;
}

// `run` and the autopilot start as `play` does: with the quality level the settings screen saved
// (one out of range says so as it is taken).
TEST_F(RunCli, TheSavedQualityLevelIsTakenByRunAndTheAutopilot) {
    ASSERT_EQ(sniper({"save", "--store", store.string(), "set", "Quality", "99"}).exitCode, 0);
    const auto ran = run({"demo", "--seconds", "0.1"});
    EXPECT_NE(ran.out.find("error: quality level 99 is outside 0.."), std::string::npos) << ran.out;
    // Level 59 is locked in this save: the bot stops at the level selection.
    const auto played = sniper({"play", "--headless", "--levels", "59", "--log", "--store", store.string()});
    EXPECT_EQ(played.exitCode, 1) << played.err;
    EXPECT_NE(played.err.find("error: quality level 99 is outside 0.."), std::string::npos) << played.err;
}
