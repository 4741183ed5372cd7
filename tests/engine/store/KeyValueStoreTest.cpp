#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include <nlohmann/json.hpp>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/KeyValueStore.h"

using eng::KeyValueStore;
using testing_support::readFile;
using testing_support::TempFolder;
using testing_support::writeFile;

namespace {

class StoreFile : public testing::Test {
protected:
    TempFolder dir;
    std::filesystem::path file = dir / "save.json";
    eng::Log log;

    std::filesystem::path damaged(int n) const { return dir / ("save.json.damaged-" + std::to_string(n)); }
    // Lines of the log that name the save file.
    std::size_t reportsAboutFile() const { return log.count(file.string()); }
};

}  // namespace

TEST_F(StoreFile, ValuesSurviveARestart) {
    const eng::StoreValues written = {
        {"Coins", INT_MAX},
        {"Unlocked", INT_MIN},
        {"zero", 0},
        {"Sniper Rifle 01", 6676},
        {"claimTime", std::string("2024-05-01 10:00:00")},
        {"empty", std::string()},
        {"tricky", std::string("quote \" backslash \\ newline \n tab \t \xc3\xbc")},
    };
    {
        KeyValueStore store(file, &log);
        for (const auto& [key, value] : written) {
            if (const int* i = std::get_if<int>(&value)) {
                store.setInt(key, *i);
            } else {
                store.setString(key, std::get<std::string>(value));
            }
        }
        ASSERT_TRUE(store.flush());
    }
    KeyValueStore reopened(file, &log);
    EXPECT_EQ(reopened.values(), written);
    EXPECT_TRUE(log.lines().empty());

    // The file is plain JSON a person can read and edit.
    auto doc = nlohmann::json::parse(readFile(file));
    EXPECT_EQ(doc["ints"]["Coins"], INT_MAX);
    EXPECT_EQ(doc["texts"]["claimTime"], "2024-05-01 10:00:00");
}

TEST_F(StoreFile, IntegersAndTextsAreKeptApart) {
    {
        KeyValueStore store(file, &log);
        store.setInt("Coins", 5);
        store.setString("claimTime", "noon");
        store.setInt("switched", 1);
        store.setString("switched", "now a text");
        ASSERT_TRUE(store.flush());
    }
    KeyValueStore store(file, &log);
    EXPECT_EQ(store.getString("Coins"), "");
    EXPECT_EQ(store.getInt("claimTime"), 0);
    EXPECT_EQ(store.getInt("claimTime", 7), 7);
    EXPECT_TRUE(store.hasKey("Coins"));
    EXPECT_TRUE(store.hasKey("claimTime"));
    EXPECT_EQ(store.getInt("switched", -1), -1);
    EXPECT_EQ(store.getString("switched"), "now a text");
    EXPECT_FALSE(store.hasKey("absent"));
    EXPECT_EQ(store.getInt("absent"), 0);
    EXPECT_EQ(store.getInt("absent", 42), 42);
    EXPECT_EQ(store.getString("absent"), "");
}

TEST_F(StoreFile, UnusableFileIsSetAsideAndTheStoreStartsEmpty) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"cut off mid-write", R"({"format":"sniper-save","version":1,"ints":{"Coins":5)"},
        {"empty", ""},
        {"binary junk", std::string("\0\xff\xfe junk", 8)},
        {"not an object", "[1, 2, 3]"},
        {"another format", R"({"format":"notes","version":1,"ints":{"Coins":5}})"},
        {"a newer version", R"({"format":"sniper-save","version":2,"ints":{"Coins":5}})"},
        {"ints not an object", R"({"format":"sniper-save","version":1,"ints":[5]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        writeFile(file, c.bytes);
        KeyValueStore store(file, &log);

        EXPECT_TRUE(store.values().empty());
        EXPECT_EQ(reportsAboutFile(), 1u);
        EXPECT_TRUE(log.contains("error: "));
        ASSERT_TRUE(std::filesystem::exists(damaged(1)));
        EXPECT_EQ(readFile(damaged(1)), c.bytes);  // kept as it was, for inspection
        EXPECT_FALSE(std::filesystem::exists(file));

        // The game carries on: new progress is saved in a fresh file.
        store.setInt("Coins", 1);
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(KeyValueStore(file, &log).getInt("Coins"), 1);
        EXPECT_EQ(reportsAboutFile(), 1u);  // reported once, not on every later write
        std::filesystem::remove(damaged(1));
    }
}

TEST_F(StoreFile, EarlierDamagedCopiesAreNeverOverwritten) {
    writeFile(file, "first damage");
    { KeyValueStore store(file, &log); }
    writeFile(file, "second damage");
    { KeyValueStore store(file, &log); }
    EXPECT_EQ(readFile(damaged(1)), "first damage");
    EXPECT_EQ(readFile(damaged(2)), "second damage");
}

TEST_F(StoreFile, AFolderInTheFilesPlaceIsSetAside) {
    std::filesystem::create_directory(file);
    KeyValueStore store(file, &log);
    EXPECT_EQ(reportsAboutFile(), 1u);
    EXPECT_TRUE(std::filesystem::is_directory(damaged(1)));
    store.setInt("Coins", 3);
    EXPECT_TRUE(store.flush());
}

TEST_F(StoreFile, BadEntriesAreSkippedTheRestIsReadAndACopyIsKept) {
    struct Case {
        const char* entry;  // the bad part of the file
        const char* key;    // the key the report must name
    };
    const Case cases[] = {
        {R"("ints":{"Coins":3000000000,"Unlocked":3},"texts":{"T0":"ok"})", "Coins"},
        {R"("ints":{"Coins":-2147483649,"Unlocked":3},"texts":{"T0":"ok"})", "Coins"},
        {R"("ints":{"Coins":1.5,"Unlocked":3},"texts":{"T0":"ok"})", "Coins"},
        {R"("ints":{"Coins":"12","Unlocked":3},"texts":{"T0":"ok"})", "Coins"},
        {R"("ints":{"Unlocked":3},"texts":{"T0":"ok","claimTime":5})", "claimTime"},
        {R"("ints":{"Unlocked":3},"texts":{"T0":"ok","Unlocked":"x"})", "Unlocked"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        log.clear();
        const std::string bytes = std::string(R"({"format":"sniper-save","version":1,)") + c.entry + "}";
        writeFile(file, bytes);
        KeyValueStore store(file, &log);

        EXPECT_EQ(store.getInt("Unlocked"), 3);
        EXPECT_EQ(store.getString("T0"), "ok");
        ASSERT_EQ(reportsAboutFile(), 1u);
        EXPECT_TRUE(log.contains(std::string("\"") + c.key + "\""));
        EXPECT_EQ(readFile(damaged(1)), bytes);
        EXPECT_EQ(readFile(file), bytes);  // untouched until the next write
        std::filesystem::remove(damaged(1));
    }
}

TEST_F(StoreFile, FailedWriteKeepsThePreviousFileAndIsRetried) {
    // Ways to make writing fail that hold even for root (permissions do not stop root).
    struct Case {
        const char* what;
        std::function<void()> block;
        std::function<void()> unblock;
    };
    const std::filesystem::path folder = dir / "saves";
    const std::filesystem::path saveFile = folder / "save.json";
    const std::filesystem::path moved = dir / "saves.moved";
    const Case cases[] = {
        {"a folder where the new file must be written",
         [&] { std::filesystem::create_directory(eng::tempPathFor(saveFile)); },
         [&] { std::filesystem::remove(eng::tempPathFor(saveFile)); }},
        {"the save folder replaced by a file",
         [&] {
             std::filesystem::rename(folder, moved);
             writeFile(folder, "not a folder");
         },
         [&] {
             std::filesystem::remove(folder);
             std::filesystem::rename(moved, folder);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directory(folder);
        {
            KeyValueStore first(saveFile, &log);
            first.setInt("Coins", 10);
            ASSERT_TRUE(first.flush());
        }
        const std::string before = readFile(saveFile);
        KeyValueStore store(saveFile, &log);

        c.block();
        store.setInt("Coins", 20);
        EXPECT_FALSE(store.commitIfDirty());
        store.setInt("Coins", 21);
        EXPECT_FALSE(store.commitIfDirty());
        EXPECT_FALSE(store.flush());
        EXPECT_EQ(store.getInt("Coins"), 21);  // still there for the game
        EXPECT_EQ(log.count("could not save to " + saveFile.string()), 1u);  // once, not every frame
        c.unblock();

        EXPECT_EQ(readFile(saveFile), before);
        EXPECT_TRUE(store.commitIfDirty());
        EXPECT_EQ(KeyValueStore(saveFile, &log).getInt("Coins"), 21);
        EXPECT_TRUE(log.contains("works again"));
    }
}

TEST_F(StoreFile, ImportReplacesEverythingOrNothing) {
    KeyValueStore store(file, &log);
    store.setInt("Coins", 10);
    store.setString("claimTime", "old");
    ASSERT_TRUE(store.flush());
    const std::string before = readFile(file);

    const char* bad[] = {
        R"({"format":"sniper-save","version":1,"ints":{"Coins":99)",
        R"({"format":"sniper-save","version":1,"ints":{"Coins":99,"Gun1":2147483648}})",
        R"({"format":"sniper-save","version":1,"texts":{"claimTime":["x"]}})",
        R"({"ints":{"Coins":99}})",
    };
    for (const char* doc : bad) {
        SCOPED_TRACE(doc);
        std::string problem;
        EXPECT_EQ(store.importJson(doc, problem), KeyValueStore::ImportResult::BadDocument);
        EXPECT_FALSE(problem.empty());
        EXPECT_EQ(store.getInt("Coins"), 10);
        EXPECT_EQ(readFile(file), before);
    }

    std::string problem;
    ASSERT_EQ(store.importJson(R"({"format":"sniper-save","version":1,"ints":{"Gun1":1}})", problem),
              KeyValueStore::ImportResult::Imported);
    EXPECT_FALSE(store.hasKey("Coins"));
    EXPECT_FALSE(store.hasKey("claimTime"));
    EXPECT_EQ(KeyValueStore(file, &log).getInt("Gun1"), 1);
}
