// `sniper save` end to end: runs the real program in a child process with a save in a temp
// folder (HOME points into the temp folder too, so the user's own data is never touched).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "tests/app/SniperProgram.h"
#include "tests/engine/store/TempFolder.h"

using testing_support::readFile;
using testing_support::Result;
using testing_support::TempFolder;
using testing_support::writeFile;

namespace {

// Runs the save command against the fixture's own save file. Tests that need another path or
// another environment call sniper() directly instead of save().
class SaveCli : public testing_support::SniperProgram {
protected:
    // `sniper save --store <the test's save> ARGS...`
    Result save(std::vector<std::string> args) {
        // The prefix goes in front, so a test can pass no arguments at all, or start with an
        // option such as --bogus, and still reach the save command.
        args.insert(args.begin(), {"save", "--store", store.string()});
        return sniper(std::move(args));
    }
    // Leaves one integer and one text in the save, written by the program itself. A failed ASSERT
    // returns only from this helper: the test is marked as failed, but its body goes on.
    void seed() {
        ASSERT_EQ(save({"set", "Coins", "5"}).exitCode, 0);
        ASSERT_EQ(save({"set-text", "claimTime", "noon"}).exitCode, 0);
    }
};

// Brackets keep empty arguments and spaces visible in a trace: {"set", "Coins", ""} becomes
// [set][Coins][].
std::string joined(const std::vector<std::string>& args) {
    std::string out;
    for (const auto& a : args) out += "[" + a + "]";
    return out;
}

}  // namespace

TEST_F(SaveCli, SetsGetsAndListsValues) {
    struct Step {
        std::vector<std::string> args;
        std::string out;
    };
    // The steps share one save and depend on their order: the gets and the list read what the sets
    // above them wrote. -2147483648 is the smallest 32-bit integer. The listing does not follow
    // the order of writing, since claimTime is written second and listed last, and a key with
    // spaces is listed in quotes.
    const Step steps[] = {
        {{"set", "Coins", "250"}, ""},
        {{"set-text", "claimTime", "2024-05-01 10:00:00"}, ""},
        {{"set", "Low", "-2147483648"}, ""},
        {{"set", "Sniper Rifle 01", "6676"}, ""},
        {{"get", "Coins"}, "250\n"},
        {{"get", "claimTime"}, "2024-05-01 10:00:00\n"},
        {{"list"},
         "Coins int 250\n"
         "Low int -2147483648\n"
         "\"Sniper Rifle 01\" int 6676\n"
         "claimTime text \"2024-05-01 10:00:00\"\n"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(joined(step.args));
        Result r = save(step.args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, step.out);
        EXPECT_EQ(r.err, "");
    }
    // The game reads what the command wrote.
    eng::Log log;
    // This store opens the file inside the test process, so the values must have reached the disk
    // in the form the engine reads.
    eng::KeyValueStore game(store, &log);
    EXPECT_EQ(game.getInt("Coins"), 250);
    EXPECT_EQ(game.getString("claimTime"), "2024-05-01 10:00:00");
    // --store may also follow the action.
    EXPECT_EQ(sniper({"save", "get", "Coins", "--store", store.string()}).out, "250\n");
}

TEST_F(SaveCli, GetOfAnAbsentKeyExitsWithOne) {
    seed();
    Result r = save({"get", "Unlocked"});
    // An absent key gives 1, while bad arguments give 2, so a script can tell them apart. The
    // message goes to the error stream only, and so cannot be taken for a value.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("\"Unlocked\""), std::string::npos) << r.err;
}

TEST_F(SaveCli, BadArgumentsExitWithTwoAndLeaveTheSaveAlone) {
    seed();
    // Every case is compared with this one snapshot, so the save must stay the same byte for byte
    // through the whole table.
    const std::string before = readFile(store);
    struct Case {
        std::vector<std::string> args;
        std::string inMessage;
    };
    // 2147483648 and -2147483649 each lie one step outside the 32-bit range. The invalid texts
    // differ in kind: \xff never occurs in UTF-8, a final \xc3 lacks its second byte, \xed\xa0\x80
    // encodes a surrogate, and \xc0\xaf is an overlong form. The last two have the shape of lead
    // and continuation bytes, so checking the shape alone would let them through.
    const Case cases[] = {
        {{"set", "Coins", "abc"}, "abc"},
        {{"set", "Coins", "12x"}, "12x"},
        {{"set", "Coins", "1.5"}, "1.5"},
        {{"set", "Coins", ""}, "not a whole number"},
        {{"set", "Coins", "2147483648"}, "32-bit"},
        {{"set", "Coins", "-2147483649"}, "32-bit"},
        {{"set", "Coins"}, "INTEGER"},
        {{"set-text", "claimTime"}, "TEXT"},
        {{"get"}, "KEY"},
        {{"import"}, "FILE"},
        {{"list", "extra"}, "extra"},
        {{"frobnicate"}, "frobnicate"},
        {{"set", "Coins", "7", "extra"}, "extra"},
        {{"--bogus", "list"}, "--bogus"},
        {{}, "name an action"},
        // JSON text is UTF-8: such keys and texts could not be saved as they are.
        {{"set", "Coins\xff", "1"}, "the key \"Coins\\xFF\" is not valid UTF-8"},
        {{"set-text", "claimTime", "caf\xc3"}, "the text \"caf\\xC3\" is not valid UTF-8"},
        {{"set-text", "k\xed\xa0\x80", "x"}, "not valid UTF-8"},
        {{"get", "\xc0\xaf"}, "not valid UTF-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(joined(c.args));
        Result r = save(c.args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find(c.inMessage), std::string::npos) << r.err;
        EXPECT_EQ(readFile(store), before);
    }
}

TEST_F(SaveCli, ExportPrintsTheSaveAndImportReplacesAnother) {
    seed();
    Result exported = save({"export"});
    ASSERT_EQ(exported.exitCode, 0);
    // Export is the file byte for byte, so its output can be written to a file and imported again,
    // as the steps below do.
    EXPECT_EQ(exported.out, readFile(store));
    EXPECT_EQ(nlohmann::json::parse(exported.out)["ints"]["Coins"], 5);

    const auto copy = dir / "copy.json";
    writeFile(copy, exported.out);
    const auto other = dir / "other.json";
    // Gun1 exists only in the other save. Its absence from the final list shows that import
    // replaces the contents; a merge would have kept it.
    ASSERT_EQ(sniper({"save", "--store", other.string(), "set", "Gun1", "1"}).exitCode, 0);
    Result imported = sniper({"save", "--store", other.string(), "import", copy.string()});
    EXPECT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_EQ(sniper({"save", "--store", other.string(), "list"}).out, "Coins int 5\nclaimTime text \"noon\"\n");
}

TEST_F(SaveCli, ABadImportFileIsRefusedNamingTheFileAndTheFault) {
    seed();
    const std::string before = readFile(store);
    struct Case {
        const char* name;
        std::optional<std::string> bytes;  // none: the file does not exist
        std::string fault;
    };
    // Each file has one fault, and the message must name it. 3000000000 is above 2147483647, the
    // largest 32-bit integer. In twice.json both values are valid by themselves; nlohmann::json's
    // plain parse keeps one value of a repeated key without an error, so a repeat has to be looked
    // for.
    const Case cases[] = {
        {"cut.json", R"({"format":"sniper-save","version":1,"ints":{"Coins":)", "not valid JSON"},
        {"range.json", R"({"format":"sniper-save","version":1,"ints":{"Coins":3000000000}})", "32-bit"},
        {"kind.json", R"({"format":"sniper-save","version":1,"texts":{"claimTime":7}})", "claimTime"},
        {"plain.json", R"({"ints":{"Coins":1}})", "format"},
        {"absent.json", std::nullopt, "no such file"},
        // Strict: a mistyped or missing section would otherwise empty the save.
        {"mistyped.json", R"({"format":"sniper-save","version":1,"Ints":{"Coins":999999}})", "\"Ints\""},
        {"no-texts.json", R"({"format":"sniper-save","version":1,"ints":{"Coins":999999}})", "\"texts\" is missing"},
        {"twice.json", R"({"format":"sniper-save","version":1,"ints":{"Coins":1,"Coins":2},"texts":{}})", "twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = dir / c.name;
        // With no bytes the file is never created, which is different from an empty file.
        if (c.bytes) writeFile(file, *c.bytes);
        Result r = save({"import", file.string()});
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find(file.string()), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.fault), std::string::npos) << r.err;
        EXPECT_EQ(readFile(store), before);
    }
}

TEST_F(SaveCli, TheSaveIsFoundByOptionThenEnvironmentThenDataFolder) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> env;
        std::vector<std::string> storeOption;
        std::string expected;  // relative to the temp folder
    };
    // The order of precedence is --store, then SNIPER_STORE, then XDG_DATA_HOME, then HOME. The
    // last case falls through to HOME because the XDG specification accepts absolute paths only.
    const Case cases[] = {
        {"environment", {{"SNIPER_STORE", "env/save.json"}}, {}, "env/save.json"},
        {"option beats environment",
         {{"SNIPER_STORE", "env/save.json"}},
         {"--store", "opt/save.json"},
         "opt/save.json"},
        {"XDG data folder", {{"XDG_DATA_HOME", "xdg"}}, {}, "xdg/sniper-hunt/save.json"},
        {"home data folder", {}, {}, "home/.local/share/sniper-hunt/save.json"},
        {"relative XDG folder ignored", {{"XDG_DATA_HOME", "relative"}}, {}, "home/.local/share/sniper-hunt/save.json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The environment is built anew for each case; otherwise a variable of the case before
        // could decide where the save is found.
        env = {{"HOME", (dir / "home").string()}};
        // Values become absolute paths below the temp folder. Only the value "relative" is passed
        // as it stands, because being relative is what that case tests.
        for (const auto& [name, value] : c.env)
            env[name] = name == "XDG_DATA_HOME" && value == "relative" ? value : (dir / value).string();
        std::vector<std::string> args = {"save"};
        // The option's name passes unchanged and its value is placed below the temp folder, so
        // this loop works only for the --store option.
        for (const auto& a : c.storeOption) args.push_back(a == "--store" ? a : (dir / a).string());
        args.insert(args.end(), {"set", "Coins", "1"});
        // With these folders gone, the program has to create the missing parents of the save
        // itself.
        std::filesystem::remove_all(dir / "env");
        std::filesystem::remove_all(dir / "home");
        Result r = sniper(args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_TRUE(std::filesystem::exists(dir / c.expected));
        std::filesystem::remove(dir / c.expected);
    }
}

TEST_F(SaveCli, ADamagedSaveIsReportedAndSetAside) {
    writeFile(store, "{ damaged");
    Result r = save({"list"});
    // A damaged save reads as an empty one: the command succeeds and lists nothing. The old bytes
    // are kept under a new name, and the error stream names the save.
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(store.string()), std::string::npos) << r.err;
    EXPECT_EQ(readFile(dir / "save.json.damaged-1"), "{ damaged");
}

TEST_F(SaveCli, ASaveThatCannotBeWrittenExitsWithOne) {
    // A plain file stands where the save's parent folder should be, so the write fails whatever
    // rights the user running the tests has.
    writeFile(dir / "not-a-folder", "");
    Result r = sniper({"save", "--store", (dir / "not-a-folder" / "save.json").string(), "set", "Coins", "1"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("could not save"), std::string::npos) << r.err;
}

TEST_F(SaveCli, AStorePathThatIsNotAFileIsABadArgumentForSaveAndRun) {
    std::filesystem::create_directories(dir / "d" / "x");  // someone's folder, not a save
    const std::string d = (dir / "d").string();
    const auto userSave = dir / "home" / ".local" / "share" / "sniper-hunt" / "save.json";
    struct Case {
        std::vector<std::string> storeOption;  // or, when empty, SNIPER_STORE
        std::string sniperStore;
        std::string message;
    };
    // A path is refused for what is there (d is a folder) or for its form alone: "new/" does not
    // exist, but still ends in a folder, and so does "d/x/..". The message names the source of the
    // path, --store or SNIPER_STORE.
    const Case cases[] = {
        {{"--store", d}, "", "--store '" + d + "' is a folder"},
        {{"--store", d + "/"}, "", "--store '" + d + "/' ends in a folder"},
        {{"--store", (dir / "new").string() + "/"}, "", "ends in a folder"},
        {{"--store", d + "/x/.."}, "", "ends in a folder"},
        {{"--store", ""}, "", "--store '' is empty"},  // not the user's own save
        {{}, d, "SNIPER_STORE '" + d + "' is a folder"},
    };
    // One command that writes, one that only reads and one that plays: all of them must refuse the
    // path before they open or create anything.
    const std::vector<std::string> commands[] = {
        {"save", "set", "Coins", "1"},
        {"save", "list"},
        {"run", "demo", "--seconds", "0.1"},
    };
    for (const auto& c : cases) {
        for (const auto& command : commands) {
            std::vector<std::string> args = command;
            args.insert(args.end(), c.storeOption.begin(), c.storeOption.end());
            SCOPED_TRACE(joined(args));
            // HOME lies in the temp folder, so a wrong fall back to the default location would
            // create userSave, which the last check of the loop looks for.
            env = {{"HOME", (dir / "home").string()}};
            // When the case has no value, the variable is left out of the environment, not set to
            // an empty text.
            if (!c.sniperStore.empty()) env["SNIPER_STORE"] = c.sniperStore;
            Result r = sniper(args);
            EXPECT_EQ(r.exitCode, 2);
            EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(dir.entries(), (std::set<std::string>{"d"}));  // nothing renamed, nothing created
            EXPECT_TRUE(std::filesystem::is_directory(dir / "d" / "x"));
            EXPECT_FALSE(std::filesystem::exists(userSave));
        }
    }
}

TEST_F(SaveCli, WhileAGameRunsOnTheSaveEditsAreRefusedAndReadsWork) {
    seed();
    const std::string before = readFile(store);
    const auto copy = dir / "copy.json";
    writeFile(copy, before);
    {
        eng::Log log;
        // This object holds the save as a running game does until the block ends. The edit after
        // the block relies on that release.
        eng::KeyValueStore game(store, &log, eng::KeyValueStore::Sharing::Game);
        // Had the store opened read-only, it would not hold the save, and the refusals below would
        // prove nothing.
        ASSERT_FALSE(game.readOnly());
        const std::vector<std::string> edits[] = {
            {"set", "Coins", "9"},
            {"set-text", "claimTime", "later"},
            {"import", copy.string()},
        };
        for (const auto& args : edits) {
            SCOPED_TRACE(joined(args));
            Result r = save(args);
            // The arguments are good, so this is 1 and not the 2 of a usage error.
            EXPECT_EQ(r.exitCode, 1);
            EXPECT_NE(r.err.find("the save " + store.string() + " is in use by a running game"), std::string::npos)
                << r.err;
            EXPECT_EQ(readFile(store), before);
        }
        EXPECT_EQ(save({"get", "Coins"}).out, "5\n");
        EXPECT_EQ(save({"list"}).out, "Coins int 5\nclaimTime text \"noon\"\n");
        EXPECT_EQ(save({"export"}).out, before);
    }
    Result r = save({"set", "Coins", "9"});  // the game has gone
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(save({"get", "Coins"}).out, "9\n");
}

// Each child writes a different key to the same file. Were an edit to read the save, add its key
// and write it back without shutting out the others, it would drop keys written in between.
TEST_F(SaveCli, EditsStartedTogetherAllSurvive) {
    constexpr int kEdits = 40;
    std::vector<Child> children;
    for (int i = 0; i < kEdits; ++i) {
        const std::string n = std::to_string(i);
        children.push_back(start({"save", "--store", store.string(), "set", "K" + n, n}, "edit" + n));
    }
    // Waiting begins only after all children have been started. Calling finish() in the loop above
    // would run the edits one after another and test nothing.
    for (const auto& child : children) {
        Result r = finish(child);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.err, "");
    }
    eng::Log log;
    eng::KeyValueStore saved(store, &log);
    EXPECT_EQ(saved.values().size(), static_cast<std::size_t>(kEdits));
    // The values run from 0 to 39, so the default of -1 cannot pass for a saved one. A default of
    // 0 would hide the loss of K0.
    for (int i = 0; i < kEdits; ++i) EXPECT_EQ(saved.getInt("K" + std::to_string(i), -1), i) << i;
}
