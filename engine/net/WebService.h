#pragma once
// Web GET requests that complete later without holding up the frame loop.
//
//   auto request = engine.service<eng::WebService>().get(url, *this, [this](const eng::WebRequest& r) {
//       if (r.succeeded()) use(r.text()); else report(r.error());
//   });
//
// Who does what:
//   - get() checks the address at once (http:// and https:// only) and queues the transfer
//     on the service's one worker thread (WebWorker); it never waits on the network.
//   - frameStart, on the main thread, publishes every request the worker has finished since
//     the last frame (WebRequest::isDone turns true) and then runs its callback, in the order
//     the requests were made. A frame with requests still running returns at once.
//   - A refused address is finished without touching the network and is delivered by the
//     next frameStart like any other result.
//   - Failures are written to the engine log as "error: web GET <url>: <error>".
//   - Shutting the engine down ends the transfers still running (see WebWorker); their
//     callbacks do not run.
//   - Every callback has an owner, the component it serves: once the owner is removed (or
//     removed at once) the callback is dropped unrun, as the owner's routines stop. The
//     request itself runs on and can still be polled through its handle.
// The caller may keep the returned handle and poll it, pass a callback, or both.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/net/WebOptions.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebWorker.h"

namespace eng {

class WebService final : public EngineService {
public:
    using Callback = std::function<void(const WebRequest&)>;

    explicit WebService(Engine& engine);
    ~WebService() override;

    // Without a callback: poll the handle.
    std::shared_ptr<WebRequest> get(std::string url);
    std::shared_ptr<WebRequest> get(std::string url, const WebOptions& options);
    // `onDone` runs at a frame start once the request is done, while `owner` is still there.
    std::shared_ptr<WebRequest> get(std::string url, Component& owner, Callback onDone);
    std::shared_ptr<WebRequest> get(std::string url, const WebOptions& options, Component& owner, Callback onDone);

    // Limits used by get() without options.
    const WebOptions& defaultOptions() const { return defaults_; }
    void setDefaultOptions(const WebOptions& options) { defaults_ = options; }

    // Requests made and not yet delivered (cancelled ones leave at the next frameStart).
    std::size_t pendingCount() const { return pending_.size(); }

    void frameStart() override;
    int order() const override { return kServiceOrderNet; }

private:
    struct Pending {
        std::shared_ptr<WebRequest> request;
        Ref<Component> owner;
        Callback onDone;  // empty for a polled request
    };

    std::shared_ptr<WebRequest> start(std::string url, const WebOptions& options, Component* owner, Callback onDone);

    void deliver(Pending& p);

    Engine& engine_;
    WebOptions defaults_;
    std::vector<Pending> pending_;  // main thread only, in the order requests were made
    WebWorker worker_;
};

}  // namespace eng
