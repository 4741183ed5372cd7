#pragma once
// The one worker thread that runs every web transfer of an engine, side by side, on a libcurl
// multi handle. Owned by WebService; nothing here touches the engine, the scene or the log.
//
// Threads: submit and stop are called on the main thread; everything else runs on the worker.
// The thread starts with the first request. stop() (also run by the destructor) ends every
// transfer still running at once, marks those requests finished with "cancelled", and joins
// the thread: shutting down never waits for a slow server. (A name lookup that the system
// resolver is still doing is the one wait curl cannot cut short.)
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/WebOptions.h"
#include "engine/net/WebRequest.h"

namespace eng {

class WebTransfer;

class WebWorker {
public:
    WebWorker();
    ~WebWorker();
    WebWorker(const WebWorker&) = delete;
    WebWorker& operator=(const WebWorker&) = delete;

    // Queues a transfer; `request` is finished by the worker (see WebRequest::finish).
    void submit(std::shared_ptr<WebRequest> request, const WebOptions& options);
    void stop();

private:
    struct Queued {
        std::shared_ptr<WebRequest> request;
        WebOptions options;
    };

    void run();
    bool waitForWork();  // false once stopping
    void admitQueued();
    void collectFinished();
    void abortAll();
    void wake();

    void* multi_ = nullptr;  // CURLM*, kept out of this header
    std::mutex mutex_;
    std::condition_variable workSignal_;
    std::vector<Queued> queued_;                        // guarded by mutex_
    bool stopping_ = false;                             // guarded by mutex_
    std::vector<std::unique_ptr<WebTransfer>> active_;  // worker thread only
    std::thread thread_;
};

}  // namespace eng
