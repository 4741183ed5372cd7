/*
 * Tests the daily reward calendar and its claim timer on a hand-moved clock and a store that
 * outlives each engine. A scene test opens the game, presses the claim button, moves the clock
 * with wait() or by changing now between close() and open(), and then reads the cells, the
 * countdown and the store. In the store, "reward" counts the days already claimed, "T" is 1 while
 * a wait runs and "claimTime" is the moment the wait is counted from. The remaining tests check
 * the time text, the system clock and components without scene references.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "CalendarScene.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace servicestest {
namespace {

using Calendar = CalendarScene;

// One row of the reward table. The coins go up by 100 every three days, 100 * ((day - 1) / 3 + 1)
// in whole numbers: day 10 gives 9 / 3 + 1 = 4, so 400.
struct DayCase {
    int day;
    int coins;
    const char* text;
};

// The reward table as the calendar shows it (day 9 has always read without its blank).
const std::vector<DayCase> kDays = {
    {1, 100, " Day 1 Reward: 100 COINS"},     {2, 100, " Day 2 Reward: 100 COINS"},
    {3, 100, " Day 3 Reward: 100 COINS"},     {4, 200, " Day 4 Reward: 200 COINS"},
    {5, 200, " Day 5 Reward: 200 COINS"},     {6, 200, " Day 6 Reward: 200 COINS"},
    {7, 300, " Day 7 Reward: 300 COINS"},     {8, 300, " Day 8 Reward: 300 COINS"},
    {9, 300, " Day 9Reward: 300 COINS"},      {10, 400, " Day 10 Reward: 400 COINS"},
    {11, 400, " Day 11 Reward: 400 COINS"},   {12, 400, " Day 12 Reward: 400 COINS"},
    {13, 500, " Day 13 Reward: 500 COINS"},   {14, 500, " Day 14 Reward: 500 COINS"},
    {15, 500, " Day 15 Reward: 500 COINS"},   {16, 600, " Day 16 Reward: 600 COINS"},
    {17, 600, " Day 17 Reward: 600 COINS"},   {18, 600, " Day 18 Reward: 600 COINS"},
    {19, 700, " Day 19 Reward: 700 COINS"},   {20, 700, " Day 20 Reward: 700 COINS"},
    {21, 700, " Day 21 Reward: 700 COINS"},   {22, 800, " Day 22 Reward: 800 COINS"},
    {23, 800, " Day 23 Reward: 800 COINS"},   {24, 800, " Day 24 Reward: 800 COINS"},
    {25, 900, " Day 25 Reward: 900 COINS"},   {26, 900, " Day 26 Reward: 900 COINS"},
    {27, 900, " Day 27 Reward: 900 COINS"},   {28, 1000, " Day 28 Reward: 1000 COINS"},
    {29, 1000, " Day 29 Reward: 1000 COINS"}, {30, 1000, " Day 30 Reward: 1000 COINS"},
};

}  // namespace

TEST_F(Calendar, EachDayPaysItsCoinsShowsItsTextAndMovesTheGreenCellOn) {
    for (const DayCase& c : kDays) {
        SCOPED_TRACE("day " + std::to_string(c.day));
        // The counter holds the days already claimed, so the day on offer is one more than it.
        // Starting with 50 coins shows that a claim adds to the balance and does not replace it.
        store.setInt("reward", c.day - 1);
        store.setInt("Coins", 50);
        open();
        EXPECT_TRUE(calendar->dayFlag(c.day));
        EXPECT_EQ(tint(c.day), kGreen);
        EXPECT_EQ(marksShown(), c.day - 1);

        // From the second row on, the wait of the previous row is still running, since the store
        // is shared and the clock has not moved. The press works all the same, because
        // pressClaim() calls both operations directly and does not need a visible button.
        pressClaim();
        EXPECT_EQ(stored("Coins"), 50 + c.coins);
        EXPECT_EQ(rewardLine->text, c.text);
        EXPECT_EQ(stored("reward"), c.day);
        EXPECT_TRUE(markShown(c.day));
        EXPECT_EQ(tint(c.day), kWhite);
        // Day 30 has no next cell, so no cell turns green and no day flag is left after its claim.
        if (c.day < Mydailyreward::kDays) {
            EXPECT_EQ(tint(c.day + 1), kGreen);
            EXPECT_TRUE(calendar->dayFlag(c.day + 1));
        }
        EXPECT_EQ(flagged(), c.day < Mydailyreward::kDays ? 1 : 0);
        EXPECT_FALSE(buttonShown());
        close();
    }
    // Days outside 1 to 30 give no coins and an empty text.
    EXPECT_EQ(Mydailyreward::coinsForDay(0), 0);
    EXPECT_EQ(Mydailyreward::textForDay(31), "");
}

TEST_F(Calendar, AFreshStoreOffersDayOneAndTheFirstClaimStartsTheWait) {
    open();
    EXPECT_TRUE(calendar->d1);
    EXPECT_EQ(tint(1), kGreen);
    // The cells start in a grey of their own, so this shows that the calendar leaves a day alone
    // until its turn comes.
    EXPECT_EQ(tint(2), kUntinted);
    EXPECT_TRUE(buttonShown());
    EXPECT_TRUE(claimArea->activeSelf()) << "the claim area two levels above the button shows too";
    EXPECT_TRUE(countdownLine->gameObject().activeSelf()) << "the countdown line shows at start";
    EXPECT_TRUE(engine->log().contains(" time now2026-03-01 10:00:00"));

    pressClaim();
    EXPECT_EQ(stored("Coins"), 100);
    EXPECT_EQ(stored("reward"), 1);
    EXPECT_TRUE(markShown(1));
    EXPECT_EQ(tint(1), kWhite);
    EXPECT_EQ(tint(2), kGreen);
    EXPECT_FALSE(buttonShown());
    EXPECT_EQ(store.getString("claimTime"), "2026-03-01 10:00:00");
    EXPECT_EQ(timer->timenow, "2026-03-01 10:00:00");
    EXPECT_EQ(stored("T"), 1);
    EXPECT_EQ(countdown(), "23 : 59 : 60");
    const auto& lines = engine->log().lines();
    const auto day1 = std::find(lines.begin(), lines.end(), "day 1 reward claimes");
    // Fatal checks, as the iterator and the one after it are read below; the coin line must come
    // directly after the day line.
    ASSERT_NE(day1, lines.end());
    ASSERT_NE(day1 + 1, lines.end());
    EXPECT_EQ(*(day1 + 1), "reward:100");
}

TEST_F(Calendar, ReopeningOnDayNineShowsNineMarksAndNoClaimButton) {
    store.setInt("reward", 9);
    open();
    EXPECT_EQ(marksShown(), 9);
    EXPECT_EQ(tint(10), kGreen);
    EXPECT_EQ(flagged(), 1);
    EXPECT_TRUE(calendar->d10);
    // No wait was stored, so none ends here to bring the button back, and a counter above 0 does
    // not show it as a fresh store does.
    EXPECT_FALSE(buttonShown());
    EXPECT_FALSE(claimArea->activeSelf());

    pressClaim();
    EXPECT_EQ(stored("Coins"), 400);
    EXPECT_EQ(rewardLine->text, " Day 10 Reward: 400 COINS");
    EXPECT_FALSE(engine->log().contains("day 1 reward claimes"));
}

TEST_F(Calendar, AFinishedOrForeignDayCounterShowsNothingAndPaysNothing) {
    // 30 means that every day is claimed; 31 and -1 lie outside the counter's range. All three
    // show no marks at all, not even the 30 that a finished calendar has earned.
    for (const int r : {30, 31, -1}) {
        SCOPED_TRACE("reward " + std::to_string(r));
        store.setInt("reward", r);
        store.setInt("Coins", 7);
        // The press at the end of each pass leaves T at 1 in the shared store, so it is put back
        // for the next value.
        store.setInt("T", 0);
        open();
        EXPECT_EQ(flagged(), 0);
        EXPECT_EQ(marksShown(), 0);
        EXPECT_EQ(tint(1), kUntinted);
        claimButton->setActive(true);  // the scene may show it once a wait ends

        pressClaim();
        EXPECT_EQ(stored("Coins"), 7);
        // The counter keeps even a foreign value; the claim does not bring it back into range.
        EXPECT_EQ(stored("reward"), r);
        EXPECT_FALSE(buttonShown());
        EXPECT_EQ(stored("T"), 1) << "the press still starts a new wait";
        close();
    }
}

TEST_F(Calendar, TheCountdownRunsFromTheClaimAndReopensAfter23Hours58Minutes) {
    open();
    pressClaim();             // 10:00:00
    // The timer sits on the Calendar object, outside this panel, so it goes on counting and can
    // open the panel again.
    panel->setActive(false);  // the player closed the calendar
    struct Step {
        std::time_t after;  // seconds since the claim
        const char* line;
    };
    // Each part is taken from its own start: 23 minus the hours, 59 minus the minutes, 60 minus
    // the seconds passed. After 3661 seconds, or 1 h 1 min 1 s, that gives 22 : 58 : 59, and after
    // exactly 60 seconds it gives 23 : 58 : 60.
    const Step steps[] = {
        {5, "23 : 59 : 55"},
        {60, "23 : 58 : 60"},
        {3600 + 61, "22 : 58 : 59"},
        {23 * 3600 + 57 * 60 + 59, "0 : 2 : 1"},
    };
    std::time_t elapsed = 0;
    for (const Step& s : steps) {
        // The steps count from the claim but wait() moves the clock on from where it is, so only
        // the difference is passed: 60 - 5 = 55 for the second step.
        wait(s.after - elapsed);
        elapsed = s.after;
        EXPECT_EQ(countdown(), s.line) << s.after;
        EXPECT_EQ(stored("T"), 1);
        EXPECT_FALSE(buttonShown());
        EXPECT_FALSE(panel->activeSelf());
    }
    // The last step was at 86279 seconds and this makes 86280, which is 23 h 58 min. The countdown
    // aims at 24 hours, so the wait ends while it still shows about two minutes.
    wait(1);  // 09:58:00 the next day
    EXPECT_EQ(stored("T"), 0);
    EXPECT_EQ(countdown(), "");
    EXPECT_TRUE(buttonShown());
    EXPECT_TRUE(panel->activeSelf());

    pressClaim();
    EXPECT_EQ(stored("Coins"), 200);
    EXPECT_EQ(stored("reward"), 2);
    EXPECT_EQ(store.getString("claimTime"), "2026-03-02 09:58:00");
}

TEST_F(Calendar, AWaitGoesOnAcrossRestartsAndEndsOnTheFirstFrameOnceItIsOver) {
    open();
    pressClaim();
    close();

    // close() has saved the clock's time in now, and open() starts the next clock from it, so a
    // change between the two is time passing with the game closed.
    now += 3600;  // the game stays closed for an hour
    open();
    EXPECT_EQ(stored("T"), 1);
    // One hour has passed and no minutes or seconds, so only the hours part has moved from 23 : 59
    // : 60.
    EXPECT_EQ(countdown(), "22 : 59 : 60");
    EXPECT_FALSE(buttonShown());
    close();

    now += 23 * 3600;  // and then for a day: the wait ended while it was closed
    open();
    EXPECT_EQ(stored("T"), 0);
    EXPECT_TRUE(buttonShown());
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(tint(2), kGreen);
    pressClaim();
    EXPECT_EQ(stored("Coins"), 200);
    EXPECT_EQ(stored("reward"), 2);
}

TEST_F(Calendar, AClaimTimeAheadOfTheClockWaitsUntil23Hours58MinutesAfterIt) {
    store.setInt("reward", 3);
    store.setInt("T", 1);
    store.setString("claimTime", "2026-03-01 11:00:00");  // an hour ahead: the clock was set back
    open();
    // A claim in the future counts as no time passed, so the line shows the full wait and not 24
    // hours and more.
    EXPECT_EQ(countdown(), "23 : 59 : 60");
    EXPECT_EQ(stored("T"), 1);

    // This takes the clock to 11:00:05, five seconds after the stored claim.
    wait(3600 + 5);
    EXPECT_EQ(countdown(), "23 : 59 : 55");
    // 86280 - 6 seconds, on top of the 5 already passed, makes 86279, one short of the end; the
    // wait(1) below completes it.
    wait(23 * 3600 + 58 * 60 - 6);
    EXPECT_EQ(stored("T"), 1);
    EXPECT_FALSE(buttonShown());
    wait(1);
    EXPECT_EQ(stored("T"), 0);
    EXPECT_TRUE(buttonShown());
}

TEST_F(Calendar, AnUnreadableClaimTimeEndsTheWaitWithOneLogLine) {
    // Only one form is accepted, with zero-padded numbers and one blank between date and time, so
    // near misses belong here as much as plain nonsense.
    const char* damaged[] = {
        "",
        "yesterday",
        "2026-02-30 10:00:00",   // no such day
        "2026-03-01 24:00:00",   // no such hour
        "2026-03-01 10:00:00Z",  // stray character
        "03/01/2026 10:00:00",   // another date form
        "2026-3-1 10:00:00",
        "2026-03-01\n10:00:00",  // a line break where the blank belongs
        "\x1b[2J2026-03-01 10:00",
    };
    for (const char* text : damaged) {
        SCOPED_TRACE(std::string("claimTime '") + text + "'");
        // Set again in each pass, because the claim at the end of the last one moved the counter
        // to 5 and stored a readable time.
        store.setInt("reward", 4);
        store.setInt("T", 1);
        store.setString("claimTime", text);
        open();
        EXPECT_EQ(stored("T"), 0);
        EXPECT_TRUE(buttonShown());
        EXPECT_TRUE(panel->activeSelf());
        EXPECT_EQ(countdown(), "");
        // Two more frames show that the text is not read and reported again once the wait has
        // ended.
        wait(1);
        wait(1);
        EXPECT_EQ(engine->log().count("cannot be read"), 1u);
        // A raw line break or escape character from the store could split a log line or act on a
        // terminal, so neither may appear in a line.
        for (const std::string& line : engine->log().lines()) {
            EXPECT_EQ(line.find_first_of("\n\x1b"), std::string::npos) << "the save's text reaches the log escaped";
        }
        pressClaim();
        EXPECT_EQ(stored("reward"), 5) << "the calendar goes on";
        // The press replaces the unreadable text with the present time, so the next wait counts
        // from a valid claim.
        EXPECT_EQ(store.getString("claimTime"), ClaimClock::format(clock->now()));
        close();
    }
}

TEST_F(Calendar, TheClaimTimeReadsBackAsWritten) {
    // The texts cover a leap day, the last second of a day, midnight and a year before 2000.
    for (const char* text : {"2026-03-01 10:00:00", "2028-02-29 23:59:59", "1999-12-31 00:00:00"}) {
        const auto seconds = ClaimClock::parse(text);
        ASSERT_TRUE(seconds) << text;
        EXPECT_EQ(ClaimClock::format(*seconds), text);
    }
    // From 10:00:00 to 09:58:00 the next day is 86280 seconds, so the wait constant is two minutes
    // short of a day.
    EXPECT_EQ(*ClaimClock::parse("2026-03-02 09:58:00") - *ClaimClock::parse("2026-03-01 10:00:00"),
              rewardtimecalculator::kWaitSeconds);
}

// The system clock gave UTC where the claim time is the player's local date and time: east of
// Greenwich the stored claim read hours early. Read in a zone 5 h 30 min ahead of UTC.
TEST(CalendarClock, TheClaimTimeOfTheSystemClockIsTheLocalDateAndTime) {
    // The value is copied because setenv() may invalidate the text that getenv() returned; the
    // pointer itself is later only compared with null. In a POSIX zone text the sign is that of
    // the step from local time to UTC, so -5:30 means ahead of UTC.
    const char* before = std::getenv("TZ");
    const std::string saved = before ? before : "";
    ::setenv("TZ", "<+0530>-5:30", 1);
    ::tzset();
    const std::time_t utc = std::time(nullptr);
    const std::string claimed = ClaimClock::format(eng::SystemWallClock().now());
    std::tm local{};
    ::localtime_r(&utc, &local);
    // timegm() takes the local fields as if they were UTC, so midnight UTC becomes 05:30 of the
    // same day. parse() likewise knows no zone, which makes the two numbers comparable.
    const std::time_t expected = ::timegm(&local);  // the local date and time, counted as the epoch does
    // The zone is put back before the checks, so that a failed fatal check cannot leave it changed
    // for later tests.
    if (before) {
        ::setenv("TZ", saved.c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();
    const auto read = ClaimClock::parse(claimed);
    ASSERT_TRUE(read) << claimed;
    // The clock is read twice, once for each side, so a second may turn over between the readings.
    EXPECT_LE(std::abs(static_cast<long>(*read - expected)), 2L) << claimed;
}

TEST(CalendarReferences, MissingSceneReferencesAreSkippedWithOneLineEach) {
    eng::KeyValueStore store;
    eng::Prefs::Scope scope(store);
    eng::Engine engine;
    engine.setWallClock(std::make_unique<eng::ManualWallClock>(at("2026-03-01 10:00:00")));
    auto& holder = engine.createObject("Calendar");
    auto& calendar = holder.addComponent<Mydailyreward>();
    auto& timer = holder.addComponent<rewardtimecalculator>();
    // Both components start here with none of their scene references set.
    engine.tick(0.02);
    calendar.Getreward();
    timer.ClaimTime();
    // Further frames give the timer the chance to miss its countdown text again, which must not
    // add a second line.
    engine.runFrames(3, 0.02);
    EXPECT_EQ(store.getInt("Coins"), 100) << "the pay-out does not need the scene objects";
    EXPECT_EQ(store.getInt("T"), 1);
    EXPECT_EQ(engine.log().count("no timecalculator; skipped"), 1u);
    EXPECT_EQ(engine.log().count("no claimbtn; skipped"), 2u);  // one for each component
    EXPECT_TRUE(engine.log().contains("no rewardText; skipped"));
}

}  // namespace servicestest
