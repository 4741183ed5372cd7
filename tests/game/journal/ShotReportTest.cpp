/*
 * Checks the record kept for each bullet and the lasting totals built from it. A shot passes
 * through calls in a fixed order: fired returns its index, struck opens a hit with that index,
 * damaged and killed apply to the open hit without naming a shot, and hitDone closes it. Along the
 * way counters are added to the store of the current Prefs::Scope, from which HuntJournal reads
 * them back. The report is static and has to be emptied with beginLevel between tests, while the
 * counters last as long as their store.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <string>

#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"
#include "game/journal/HuntJournal.h"
#include "game/journal/JournalScreen.h"
#include "game/journal/ShotReport.h"
#include "tests/engine/store/TempFolder.h"

namespace {

class Report : public testing::Test {
protected:
    eng::KeyValueStore store;  // in memory
    // Declared after the store on purpose: members are destroyed in reverse order, so the scope
    // ends while its store still exists.
    eng::Prefs::Scope scope{store};
    // The report is shared by the whole process; a shot left over from another test would shift
    // the indexes the tests rely on.
    void SetUp() override { ShotReport::beginLevel(); }
    void TearDown() override { ShotReport::beginLevel(); }

    // One bullet as the game hands it out: launch, strike, what the animal took, end of the hit.
    static void shoot(double at, float distance, const char* name, const char* tag, bool target, float damage = 0,
                      float healthAfter = 0, const char* killed = nullptr) {
        const int shot = ShotReport::fired(at, "Sniper Rifle 01");
        ShotReport::struck(shot, at + 0.25, distance, name, tag, target);
        // A damage of 0 means no damage call at all, so a shot at scenery keeps tookHealth false.
        if (damage > 0) ShotReport::damaged(damage, healthAfter);
        if (killed) ShotReport::killed(killed);
        ShotReport::hitDone();
    }
};

}  // namespace

TEST_F(Report, RecordsEachShotAndCountsItInTheJournal) {
    shoot(1.0, 52.4f, "Deer", "Head", true, 100, 0, "Deer (Clone)");
    ShotReport::coinsPaid(50);  // the zone score goes to the latest shot
    shoot(4.0, 30.0f, "BodyCollider", "Body", true, 40, 60);
    // Fired but never struck, which is how a miss is recorded: there is no separate call for it.
    const int miss = ShotReport::fired(6.0, "Sniper Rifle 01");
    (void)miss;
    shoot(8.0, 12.0f, "Rock", "scene", false);

    const auto& shots = ShotReport::shots();
    ASSERT_EQ(shots.size(), 4u);
    const ShotRecord& kill = shots[0];
    EXPECT_EQ(kill.rifle, "Sniper Rifle 01");
    EXPECT_DOUBLE_EQ(kill.time, 1.0);
    EXPECT_TRUE(kill.target);
    EXPECT_EQ(kill.zone, "Head");
    EXPECT_FLOAT_EQ(kill.distance, 52.4f);
    EXPECT_DOUBLE_EQ(kill.flightTime, 0.25);
    EXPECT_FLOAT_EQ(kill.damage, 100.0f);
    EXPECT_TRUE(kill.tookHealth);
    EXPECT_FLOAT_EQ(kill.healthAfter, 0.0f);
    EXPECT_TRUE(kill.killed);
    // The species comes from the name passed to killed, with the clone suffix removed.
    EXPECT_EQ(kill.species, "Deer");
    EXPECT_EQ(kill.coins, 50);
    EXPECT_EQ(ShotReport::line(kill), "52.4 m  Head  -100 hp (0 left)  kill  +50");
    EXPECT_EQ(ShotReport::line(shots[1]), "30.0 m  Body  -40 hp (60 left)");
    // The miss keeps its place in the list, so later shots do not move up and their indexes stay
    // valid.
    EXPECT_FALSE(shots[2].struck);
    EXPECT_EQ(ShotReport::line(shots[2]), "missed");
    EXPECT_FALSE(shots[3].target);
    EXPECT_EQ(shots[3].zone, "scene");
    EXPECT_EQ(ShotReport::line(shots[3]), "12.0 m  scene");
    // The latest hit is the body shot at index 1: the shot after it missed, and the last one
    // struck a rock, which is not a target.
    EXPECT_EQ(ShotReport::latestHit(), &shots[1]);

    const HuntJournal journal = HuntJournal::current();
    EXPECT_EQ(journal.shots, 4);
    // Only strikes on a target count as hits, so the rock is left out and 2 hits from 4 shots give
    // 50 percent.
    EXPECT_EQ(journal.hits, 2);
    EXPECT_DOUBLE_EQ(journal.accuracy(), 50.0);
    EXPECT_EQ(journal.head, 1);
    // Distances are stored as whole centimetres: 52.4 m becomes 5240.
    EXPECT_EQ(journal.longestShotCm, 5240);
    EXPECT_EQ(journal.kills, (std::map<std::string, int>{{"Deer", 1}}));

    // Every key the report wrote is the journal's own: the progress keys are never touched.
    for (const auto& [key, value] : store.values()) EXPECT_TRUE(key.starts_with("Journal")) << key;

    // A new level empties the report; the journal keeps its record.
    ShotReport::beginLevel();
    EXPECT_TRUE(ShotReport::shots().empty());
    EXPECT_EQ(ShotReport::latestHit(), nullptr);
    EXPECT_EQ(HuntJournal::current().shots, 4);
}

TEST_F(Report, OnlyTheShotsOwnFirstStrikeAndDamageCount) {
    // Damage outside a bullet's hit (a bite, a fall) is not the shot's; a kill still counts.
    const int shot = ShotReport::fired(0.0, "rifle");
    // The shot has been fired but has struck nothing, so no hit is open and this damage has no
    // record to go to.
    ShotReport::damaged(30, 70);
    ShotReport::killed("Wolf 3");
    EXPECT_FALSE(ShotReport::shots()[0].tookHealth);
    EXPECT_FALSE(ShotReport::shots()[0].killed);

    // A bullet passing through: its first strike is the record, the second changes nothing.
    ShotReport::struck(shot, 0.5, 80.0f, "Heart", "Untagged", true);
    ShotReport::damaged(100, 0);
    ShotReport::hitDone();
    // The same index strikes again at 90 m. The record and the journal's longest shot both have to
    // stay at the first strike's 80 m.
    ShotReport::struck(shot, 0.6, 90.0f, "Tree", "scene", false);
    ShotReport::damaged(10, -10);
    ShotReport::hitDone();
    const ShotRecord& record = ShotReport::shots()[0];
    EXPECT_EQ(record.zone, "Heart");
    EXPECT_FLOAT_EQ(record.distance, 80.0f);
    EXPECT_FLOAT_EQ(record.damage, 100.0f);

    // Strikes of a shot the report does not know (a full report, a bullet fired before the level
    // began) are dropped.
    ShotReport::struck(-1, 1.0, 5.0f, "Head", "Head", true);
    ShotReport::struck(7, 1.0, 5.0f, "Head", "Head", true);
    // Neither strike above opened a hit, so this damage must not end up on the last known shot
    // either.
    ShotReport::damaged(5, 5);
    ASSERT_EQ(ShotReport::shots().size(), 1u);

    const HuntJournal journal = HuntJournal::current();
    // Four strikes were reported, but one shot yields at most one hit: the pass-through and the
    // two unknown indexes add nothing.
    EXPECT_EQ(journal.hits, 1);
    EXPECT_EQ(journal.heart, 1);
    EXPECT_EQ(journal.longestShotCm, 8000);
    // The wolf was killed outside any hit, so it is missing from the shot's record yet counted
    // here, under its name without the number.
    EXPECT_EQ(journal.kills, (std::map<std::string, int>{{"Wolf", 1}}));
}

TEST_F(Report, KeepsABoundedNumberOfShotsButCountsThemAll) {
    // The loop runs one step past the limit on purpose: the extra shot gets -1 instead of an index
    // and is not kept, but the journal still counts it.
    for (std::size_t i = 0; i <= ShotReport::kMaxShots; ++i) {
        const int shot = ShotReport::fired(static_cast<double>(i), "rifle");
        EXPECT_EQ(shot, i < ShotReport::kMaxShots ? static_cast<int>(i) : -1);
    }
    EXPECT_EQ(ShotReport::shots().size(), ShotReport::kMaxShots);
    EXPECT_EQ(HuntJournal::current().shots, static_cast<int>(ShotReport::kMaxShots) + 1);
}

TEST(ShotReportNames, ZonesSurfacesAndSpecies) {
    struct Zone {
        const char* name;
        const char* tag;
        const char* zone;
    };
    // A zone tag decides first, whatever the name says. With "Untagged" or an empty tag the name
    // is searched for an organ, so "LungAnim" gives "Lungs"; failing that, the name itself is the
    // surface, and "?" stands for an empty one.
    const Zone zones[] = {
        {"HeadCollider", "Head", "Head"},
        {"x", "Brain", "Brain"},
        {"x", "Heart", "Heart"},
        {"x", "Lungs", "Lungs"},
        {"x", "Body", "Body"},
        {"LungAnim", "Untagged", "Lungs"},
        {"Heart", "", "Heart"},
        {"Brain Prefeb", "", "Brain"},
        {"Rock", "scene", "scene"},
        {"Rock", "Untagged", "Rock"},
        {"", "", "?"},
    };
    for (const Zone& z : zones) {
        SCOPED_TRACE(std::string(z.name) + "/" + z.tag);
        EXPECT_EQ(ShotReport::zoneOf(z.name, z.tag), z.zone);
    }
    // Endings are removed one after another: "Bear (1)(Clone)" loses "(Clone)", then "(1)". Other
    // text in brackets stays, as in "T (Rex)", and a name made only of digits is kept because
    // removing them would leave nothing.
    const std::pair<const char*, const char*> species[] = {
        {"Deer", "Deer"},
        {"Deer(Clone)", "Deer"},
        {"Deer (Clone)", "Deer"},
        {"Lion 12", "Lion"},
        {"Wolf3", "Wolf"},
        {"Boar (2)", "Boar"},
        {"Bear (1)(Clone)", "Bear"},
        {"Wild Boar (Clone) 4", "Wild Boar"},
        {"T (Rex)", "T (Rex)"},
        {"12", "12"},
        {"", "?"},
    };
    for (const auto& [name, expected] : species) EXPECT_EQ(ShotReport::speciesOf(name), expected) << name;
}

TEST(HuntJournalSave, ReadsOldSavesAsEmptyAndSurvivesARestart) {
    testing_support::TempFolder dir;
    const std::filesystem::path file = dir / "save.json";
    {
        // A save from before the journal: progress only.
        eng::KeyValueStore old(file);
        old.setInt("Coins", 500);
        old.setInt("Unlocked", 3);
        ASSERT_TRUE(old.flush());
    }
    {
        eng::KeyValueStore game(file);
        eng::Prefs::Scope scope(game);
        const HuntJournal empty = HuntJournal::current();
        EXPECT_EQ(empty.shots, 0);
        EXPECT_TRUE(empty.kills.empty());
        EXPECT_EQ(empty.text(),
                  "shots 0\nhits 0\naccuracy 0.0%\nhead 0\nheart 0\nlungs 0\nbrain 0\nlongest-shot 0.0m\n"
                  "won-hunt 0\nwon-challenge 0\nmissions-won 0\nkills 0\n");
        ShotReport::beginLevel();
        const int shot = ShotReport::fired(0.0, "rifle");
        // 61.27 m is kept as 6127 cm and printed with one decimal as 61.3m.
        ShotReport::struck(shot, 0.1, 61.27f, "Brain Prefeb", "", true);
        ShotReport::killed("Zebra (Clone)");
        ShotReport::hitDone();
        // Two shots without a strike bring the total to 3, so the single hit gives the 33.3%
        // expected after the restart.
        ShotReport::fired(1.0, "rifle");
        ShotReport::fired(2.0, "rifle");
        ShotReport::levelWon("hunt");
        ShotReport::levelWon("challenge");
        ShotReport::missionWon();
        // Empties the static report for later tests; the counters already sit in the store and are
        // unaffected.
        ShotReport::beginLevel();
        ASSERT_TRUE(game.flush());
    }
    eng::KeyValueStore restarted(file);
    EXPECT_EQ(restarted.getInt("Coins"), 500);
    EXPECT_EQ(restarted.getInt("Unlocked"), 3);
    // Here the journal is read straight from the given store, so no scope is needed.
    EXPECT_EQ(HuntJournal::read(restarted).text(),
              "shots 3\nhits 1\naccuracy 33.3%\nhead 0\nheart 0\nlungs 0\nbrain 1\nlongest-shot 61.3m\n"
              "won-hunt 1\nwon-challenge 1\nmissions-won 1\nkills 1\nkills Zebra 1\n");
}

TEST(HuntJournalSave, BadOrFullCountersNeitherBreakNorWrap) {
    eng::KeyValueStore store;
    eng::Prefs::Scope scope(store);
    store.setString("JournalShots", "many");  // wrong type: reads 0
    store.setInt("JournalHits", -4);          // negative: reads 0, the next hit makes it 1
    store.setInt("JournalMissionsWon", INT_MAX);
    store.setInt("JournalKills.Fox", INT_MAX);
    store.setInt("JournalKills.Elk", 5);
    store.setInt("JournalKills.", 9);  // no species: not a species
    HuntJournal journal = HuntJournal::read(store);
    EXPECT_EQ(journal.shots, 0);
    EXPECT_EQ(journal.hits, 0);
    EXPECT_EQ(journal.kills, (std::map<std::string, int>{{"Elk", 5}, {"Fox", INT_MAX}}));
    // Adding Elk's 5 to Fox's INT_MAX would overflow an int, so the sum stops at the largest
    // value.
    EXPECT_NE(journal.text().find("kills 2147483647\n"), std::string::npos);  // the total saturates

    HuntJournal::count("JournalHits");
    // The counter is already at INT_MAX and has to stay there; wrapping would turn it negative,
    // and it would then read as 0.
    ShotReport::missionWon();
    // In centimetres this distance is far beyond an int and is capped at INT_MAX. The negative
    // distance after it must not replace that record.
    HuntJournal::noteDistance(1e30f);
    HuntJournal::noteDistance(-3.0f);
    journal = HuntJournal::read(store);
    EXPECT_EQ(journal.hits, 1);
    EXPECT_EQ(journal.missionsWon, INT_MAX);
    EXPECT_EQ(journal.longestShotCm, INT_MAX);
}

TEST(JournalScreenText, ShowsTheRecordAndTheMostHuntedSpecies) {
    // Filled by hand with no store behind it, since the screen texts depend only on the journal
    // passed in.
    HuntJournal journal;
    EXPECT_EQ(JournalScreen::killsText(journal), "No kills yet");
    journal.shots = 8;
    journal.hits = 6;
    journal.longestShotCm = 7391;
    journal.wonHunt = 2;
    const std::string record = JournalScreen::recordText(journal);
    EXPECT_NE(record.find("Accuracy  75.0 %"), std::string::npos) << record;
    EXPECT_NE(record.find("Longest shot  73.9 m"), std::string::npos) << record;
    EXPECT_NE(record.find("Hunts won  2"), std::string::npos) << record;

    // Most kills first (ties in name order), ten shown, the rest counted.
    for (int i = 0; i < 12; ++i) journal.kills["S" + std::to_string(10 + i)] = i % 3 == 0 ? 5 : 1;
    const std::string kills = JournalScreen::killsText(journal);
    EXPECT_TRUE(kills.starts_with("S10  5\nS13  5\nS16  5\nS19  5\nS11  1\n")) << kills;
    EXPECT_TRUE(kills.ends_with("\nand 2 more")) << kills;
    // Ten species lines plus the closing "and 2 more" make eleven lines, hence ten line breaks.
    EXPECT_EQ(std::count(kills.begin(), kills.end(), '\n'), 10);
}
