/*
 * Runs the review flow as a routine that requests information, then launches with it, polling once
 * a frame so the frame loop is not blocked.
 */
#include "game/services/InAppReview.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

void InAppReview::OnEnable() {
    stopRoutine(flow_);  // a flow left running by an earlier activation starts afresh
    flow_ = startRoutine(requestFlowOperationRoutine());
}

eng::Routine InAppReview::requestFlowOperationRoutine() {
    log().write("requestFlowOperationRoutine");
    _myReviewManager = &engine().service<eng::ReviewService>();
    const auto request = _myReviewManager->requestReviewFlow();
    while (!request->isDone()) co_await eng::NextFrame{};
    // A request without an error but without information also ends here, because the launch
    // dereferences the information.
    if (request->error() != eng::ReviewError::NoError || !request->info()) {
        log().write("review info error: " + std::string(eng::reviewErrorName(request->error())));
        co_return;
    }
    _myPlayReviewInfo = request->info();

    log().write("launchFlowOperationRoutine");
    const auto launch = _myReviewManager->launchReviewFlow(*_myPlayReviewInfo);
    while (!launch->isDone()) co_await eng::NextFrame{};
    // Dropped before the error check, so that a failed launch clears it as well as a successful
    // one.
    _myPlayReviewInfo.reset();
    if (launch->error() != eng::ReviewError::NoError) {
        log().write("review launch error: " + std::string(eng::reviewErrorName(launch->error())));
        co_return;
    }
    co_await eng::NextFrame{};
}
