#include "engine/net/WebService.h"

#include "engine/net/AddressScheme.h"

namespace eng {

WebService::WebService(Engine& engine) : engine_(engine) {}

// The worker is stopped first so that no transfer outlives the callbacks it would need.
WebService::~WebService() { worker_.stop(); }

std::shared_ptr<WebRequest> WebService::get(std::string url) { return start(std::move(url), defaults_, nullptr, {}); }

std::shared_ptr<WebRequest> WebService::get(std::string url, const WebOptions& options) {
    return start(std::move(url), options, nullptr, {});
}

std::shared_ptr<WebRequest> WebService::get(std::string url, Component& owner, Callback onDone) {
    return start(std::move(url), defaults_, &owner, std::move(onDone));
}

std::shared_ptr<WebRequest> WebService::get(std::string url, const WebOptions& options, Component& owner,
                                            Callback onDone) {
    return start(std::move(url), options, &owner, std::move(onDone));
}

std::shared_ptr<WebRequest> WebService::start(std::string url, const WebOptions& options, Component* owner,
                                              Callback onDone) {
    auto request = std::make_shared<WebRequest>(std::move(url));
    const std::string problem = addressProblem(request->url(), {"http", "https"});
    if (!problem.empty()) {
        request->finish(WebResult::failure("bad address: " + problem));
    } else {
        worker_.submit(request, options);
    }
    pending_.push_back({request, Ref<Component>(owner), std::move(onDone)});
    return request;
}

void WebService::frameStart() {
    // Callbacks may make new requests, so the finished ones are taken out first.
    std::vector<Pending> ready;
    std::vector<Pending> waiting;
    for (Pending& p : pending_) {
        if (p.request->cancelled()) continue;  // its callback is dropped unrun
        (p.request->publish() ? ready : waiting).push_back(std::move(p));
    }
    pending_ = std::move(waiting);
    for (Pending& p : ready) {
        if (!p.request->cancelled()) deliver(p);  // an earlier callback may have cancelled it
    }
}

void WebService::deliver(Pending& p) {
    const WebRequest& r = *p.request;
    if (!r.succeeded()) engine_.log().error("web GET " + r.url() + ": " + r.error());
    if (p.onDone && p.owner) p.onDone(r);  // an owner removed meanwhile drops it
}

}  // namespace eng
