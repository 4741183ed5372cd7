/*
 * Checks on which openings the rating prompt asks, and that Init shows or leaves the dialog
 * accordingly. The schedule is tested as plain arithmetic through asksOn; the second test goes
 * through the dialog object and the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/services/RatingPrompt.h"

TEST(RatingPrompt, AsksOnItsFirstOpeningThenEveryFewOpenings) {
    struct Case {
        int first, every;
        std::vector<int> asks;  // openings 1..20 that ask
    };
    // With first 3 and every 5 the asking openings are 3, 8, 13 and 18. An interval of 0 means ask
    // once and not again.
    const std::vector<Case> cases = {
        {3, 5, {3, 8, 13, 18}}, {1, 0, {1}}, {10, 10, {10, 20}}, {0, 5, {}},  // no first opening: never
    };
    eng::Engine engine;
    auto& prompt = engine.createObject("Rating").addComponent<eng::RatingPrompt>();
    for (const Case& c : cases) {
        prompt.firstPromptAt = c.first;
        prompt.promptEvery = c.every;
        std::vector<int> asked;
        // Starts at -1 so that zero and negative counts are shown not to ask either.
        for (int n = -1; n <= 20; ++n) {
            if (prompt.asksOn(n)) asked.push_back(n);
        }
        EXPECT_EQ(asked, c.asks) << c.first << " every " << c.every;
    }
}

TEST(RatingPrompt, InitShowsThePromptOnlyOnAnAskingOpening) {
    eng::Engine engine;
    auto& dialog = engine.createObject("RateDialog");
    dialog.setActive(false);
    auto& prompt = engine.createObject("Rating").addComponent<eng::RatingPrompt>();
    prompt.prompt = &dialog;
    prompt.Init(2);
    EXPECT_FALSE(dialog.activeSelf());
    EXPECT_EQ(prompt.openings(), 2);
    prompt.Init(3);
    EXPECT_TRUE(prompt.asked());
    EXPECT_TRUE(dialog.activeSelf());
    EXPECT_TRUE(engine.log().contains("rating prompt: asking on opening 3"));
    prompt.Dismiss();
    EXPECT_FALSE(dialog.activeSelf());

    // `prompt.prompt` is not reset by hand, so Init has to notice by itself that the object is
    // gone. The local `dialog` must not be used after this.
    engine.destroyImmediate(dialog);
    prompt.Init(8);  // the dialog is gone: skipped with a line
    EXPECT_TRUE(engine.log().contains("no prompt object; skipped"));
}
