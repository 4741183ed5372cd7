#pragma once
// The handle of one web GET request, shared by the caller, the web service and its worker
// thread (see WebService).
//
// The caller's view (isDone, succeeded, text, error, status) is read on the main thread and
// changes only in WebService::frameStart, at the start of a frame, so game code sees one state
// for a whole frame. The worker thread fills in the result behind it.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

#include "engine/net/WebResult.h"

namespace eng {

class WebRequest {
public:
    explicit WebRequest(std::string url) : url_(std::move(url)) {}
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& url() const { return url_; }

    // ---- main thread ----
    bool isDone() const { return done_; }
    bool succeeded() const { return done_ && result_.ok; }
    const std::string& text() const { return result_.text; }    // "" unless succeeded
    const std::string& error() const { return result_.error; }  // "" unless failed
    long status() const { return result_.status; }              // 0 when no answer came
    // Done at once with the error "cancelled"; its callback never runs and the transfer stops
    // within about a second. A request that finished this frame but whose callback has not
    // run yet keeps its result, and its callback does not run either.
    void cancel();
    bool cancelled() const { return cancelled_.load(); }

    // Blocks until the worker has finished the transfer (or `limit` passes); true when it has.
    // For tests and tools only, never inside the frame loop: the result becomes visible at
    // the next WebService::frameStart.
    bool waitFinished(std::chrono::milliseconds limit) const;

private:
    friend class WebService;
    friend class WebWorker;

    // Worker side: records the outcome once and wakes waitFinished.
    void finish(WebResult result);
    // Main side: moves a finished outcome into the caller's view; true when it did so now.
    bool publish();

    const std::string url_;
    std::atomic<bool> cancelled_{false};

    // Written by the worker, guarded by mutex_.
    mutable std::mutex mutex_;
    mutable std::condition_variable finishedSignal_;
    bool finished_ = false;
    WebResult pending_;

    // The caller's view: main thread only.
    bool done_ = false;
    WebResult result_;
};

}  // namespace eng
