#include "engine/net/WebRequest.h"

namespace eng {

void WebRequest::cancel() {
    // Also when it finished this frame and its callback has not run yet: the callback is
    // dropped all the same, and the result it had stays readable.
    cancelled_.store(true);
    if (done_) return;
    done_ = true;
    result_ = WebResult::failure("cancelled");
}

bool WebRequest::waitFinished(std::chrono::milliseconds limit) const {
    std::unique_lock lock(mutex_);
    return finishedSignal_.wait_for(lock, limit, [this] { return finished_; });
}

void WebRequest::finish(WebResult result) {
    {
        std::lock_guard lock(mutex_);
        if (finished_) return;
        finished_ = true;
        pending_ = std::move(result);
    }
    finishedSignal_.notify_all();
}

bool WebRequest::publish() {
    if (done_) return false;
    std::lock_guard lock(mutex_);
    if (!finished_) return false;
    result_ = std::move(pending_);
    done_ = true;
    return true;
}

}  // namespace eng
