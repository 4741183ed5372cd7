/*
 * Answers each review step with a shared operation whose outcome is settled at once but held back
 * until frameStart publishes it. A request issues an id and remembers it as unused; a launch must
 * present such an id and consumes it.
 */
#include "engine/services/ReviewService.h"

#include <algorithm>
#include <string>
#include <utility>

namespace eng {

std::string_view reviewErrorName(ReviewError error) {
    switch (error) {
        case ReviewError::NoError: return "NoError";
        case ReviewError::ServiceUnavailable: return "ServiceUnavailable";
        case ReviewError::NotSupported: return "NotSupported";
        case ReviewError::InvalidRequest: return "InvalidRequest";
        case ReviewError::InternalError: return "InternalError";
    }
    return "InternalError";
}

ReviewService::ReviewService(Engine& engine) : engine_(engine) {}

std::shared_ptr<const ReviewOperation> ReviewService::queue(ReviewError outcome, std::optional<ReviewInfo> info) {
    auto op = std::make_shared<ReviewOperation>();
    op->outcome_ = outcome;
    op->pendingInfo_ = info;
    pending_.push_back(op);
    return op;
}

std::shared_ptr<const ReviewOperation> ReviewService::requestReviewFlow() {
    // Reading the preset error also resets it, so it affects one request only.
    const ReviewError outcome = std::exchange(nextRequestError_, ReviewError::NoError);
    if (outcome != ReviewError::NoError) return queue(outcome, std::nullopt);
    const ReviewInfo info{nextInfoId_++};
    unusedInfo_.push_back(info.id);
    return queue(ReviewError::NoError, info);
}

std::shared_ptr<const ReviewOperation> ReviewService::launchReviewFlow(const ReviewInfo& info) {
    const auto fresh = std::find(unusedInfo_.begin(), unusedInfo_.end(), info.id);
    if (fresh == unusedInfo_.end()) return queue(ReviewError::InvalidRequest, std::nullopt);
    // Spent before the outcome is known, so a launch that fails through failNextLaunch also needs
    // a new request before the next try.
    unusedInfo_.erase(fresh);
    const ReviewError outcome = std::exchange(nextLaunchError_, ReviewError::NoError);
    if (outcome == ReviewError::NoError) {
        ++sheetsShown_;
        engine_.log().write("review: sheet shown");
    }
    return queue(outcome, std::nullopt);
}

void ReviewService::frameStart() {
    // The caller holds the same object, so these writes are what it sees when polling; done_ is
    // set once error and information are in place.
    for (auto& op : pending_) {
        op->error_ = op->outcome_;
        op->info_ = op->pendingInfo_;
        op->done_ = true;
    }
    pending_.clear();
}

}  // namespace eng
