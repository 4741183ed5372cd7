/*
 * Runs the transfers in a loop on one thread: take in queued requests, let curl move data, hand
 * out finished results, then sleep until there is more to do. Requests cross from the submitting
 * thread through queued_ under mutex_, while active_ belongs to the loop and needs no lock.
 * Stopping sets a flag, wakes the loop and joins it; on its way out the loop finishes whatever is
 * left as cancelled.
 */
#include "engine/net/WebWorker.h"

#include <curl/curl.h>

#include <algorithm>

#include "engine/net/WebTransfer.h"

namespace eng {
namespace {

// libcurl's process-wide set-up, done once before the first multi handle.
void initialiseCurlOnce() {
    // A static local is initialised once even when several threads arrive together.
    static const bool done = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return true;
    }();
    (void)done;
}

CURLM* multiOf(void* p) { return static_cast<CURLM*>(p); }

// How long the worker waits on its sockets before looking again at curl's own timers.
constexpr int kPollMilliseconds = 1000;

}  // namespace

WebWorker::WebWorker() {
    initialiseCurlOnce();
    multi_ = curl_multi_init();
}

WebWorker::~WebWorker() {
    stop();
    // After stop() the thread is joined and has taken its easy handles out, so nothing uses the
    // multi handle any more.
    if (multi_ != nullptr) curl_multi_cleanup(multiOf(multi_));
}

void WebWorker::submit(std::shared_ptr<WebRequest> request, const WebOptions& options) {
    {
        std::lock_guard lock(mutex_);
        // A request that can no longer run is still finished here, so waitFinished does not wait
        // in vain.
        if (stopping_ || multi_ == nullptr) {
            request->finish(WebResult::failure("cancelled"));
            return;
        }
        queued_.push_back({std::move(request), options});
        // The new thread first needs mutex_ in waitForWork, so it sees the queued request once
        // this lock is released.
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    wake();
}

void WebWorker::stop() {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        stopping_ = true;
    }
    wake();
    if (thread_.joinable()) thread_.join();
}

void WebWorker::wake() {
    // The worker sleeps in one of two places: on workSignal_ when idle, in curl_multi_poll when
    // transfers run. Both are woken, since the caller cannot tell which it is. A curl wakeup sent
    // just before the poll is kept and ends that poll at once.
    workSignal_.notify_one();
    if (multi_ != nullptr) curl_multi_wakeup(multiOf(multi_));
}

void WebWorker::run() {
    while (waitForWork()) {
        admitQueued();
        int running = 0;
        curl_multi_perform(multiOf(multi_), &running);
        collectFinished();
        if (!active_.empty()) {
            curl_multi_poll(multiOf(multi_), nullptr, 0, kPollMilliseconds, nullptr);
        }
    }
    abortAll();
}

// With no transfer running the worker sleeps on the queue; otherwise it only checks for stop.
bool WebWorker::waitForWork() {
    std::unique_lock lock(mutex_);
    if (active_.empty()) {
        workSignal_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
    }
    return !stopping_;
}

void WebWorker::admitQueued() {
    std::vector<Queued> batch;
    {
        std::lock_guard lock(mutex_);
        // Swapping keeps the lock short: submit is not held up while transfers are set up.
        batch.swap(queued_);
    }
    for (Queued& q : batch) {
        if (q.request->cancelled()) {
            q.request->finish(WebResult::failure("cancelled"));
            continue;
        }
        auto transfer = std::make_unique<WebTransfer>(q.request, q.options);
        if (!transfer->ready() || curl_multi_add_handle(multiOf(multi_), transfer->handle()) != CURLM_OK) {
            // A refused set-up reports its own text; a failed add becomes a "network error" from
            // the code given here.
            q.request->finish(transfer->result(CURLE_FAILED_INIT));
            continue;
        }
        active_.push_back(std::move(transfer));
    }
}

void WebWorker::collectFinished() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multiOf(multi_), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        CURL* easy = message->easy_handle;
        const CURLcode code = message->data.result;  // `message` dies with the removal below
        // The handle leaves the multi handle before erase destroys its WebTransfer, which frees
        // it.
        curl_multi_remove_handle(multiOf(multi_), easy);
        auto it = std::find_if(active_.begin(), active_.end(), [easy](const auto& t) { return t->handle() == easy; });
        if (it == active_.end()) continue;
        (*it)->request().finish((*it)->result(code));
        active_.erase(it);
    }
}

void WebWorker::abortAll() {
    for (auto& transfer : active_) {
        curl_multi_remove_handle(multiOf(multi_), transfer->handle());
        transfer->request().finish(WebResult::failure("cancelled"));
    }
    active_.clear();
    // Requests queued after the last admitQueued end here. stopping_ is already set, so submit
    // adds no more.
    std::lock_guard lock(mutex_);
    for (Queued& q : queued_) q.request->finish(WebResult::failure("cancelled"));
    queued_.clear();
}

}  // namespace eng
