#pragma once
// The platform's in-game review sheet, in two steps: request the review flow (it completes
// with review information or an error), then launch the flow with that information (it
// completes with or without an error). Reached as `engine.service<eng::ReviewService>()`.
//
// Both steps complete later, never inside the call: an operation is done from the next frame
// start on, so a caller waits for it in a routine (co_await NextFrame until isDone()). A
// routine stops with its component, so a caller that goes away simply stops waiting; the
// operation carries no callback that could outlive it.
//
// This build has no store sheet of its own: a launch records the sheet as shown
// (sheetsShown) for the front end and tests. What the next request or launch answers can be
// set (failNextRequest, failNextLaunch) to try the error paths; by default both succeed.
// Review information is single-use: a launch with information already used, or with none,
// ends with InvalidRequest.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"

namespace eng {

enum class ReviewError {
    NoError,
    ServiceUnavailable,  // no review service on this device
    NotSupported,        // the platform offers no in-game review
    InvalidRequest,      // a launch without fresh review information
    InternalError,
};

// "NoError", "ServiceUnavailable", ... : the names the log shows.
std::string_view reviewErrorName(ReviewError error);

// What a request step hands to the launch step.
struct ReviewInfo {
    std::uint64_t id = 0;
};

// One step under way. Main thread only.
class ReviewOperation {
public:
    bool isDone() const { return done_; }
    ReviewError error() const { return error_; }  // NoError until done
    // The information of a successful request step; nothing otherwise.
    const std::optional<ReviewInfo>& info() const { return info_; }

private:
    friend class ReviewService;
    bool done_ = false;
    ReviewError error_ = ReviewError::NoError;
    std::optional<ReviewInfo> info_;
    ReviewError outcome_ = ReviewError::NoError;  // published at the next frame start
    std::optional<ReviewInfo> pendingInfo_;
};

class ReviewService final : public EngineService {
public:
    explicit ReviewService(Engine& engine);
    int order() const override { return kServiceOrderPlatform; }

    std::shared_ptr<const ReviewOperation> requestReviewFlow();
    std::shared_ptr<const ReviewOperation> launchReviewFlow(const ReviewInfo& info);

    // The answer of the next request or launch only (then back to success).
    void failNextRequest(ReviewError error) { nextRequestError_ = error; }
    void failNextLaunch(ReviewError error) { nextLaunchError_ = error; }

    int sheetsShown() const { return sheetsShown_; }
    std::size_t pendingCount() const { return pending_.size(); }

    void frameStart() override;

private:
    std::shared_ptr<const ReviewOperation> queue(ReviewError outcome, std::optional<ReviewInfo> info);

    Engine& engine_;
    std::vector<std::shared_ptr<ReviewOperation>> pending_;
    std::vector<std::uint64_t> unusedInfo_;
    std::uint64_t nextInfoId_ = 1;
    ReviewError nextRequestError_ = ReviewError::NoError;
    ReviewError nextLaunchError_ = ReviewError::NoError;
    int sheetsShown_ = 0;
};

}  // namespace eng
