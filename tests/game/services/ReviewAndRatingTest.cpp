/*
 * Drives the in-app review flow, the count of game openings and the rating dialog frame by frame,
 * and checks them through log lines, service counters and stored values. The review tests share a
 * fixture whose reviewOn() starts the flow by activating an object; each tick then moves it one
 * step, from request to launch to end. The rating tests put a key-value store behind Prefs with a
 * Scope and create engines on top of it, so a store that outlives several engines stands for one
 * installation opened several times.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/services/Platform.h"
#include "engine/services/RatingPrompt.h"
#include "engine/services/ReviewService.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"
#include "game/services/InAppReview.h"
#include "game/services/RateUsDialog.h"
#include "game/services/RatingManager.h"

namespace servicestest {
namespace {

constexpr double kFrame = 1.0 / 30.0;

class Review : public ::testing::Test {
protected:
    InAppReview& reviewOn(const char* name) {
        auto& object = engine.createObject(name);
        // Switched off before the component is added, so that activation is the one moment the
        // flow starts and the caller gets it with the request already under way.
        object.setActive(false);
        auto& r = object.addComponent<InAppReview>();
        object.setActive(true);  // the flow starts here
        return r;
    }
    // The flow's own log lines, in order.
    std::vector<std::string> flowLines() {
        std::vector<std::string> out;
        for (const std::string& line : engine.log().lines()) {
            // Picks lines that contain the routine names or begin with "review"; rfind with
            // position 0 is a prefix test. Other engine lines would upset the exact comparisons.
            if (line.find("FlowOperationRoutine") != std::string::npos || line.rfind("review", 0) == 0) {
                out.push_back(line);
            }
        }
        return out;
    }

    eng::Engine engine;
    eng::ReviewService& service = engine.service<eng::ReviewService>();
};

}  // namespace

TEST_F(Review, TheFlowRequestsThenLaunchesAndDropsTheInformation) {
    InAppReview& review = reviewOn("SuccessPanel");
    // No frame has run yet, so this shows that activation alone sets the manager and issues the
    // request.
    EXPECT_EQ(review._myReviewManager, &service);
    EXPECT_FALSE(review._myPlayReviewInfo);
    engine.tick(kFrame);  // the request completes; the launch starts
    EXPECT_TRUE(review._myPlayReviewInfo) << "kept while the launch runs";
    engine.tick(kFrame);  // the launch completes
    EXPECT_FALSE(review._myPlayReviewInfo);
    EXPECT_TRUE(review.running()) << "one more frame";
    engine.runFrames(2, kFrame);
    EXPECT_FALSE(review.running());
    EXPECT_EQ(service.sheetsShown(), 1);
    EXPECT_EQ(flowLines(), (std::vector<std::string>{"requestFlowOperationRoutine", "launchFlowOperationRoutine",
                                                     "review: sheet shown"}));
}

TEST_F(Review, EachErrorEndsTheFlowAfterOneLineWithoutRetrying) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing and get the
        // service as an argument.
        void (*arrange)(eng::ReviewService&);
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"request fails",
         [](eng::ReviewService& s) { s.failNextRequest(eng::ReviewError::ServiceUnavailable); },
         {"requestFlowOperationRoutine", "review info error: ServiceUnavailable"}},
        {"request unsupported",
         [](eng::ReviewService& s) { s.failNextRequest(eng::ReviewError::NotSupported); },
         {"requestFlowOperationRoutine", "review info error: NotSupported"}},
        {"launch fails",
         [](eng::ReviewService& s) { s.failNextLaunch(eng::ReviewError::InternalError); },
         {"requestFlowOperationRoutine", "launchFlowOperationRoutine", "review launch error: InternalError"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.log().clear();
        // The failure must be set up before reviewOn(), because the request is made during
        // activation and would otherwise already have succeeded.
        c.arrange(service);
        InAppReview& review = reviewOn(c.name);
        engine.runFrames(10, kFrame);
        EXPECT_FALSE(review.running());
        EXPECT_FALSE(review._myPlayReviewInfo);
        // Ten frames leave ample time for another attempt, so an exact match with a single request
        // line shows that nothing was retried.
        EXPECT_EQ(flowLines(), c.lines);
    }
    // Checked after the loop because the service is shared, so the total covers all three
    // failures.
    EXPECT_EQ(service.sheetsShown(), 0);
}

TEST_F(Review, TheFlowRunsOnEachActivationAndStopsWithItsObject) {
    InAppReview& review = reviewOn("SuccessPanel");
    review.gameObject().setActive(false);  // before the request completes
    engine.runFrames(5, kFrame);
    // The request line was logged, but switching the object off ended the flow before it could go
    // on to the launch.
    EXPECT_EQ(engine.log().count("launchFlowOperationRoutine"), 0u);

    review.gameObject().setActive(true);
    engine.runFrames(5, kFrame);
    // Activating again starts from a new request instead of resuming the old one, hence two
    // request lines but only one sheet.
    EXPECT_EQ(engine.log().count("requestFlowOperationRoutine"), 2u);
    EXPECT_EQ(service.sheetsShown(), 1);

    InAppReview& gone = reviewOn("Removed");
    // One frame completes the request and starts the launch, so the object is destroyed while the
    // launch is pending.
    engine.tick(kFrame);
    engine.destroyImmediate(gone.gameObject());  // mid-launch: nothing runs after it
    engine.runFrames(5, kFrame);
    // One launch comes from the reactivated panel and one from the removed object, which logged
    // its line before it was destroyed.
    EXPECT_EQ(engine.log().count("launchFlowOperationRoutine"), 2u);
    EXPECT_EQ(engine.log().count("review launch error"), 0u);
}

TEST(RatingManagerTest, EachOpeningCountsOnceAndThePromptHearsTheCount) {
    struct Case {
        bool absent;
        int stored;
        int passed;
    };
    // An absent key counts as 0 and becomes 1, a stored 9 becomes 10, and INT_MAX stays where it
    // is instead of wrapping to a negative count.
    const Case cases[] = {{true, 0, 1}, {false, 9, 10}, {false, INT_MAX, INT_MAX}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.passed);
        eng::KeyValueStore store;
        // Store and scope are declared before the engine, so they are destroyed after it and
        // remain valid for as long as its components exist.
        eng::Prefs::Scope scope(store);
        if (!c.absent) store.setInt("gameOpenCounter", c.stored);
        eng::Engine engine;
        auto& prompt = engine.createObject("RatePackage").addComponent<eng::RatingPrompt>();
        auto& manager = engine.createObject("Rating").addComponent<RatingManager>();
        // Set before the first frame, in which the manager counts the opening and passes the
        // number on.
        manager.rateGame = &prompt;
        // Three frames rather than one, to show that the count rises once per opening and not once
        // per frame.
        engine.runFrames(3, kFrame);
        EXPECT_EQ(store.getInt("gameOpenCounter"), c.passed);
        EXPECT_EQ(prompt.openings(), c.passed);
    }
}

TEST(RatingManagerTest, TenOpeningsOfAFreshGameReachTheRatingRule) {
    // Lives outside the loop, so the counter carries over while each engine starts anew.
    eng::KeyValueStore store;
    eng::Prefs::Scope scope(store);
    std::vector<int> asked;
    for (int opening = 1; opening <= 10; ++opening) {
        eng::Engine engine;  // one run of the game each
        auto& prompt = engine.createObject("RatePackage").addComponent<eng::RatingPrompt>();
        engine.createObject("Rating").addComponent<RatingManager>().rateGame = &prompt;
        engine.tick(kFrame);
        // Each run has its own prompt, so asked() tells whether this particular opening led to the
        // question.
        if (prompt.asked()) asked.push_back(prompt.openings());
        if (opening == 10) {
            EXPECT_EQ(prompt.openings(), 10);
        }
    }
    EXPECT_EQ(store.getInt("gameOpenCounter"), 10);
    // The question comes at the third opening and again five openings later, at the eighth.
    EXPECT_EQ(asked, (std::vector<int>{3, 8}));

    eng::Engine engine;  // no prompt in the scene: still counted, skipped with a line
    engine.createObject("Rating").addComponent<RatingManager>();
    engine.tick(kFrame);
    // The store already holds 10 from the loop, so this opening makes 11 even without a prompt to
    // tell.
    EXPECT_EQ(store.getInt("gameOpenCounter"), 11);
    EXPECT_EQ(engine.log().count("no rateGame; skipped"), 1u);
}

TEST(RateUsDialogTest, RatingStoresTheChoiceOpensTheGamesStorePageAndHidesTheDialog) {
    eng::KeyValueStore store;
    eng::Prefs::Scope scope(store);
    eng::Engine engine;
    auto& platform = engine.service<eng::Platform>();
    platform.setIdentifier("com.studio.hunt");
    std::vector<std::string> opened;
    // Collects the addresses in a list, so the test can compare exactly what the dialog tried to
    // open.
    platform.setAddressHandler([&](const std::string& address) { opened.push_back(address); });
    auto& dialog = engine.createObject("RateDialog").addComponent<RateUsDialog>();
    engine.tick(kFrame);

    dialog.RateUs();
    EXPECT_EQ(store.getInt("RateUs"), 6676);
    // The page address ends in the identifier set above, and the list comparison also fails if a
    // second address was opened.
    EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=com.studio.hunt"});
    EXPECT_FALSE(dialog.gameObject().activeSelf());
}

}  // namespace servicestest
