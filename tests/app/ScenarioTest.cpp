// Scenario scripts end to end: `sniper run` plays actions against a small test scene
// (scenes/lab.json) and the dumps show what they did.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/app/SniperProgram.h"

namespace {

// Passing the file by path gives the scene the name "lab"; loading build index 1 gives "Lab", the
// name in the manifest. The cases below check both.
const std::string kLab = std::string(SNIPER_TEST_SCENES) + "/lab.json";

// One finished run with its output already taken apart. It owns the parsed lines, and lastDump()
// returns a reference into them, so keep the object while using that dump.
struct Played {
    testing_support::Result result;
    std::vector<nlohmann::json> lines;  // --jsonl: one object per line
    std::string log;                    // every log line, one per line

    // Searches from the end, because a script may dump and --dump may add another at the end of
    // the run. Without any dump it throws, which GoogleTest reports as a failure.
    const nlohmann::json& lastDump() const {
        for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
            if (it->contains("dump")) return it->at("dump");
        }
        throw std::runtime_error("no dump in the output");
    }
    // "Canvas/Bar.fill" reads a member of the object entry at that path; "/store/ints/Coins"
    // is a JSON pointer into the dump.
    nlohmann::json probe(const std::string& what) const {
        const auto& dump = lastDump();
        // The slash is tested first because names such as /statics/GlobalScripts.CurrLevelIndex
        // hold a dot that must not be split. A pointer to nothing makes at() throw. The text must
        // not be empty, since front() needs a character.
        if (what.front() == '/') return dump.at(nlohmann::json::json_pointer(what));
        // The last dot separates path and member: "Main Camera.active" gives "Main Camera" and
        // "active".
        const auto dot = what.rfind('.');
        for (const auto& o : dump.at("objects")) {
            // A member the entry lacks reads as null, so a misspelt probe shows up as a mismatch.
            if (o.at("path") == what.substr(0, dot)) return o.value(what.substr(dot + 1), nlohmann::json());
        }
        // Returned as a JSON string, so the failed comparison prints the path that was not found.
        return "no object " + what.substr(0, dot);
    }
};

// Every run reads a content folder of its own, whose manifest puts an empty scene at build
// index 0 and the lab at 1 (the game's own manifest changes as the game grows).
class Scenario : public testing_support::SniperProgram {
protected:
    // GoogleTest builds a new fixture for each test, so this folder is laid out before every test
    // body. The folders come first because copy_file does not create them.
    Scenario() {
        const auto content = dir / "content";
        std::filesystem::create_directories(content / "scenes");
        std::filesystem::copy_file(kLab, content / "scenes" / "lab.json");
        // The demo is copied but not listed in the manifest below; "load demo" must find it all
        // the same.
        std::filesystem::copy_file(std::string(SNIPER_TEST_SCENES) + "/../../../content/scenes/demo.json",
                                   content / "scenes" / "demo.json");
        testing_support::writeFile(content / "scenes" / "first.json", R"({"objects": []})");
        testing_support::writeFile(content / "scenes.json",
                                   R"({"scenes": [{"name": "First", "file": "scenes/first.json"},
                                                  {"name": "Lab", "file": "scenes/lab.json"}]})");
        env["SNIPER_CONTENT"] = content.string();
    }

    // Writes the script to lab.txt, the name the error messages repeat, and plays it for half a
    // second at 10 frames a second. Calls within one test use the same save unless the test
    // changes store.
    Played play(const std::string& script, std::vector<std::string> extra = {}, const std::string& scene = kLab) {
        const auto file = dir / "lab.txt";
        testing_support::writeFile(file, script);
        std::vector<std::string> args = {"run",   scene, "--store",   store.string(), "--input", file.string(),
                                         "--fps", "10",  "--seconds", "0.5",          "--jsonl"};
        args.insert(args.end(), extra.begin(), extra.end());
        Played p{sniper(args), {}, {}};
        std::istringstream in(p.result.out);
        for (std::string line; std::getline(in, line);) {
            // Every line of output must be JSON, log lines included; a plain line makes parse()
            // throw and fails the test.
            p.lines.push_back(nlohmann::json::parse(line));
            if (p.lines.back().contains("log")) p.log += p.lines.back().at("log").get<std::string>() + "\n";
        }
        return p;
    }
};

TEST_F(Scenario, EachActionShowsInTheDump) {
    // Times are worked out at 10 frames a second, with the dump at 0.3 s, hence frame 3. Time
    // scale 0.5 from 0.1 s on gives a game time of 0.1 + 0.2 * 0.5 = 0.2. Where two rows share a
    // script, they probe two sides of one effect: turning Canvas off leaves Title active itself
    // but no longer active in the hierarchy. The double space in "Ann  Lee" is stored as a single
    // one.
    const struct {
        const char* lines;
        const char* probe;
        nlohmann::json expected;
        const char* logged;  // a log fragment the action causes, or ""
    } cases[] = {
        {"0.1 click Canvas/Play", "Canvas/Bar.fill", 0.25, ""},
        // The cover lies over the button, drawn after it: it takes the tap.
        {"0.1 activate Canvas/Cover true\n0.1 click Canvas/Play", "Canvas/Bar.fill", 0.75, ""},
        {"0.1 call Canvas/Bar Image.SetFillAmount 0.5", "Canvas/Bar.fill", 0.5, ""},
        // Without a path: the first active one in the scene's order.
        {"0.1 call Image.SetFillAmount 0.5", "Canvas/Play.fill", 1.0, ""},
        {"0.1 call Image.SetFillAmount 0.5", "Canvas/Bar.fill", 0.5, ""},
        // By path an inactive object is reached too.
        {"0.1 call Sleeper Spinner.Report", "Sleeper.inHierarchy", false, "spinner yaw 0\n"},
        // A routine: a second Blink, from 0.1 s, adds its blink to the first one's.
        {"0.1 call Tower Beacon.Blink", "Tower.active", true, "blink 2 at 0.500 s\n"},
        {"0.1 static GlobalScripts.CurrLevelIndex 7", "/statics/GlobalScripts.CurrLevelIndex", 7, ""},
        {"0.1 static GlobalScripts.GameStarted true", "/statics/GlobalScripts.GameStarted", true, ""},
        {"0.1 store set Coins 500", "/store/ints/Coins", 500, ""},
        {"0.1 store text Name Ann  Lee", "/store/texts/Name", "Ann Lee", ""},
        // The camera stands at the origin; the target lies along +x.
        {"0.1 aim Target\n0.1 call Main Camera Spinner.Report", "Main Camera.active", true,
         "spinner yaw 90, beacon blinks 0\n"},
        {"0.1 activate Canvas false", "Canvas/Title.inHierarchy", false, ""},
        {"0.1 activate Canvas false", "Canvas/Title.active", true, ""},
        {"0.1 load 0", "/scene", "First", ""},
        {"0.1 load 1", "/scene", "Lab", ""},
        {"0.1 load demo", "/scene", "demo", ""},
        {"0.1 timescale 0.5", "/timeScale", 0.5, ""},
        {"0.1 timescale 0.5", "/gameTime", 0.2, ""},
        {"", "/scene", "lab", ""},
        {"", "Canvas/Title.text", "Lab", ""},
        {"", "Canvas/Play.interactable", true, ""},
        {"", "/components/Spinner/1", nlohmann::json::parse(R"({"path":"Sleeper","inHierarchy":false,"enabled":true,
             "fields":{"degreesPerSecond":5.0,"watch":null}})"),
         ""},
        {"", "/components/Spinner/0/fields/watch", "Tower:Beacon", ""},
        {"", "/frame", 3, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        // Naming Spinner in the dump fills /components/Spinner for the probes that need it. A case
        // without lines of its own puts an empty line first, which the script reader must accept.
        const auto p = play(std::string(c.lines) + "\n0.3 dump Spinner\n");
        ASSERT_EQ(p.result.exitCode, 0) << p.result.err << p.log;
        const auto got = p.probe(c.probe);
        // Fractions get a tolerance because times and fill amounts carry rounding errors.
        // Everything else must match exactly.
        if (got.is_number_float()) {
            EXPECT_NEAR(got.get<double>(), c.expected.get<double>(), 1e-6) << c.probe;
        } else {
            EXPECT_EQ(got, c.expected) << c.probe;
        }
        // Searching for an empty text succeeds at position 0, so cases with no expected log line
        // pass here.
        EXPECT_NE(p.log.find(c.logged), std::string::npos) << p.log;
    }
}

TEST_F(Scenario, BadLinesStopTheRunBeforeAnyFrame) {
    // These faults show in the line itself, without a scene: a missing argument, a word that is no
    // number, or 3000000000, which does not fit in 32 bits.
    const struct {
        const char* line;
        const char* error;
    } cases[] = {
        {"0.2 jump", "lab.txt line 2: unknown event or action 'jump'"},
        {"0.2 click", "lab.txt line 2: expected 'click PATH'"},
        {"0.2 call Canvas/Bar", "lab.txt line 2: expected 'call [PATH] KIND.OPERATION [ARG]'"},
        {"0.2 static GlobalScripts.CurrLevelIndex", "lab.txt line 2: expected 'static NAME VALUE'"},
        {"0.2 store set Coins many", "lab.txt line 2: expected 'store set KEY INTEGER'"},
        {"0.2 store set Coins 3000000000", "lab.txt line 2: store values are 32-bit"},
        {"0.2 activate Canvas maybe", "lab.txt line 2: expected 'activate PATH true|false'"},
        {"0.2 timescale fast", "lab.txt line 2: expected 'timescale X'"},
        {"0.2 wallclock 60", "lab.txt line 2: expected 'wallclock +SECONDS'"},
        {"later dump", "lab.txt line 2: expected a time"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto p = play("0.1 dump\n" + std::string(c.line) + "\n");
        EXPECT_EQ(p.result.exitCode, 2);
        EXPECT_NE(p.result.err.find(c.error), std::string::npos) << p.result.err;
        EXPECT_EQ(p.result.out, "") << "no frame ran";
        EXPECT_FALSE(std::filesystem::exists(store)) << "the save is not touched";
    }
}

TEST_F(Scenario, ActionsThatFindNothingAreNamedAndTheRunGoesOnToExitOne) {
    // These lines are well formed, and only the running scene or the known kinds and fields show
    // the fault. That is why "static ... yes" is found here: the type depends on the field. Slider
    // is a known kind with no active one in the scene, whereas Nobody is no kind at all, and the
    // messages keep the two apart.
    const struct {
        const char* line;
        const char* error;
    } cases[] = {
        {"0.1 click Nowhere", "no object at 'Nowhere'"},
        {"0.1 click Tower", "'Tower' is not a widget"},
        {"0.1 activate Canvas/Nope true", "no object at 'Canvas/Nope'"},
        {"0.1 call Nobody.Report", "no component kind 'Nobody'"},
        {"0.1 call Camera.Shake", "Camera has no operation 'Shake'"},
        {"0.1 call Slider.SetValue 1", "no active Slider in the scene"},
        {"0.1 call Tower Image.SetAlpha 1", "'Tower' has no Image"},
        {"0.1 call Canvas/Bar Image.SetAlpha high", "Image.SetAlpha cannot take the argument 'high'"},
        {"0.1 call Canvas/Bar Image.SetAlpha", "Image.SetAlpha takes one argument"},
        {"0.1 static GlobalScripts.Nope 1", "no static field 'GlobalScripts.Nope'"},
        {"0.1 static GlobalScripts.CurrLevelIndex yes",
         "static field 'GlobalScripts.CurrLevelIndex' expects a whole number"},
        {"0.1 dump NoKind", "no component kind 'NoKind' to dump"},
        {"0.1 load nowhere", "no scene named 'nowhere'"},
        {"0.1 load 9", "no scene with build index 9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // The second line sets a value after the failed one, and --dump shows it at the end, so a
        // run that stopped at the error could not pass.
        const auto p = play(std::string(c.line) + "\n0.2 static GlobalScripts.CurrLevelIndex 3\n", {"--dump"});
        EXPECT_EQ(p.result.exitCode, 1);
        EXPECT_NE(p.log.find("error: " + (dir / "lab.txt").string() + " line 1: " + c.error), std::string::npos)
            << p.log;
        EXPECT_EQ(p.probe("/statics/GlobalScripts.CurrLevelIndex"), 3) << "the lines after it ran";
    }
}

TEST_F(Scenario, TimesOutOfOrderRunSortedKeepingFileOrderForEqualTimes) {
    // In sorted order the key comes first, then the values 2 and 3 at 0.1 s, then the dump, then
    // the value 1 at 0.3 s. The dump must show 3: a sort that swapped equal times would leave 2,
    // and running in file order would end in the right value for the wrong reason, so the warning
    // is checked as well.
    const auto p = play(
        "0.3 static GlobalScripts.CurrLevelIndex 1\n"
        "0.1 static GlobalScripts.CurrLevelIndex 2\n"
        "0.1 static GlobalScripts.CurrLevelIndex 3\n"
        "0.0 key down W\n"
        "0.2 dump\n");
    ASSERT_EQ(p.result.exitCode, 0) << p.result.err;
    EXPECT_EQ(p.probe("/statics/GlobalScripts.CurrLevelIndex"), 3);
    EXPECT_NE(
        p.log.find("warning: " + (dir / "lab.txt").string() + " line 2: time 0.1 is earlier than the line before"),
        std::string::npos)
        << p.log;
    EXPECT_EQ(p.log.find("line 4"), std::string::npos) << "one warning, naming the first such line:\n" << p.log;
}

TEST_F(Scenario, CrlfLinesAndAByteOrderMarkReadAsPlainLines) {
    // The byte order mark is a literal of its own because a hex escape takes every hex digit that
    // follows: joined to the time, \xBF would swallow the 0.
    const auto p = play(
        "\xEF\xBB\xBF"
        "0.1 store text Name Ann\r\n0.1 activate Canvas false\r\n0.2 dump\r\n");
    ASSERT_EQ(p.result.exitCode, 0) << p.result.err;
    // A carriage return left on the line would end up in the stored name, and would turn "false"
    // below into an unknown word.
    EXPECT_EQ(p.probe("/store/texts/Name"), "Ann");
    EXPECT_EQ(p.probe("Canvas.active"), false);
}

TEST_F(Scenario, TheSameRunGivesTheSameBytesAndAnotherSeedAnotherDraw) {
    const std::string script = "0.1 call Main Camera Spinner.Report\n0.2 dump Beacon\n";
    // Changes the fixture's store on each call, since a save left by an earlier run could alter
    // the output. The wall clock is fixed too, which leaves the seed as the only intended
    // difference.
    const auto run = [&](const std::string& seed, const std::string& name) {
        store = dir / (name + ".json");  // each run from a fresh save
        return play(script, {"--seed", seed, "--wallclock", "2026-03-01T08:00:00"}).result.out;
    };
    const std::string first = run("7", "a");
    // The draw helper below does not check its search, so the text has to be known to be there.
    ASSERT_NE(first.find("demo draw "), std::string::npos) << first;
    EXPECT_EQ(run("7", "b"), first);
    const std::string other = run("8", "c");
    // Cuts from "demo draw " to the quote that closes the JSON string. Comparing only this part
    // shows that the seed changes the draw itself, and not just some other part of the output.
    const auto draw = [](const std::string& out) {
        const auto at = out.find("demo draw ");
        return out.substr(at, out.find('"', at) - at);
    };
    EXPECT_NE(draw(other), draw(first));
}

TEST_F(Scenario, PlainOutputKeepsLogLinesAndIndentsDumps) {
    testing_support::writeFile(dir / "s.txt", "0.1 store set Coins 5\n0.15 call Main Camera Spinner.Report\n");
    const auto r = sniper({"run", "1", "--store", store.string(), "--input", (dir / "s.txt").string(), "--seconds",
                           "0.2", "--fps", "10", "--dump"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The leading newline demands that the dump start on a line of its own after earlier output,
    // and the two spaces show the indented form.
    const auto dumpAt = r.out.find("\n{\n  \"t\": 0.2");
    ASSERT_NE(dumpAt, std::string::npos) << r.out;
    EXPECT_LT(r.out.find("spinner yaw 0"), dumpAt) << "log lines stay plain, before the dump";
    // Parses to the end of the output, so anything but white space after the dump would fail.
    const auto dump = nlohmann::json::parse(r.out.substr(dumpAt));
    EXPECT_EQ(dump.at("scene"), "Lab") << "build index 1 of the manifest";
    EXPECT_EQ(dump.at("store").at("ints").at("Coins"), 5);
    // --dump names no kind, so the section is there but empty.
    EXPECT_EQ(dump.at("components"), nlohmann::json::object());
}

}  // namespace
