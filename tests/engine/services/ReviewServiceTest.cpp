/*
 * Walks the review service through its two steps, asking for the review information and then
 * launching the sheet with it. Each call returns an operation that finishes on the next tick, so
 * the tests hold on to it, tick, and only then read its error or information.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/services/ReviewService.h"

namespace {

class ReviewServiceTest : public ::testing::Test {
protected:
    eng::Engine engine;
    eng::ReviewService& review = engine.service<eng::ReviewService>();
};

}  // namespace

TEST_F(ReviewServiceTest, BothStepsCompleteAtTheNextFrameStartAndTheSheetShowsOnce) {
    const auto request = review.requestReviewFlow();
    EXPECT_FALSE(request->isDone()) << "never inside the call";
    engine.tick(0.02);
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->error(), eng::ReviewError::NoError);
    ASSERT_TRUE(request->info());

    const auto launch = review.launchReviewFlow(*request->info());
    EXPECT_FALSE(launch->isDone());
    engine.tick(0.02);
    EXPECT_TRUE(launch->isDone());
    EXPECT_EQ(launch->error(), eng::ReviewError::NoError);
    EXPECT_EQ(review.sheetsShown(), 1);
    EXPECT_EQ(review.pendingCount(), 0u);

    // The same information as in the first launch. The operation still completes on a tick, but
    // with InvalidRequest, and the sheet count stays at 1.
    const auto again = review.launchReviewFlow(*request->info());  // the information is used up
    engine.tick(0.02);
    EXPECT_EQ(again->error(), eng::ReviewError::InvalidRequest);
    EXPECT_EQ(review.sheetsShown(), 1);
}

TEST_F(ReviewServiceTest, AFailedStepCarriesItsErrorAndTheNextOneSucceedsAgain) {
    // The failure is set for one request only: of the two made before the tick, the first takes it
    // and the second succeeds.
    review.failNextRequest(eng::ReviewError::ServiceUnavailable);
    const auto failed = review.requestReviewFlow();
    const auto next = review.requestReviewFlow();
    engine.tick(0.02);
    EXPECT_EQ(failed->error(), eng::ReviewError::ServiceUnavailable);
    EXPECT_FALSE(failed->info());
    EXPECT_EQ(next->error(), eng::ReviewError::NoError);

    review.failNextLaunch(eng::ReviewError::InternalError);
    // The failed request carries no information, so the launch must use that of `next`.
    const auto launch = review.launchReviewFlow(*next->info());
    engine.tick(0.02);
    EXPECT_EQ(launch->error(), eng::ReviewError::InternalError);
    // A launch that fails does not count as a sheet shown.
    EXPECT_EQ(review.sheetsShown(), 0);
    EXPECT_EQ(eng::reviewErrorName(launch->error()), "InternalError");
    EXPECT_EQ(eng::reviewErrorName(eng::ReviewError::ServiceUnavailable), "ServiceUnavailable");
}
