#pragma once
// The review sheet flow, run each time the component becomes active (a routine: it stops
// with its object or component):
//   1. "requestFlowOperationRoutine"; take the review service, request the review flow and
//      wait for it;
//   2. on error: "review info error: <error name>"; the flow ends;
//   3. keep the review information; "launchFlowOperationRoutine"; launch the flow with it and
//      wait; drop the information;
//   4. on error: "review launch error: <error name>"; otherwise wait one more frame. Done.
// Nothing is retried.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/services/ReviewService.h"

class InAppReview : public eng::Component {
public:
    eng::ReviewService* _myReviewManager = nullptr;    // set by the flow
    std::optional<eng::ReviewInfo> _myPlayReviewInfo;  // from the request step until the launch ends

    void OnEnable() override;

    eng::Routine requestFlowOperationRoutine();
    bool running() const { return isRunning(flow_); }

private:
    eng::RoutineHandle flow_;
};
