#include <gtest/gtest.h>

#include <functional>

#include "TempFolder.h"
#include "engine/core/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"
#include "engine/store/StoreService.h"

using testing_support::TempFolder;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Runs game code from inside the frame handlers.
class Script : public eng::Component {
public:
    std::function<void()> onUpdate;
    void Update() override {
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
};

int savedInt(const std::filesystem::path& file, const char* key) {
    eng::Log log;
    return eng::KeyValueStore(file, &log).getInt(key, -1);
}

}  // namespace

TEST(StoreService, WritesReachTheDiskAtTheEndOfTheirFrameAndOnlyWhenSomethingChanged) {
    TempFolder dir;
    const auto file = dir / "save.json";
    eng::Engine engine;
    engine.service<eng::StoreService>().open(file);
    auto& script = engine.createObject("script").addComponent<Script>();
    engine.tick(kFrame);
    EXPECT_FALSE(std::filesystem::exists(file));  // nothing written yet: nothing to save

    script.onUpdate = [&] {
        eng::Prefs::setInt("Coins", eng::Prefs::getInt("Coins") + 100);
        EXPECT_EQ(eng::Prefs::getInt("Coins"), 100);  // visible at once
    };
    engine.tick(kFrame);
    EXPECT_EQ(savedInt(file, "Coins"), 100);

    // A frame without changes writes nothing, even when the same value is stored again.
    std::filesystem::remove(file);
    script.onUpdate = [] { eng::Prefs::setInt("Coins", 100); };
    engine.runFrames(3, kFrame);
    EXPECT_FALSE(std::filesystem::exists(file));

    script.onUpdate = [] { eng::Prefs::setString("claimTime", "noon"); };
    engine.tick(kFrame);
    EXPECT_EQ(savedInt(file, "Coins"), 100);
    EXPECT_TRUE(engine.log().lines().empty());
}

TEST(StoreService, LastChangesAreSavedWhenTheEngineGoesAndPrefsFallBackToMemory) {
    TempFolder dir;
    const auto file = dir / "save.json";
    {
        eng::Engine engine;
        engine.service<eng::StoreService>().open(file);
        eng::Prefs::setInt("Unlocked", 4);  // outside any frame: no end of frame follows
    }
    EXPECT_EQ(savedInt(file, "Unlocked"), 4);
    EXPECT_EQ(eng::Prefs::installed(), nullptr);
    // The fallback answers with the defaults and never touches a file.
    EXPECT_EQ(eng::Prefs::getInt("Unlocked"), 0);
    EXPECT_EQ(eng::Prefs::getInt("gameOpenCounter", 0), 0);
    EXPECT_EQ(eng::Prefs::getString("claimTime"), "");
    EXPECT_TRUE(eng::Prefs::flush());
}

TEST(StoreService, AnAttachedStoreIsCommittedEveryFrame) {
    TempFolder dir;
    const auto file = dir / "save.json";
    eng::Log storeLog;
    eng::KeyValueStore store(file, &storeLog);
    eng::Engine engine;
    engine.service<eng::StoreService>().attach(store);
    auto& script = engine.createObject("script").addComponent<Script>();
    script.onUpdate = [] { eng::Prefs::setInt("Tutorial", 1); };
    engine.tick(kFrame);
    EXPECT_EQ(&eng::Prefs::store(), &store);
    EXPECT_EQ(savedInt(file, "Tutorial"), 1);
}

TEST(StoreService, ASecondGameOnTheSameSaveReadsItAndSavesNothing) {
    TempFolder dir;
    const auto file = dir / "save.json";
    std::filesystem::create_symlink("save.json", dir / "link.json");  // another name for the same save
    using Sharing = eng::KeyValueStore::Sharing;
    {
        eng::Engine first;
        first.service<eng::StoreService>().open(file);
        eng::Prefs::setInt("Coins", 5);
        first.tick(kFrame);

        for (const auto& name : {file, dir / "link.json"}) {
            SCOPED_TRACE(name.string());
            eng::Log log;
            eng::KeyValueStore second(name, &log, Sharing::Game);
            EXPECT_TRUE(second.readOnly());
            EXPECT_EQ(second.getInt("Coins"), 5);  // what the first game saved
            ASSERT_EQ(log.lines().size(), 1u);
            EXPECT_TRUE(log.contains(file.string() + " is in use by another running game"));
            second.setInt("Coins", 99);
            EXPECT_EQ(second.getInt("Coins"), 99);  // the run goes on in memory
            EXPECT_FALSE(second.commitIfDirty());
            EXPECT_FALSE(second.flush());
            EXPECT_EQ(log.lines().size(), 1u);  // said once, not every frame

            // The save command's store defers too, silently (the command reports it).
            eng::Log editLog;
            eng::KeyValueStore edit(name, &editLog, Sharing::Edit);
            EXPECT_TRUE(edit.readOnly());
            edit.setInt("Coins", 98);
            EXPECT_FALSE(edit.flush());
            EXPECT_TRUE(editLog.lines().empty());
        }
        EXPECT_EQ(savedInt(file, "Coins"), 5);
        // The first game still saves.
        eng::Prefs::setInt("Coins", 6);
        first.tick(kFrame);
        EXPECT_EQ(savedInt(file, "Coins"), 6);
        EXPECT_TRUE(first.log().lines().empty());
    }
    // Once the first game has gone, the next one saves.
    eng::Log log;
    eng::KeyValueStore next(file, &log, Sharing::Game);
    EXPECT_FALSE(next.readOnly());
    next.setInt("Coins", 7);
    EXPECT_TRUE(next.flush());
    EXPECT_EQ(savedInt(file, "Coins"), 7);
    EXPECT_TRUE(log.lines().empty());
}
