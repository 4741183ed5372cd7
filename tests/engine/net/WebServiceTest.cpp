#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "AddressCases.h"
#include "LocalServer.h"
#include "RawServer.h"
#include "engine/core/Engine.h"
#include "engine/net/WebService.h"

using namespace std::chrono_literals;
using testing_support::LocalServer;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Blocks until the worker has finished `request` (never past `limit`), then runs one frame so
// the service publishes it and runs its callback.
::testing::AssertionResult waitForCompletion(eng::Engine& engine, const eng::WebRequest& request,
                                             std::chrono::milliseconds limit = 5s) {
    // Returns before ticking when the wait runs out, so the failure names the slow address and not
    // some later wrong result.
    if (!request.waitFinished(limit)) {
        return ::testing::AssertionFailure() << request.url() << " did not finish in time";
    }
    engine.tick(kFrame);
    return ::testing::AssertionSuccess();
}

bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// The component a callback serves: a menu or HUD that asked for a document.
class Asker : public eng::Component {};

class WebServiceTest : public ::testing::Test {
protected:
    // A fatal failure here makes the test body be skipped, so no test talks to a server without a
    // port.
    void SetUp() override { ASSERT_TRUE(server.bound()); }

    LocalServer server;  // outlives the engine, whose worker may still talk to it
    eng::Engine engine;
    eng::WebService& web = engine.service<eng::WebService>();
    Asker& asker = engine.createObject("Menu").addComponent<Asker>();
};

}  // namespace

TEST_F(WebServiceTest, SuccessIsDeliveredOnTheMainThreadAtFrameStart) {
    std::optional<std::string> delivered;
    std::thread::id deliveredOn;
    auto request = web.get(server.url("/hello"), asker, [&](const eng::WebRequest& r) {
        delivered = r.text();
        deliveredOn = std::this_thread::get_id();
    });
    ASSERT_TRUE(request->waitFinished(5s));
    EXPECT_FALSE(request->isDone()) << "the result waits for the next frame";
    EXPECT_FALSE(delivered);

    engine.tick(kFrame);
    ASSERT_TRUE(request->isDone());
    EXPECT_TRUE(request->succeeded());
    EXPECT_EQ(request->status(), 200);
    EXPECT_EQ(request->text(), "hello world");
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(delivered, "hello world");
    EXPECT_EQ(deliveredOn, std::this_thread::get_id());
    EXPECT_EQ(web.pendingCount(), 0u);
}

TEST_F(WebServiceTest, OutcomesOfAnswersAndLimits) {
    eng::WebOptions small;
    small.maxBodyBytes = 1024;
    web.setDefaultOptions(small);
    struct Case {
        std::string path;
        bool ok;
        std::string expected;  // the body when ok, otherwise the start of the error
    };
    const std::vector<Case> cases = {
        {"/hello", true, "hello world"},
        {"/status/204", true, ""},
        {"/status/404", false, "HTTP 404"},
        {"/status/500", false, "HTTP 500"},
        {"/bytes/1024", true, std::string(1024, 'b')},  // exactly at the cap
        {"/bytes/1025", false, "too large: "},          // refused from its length
        {"/chunked/1024", true, std::string(1024, 'c')},
        {"/chunked/1025", false, "too large: "},  // refused while it arrives
        {"/hop/3", true, "arrived"},              // three redirects are allowed
        {"/hop/4", false, "too many redirects: "},
        {"/loop", false, "too many redirects: "},
        {"/elsewhere", false, "bad address: "},  // a redirect may not leave http(s)
    };
    // One after the other (the test server's chunked writer is not safe to run twice at
    // once), then one frame delivers them all.
    std::vector<std::shared_ptr<eng::WebRequest>> requests;
    for (const Case& c : cases) {
        requests.push_back(web.get(server.url(c.path)));
        ASSERT_TRUE(requests.back()->waitFinished(5s)) << c.path;
    }
    engine.tick(kFrame);

    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const eng::WebRequest& r = *requests[i];
        SCOPED_TRACE(c.path);
        ASSERT_TRUE(r.isDone());
        EXPECT_EQ(r.succeeded(), c.ok) << r.error();
        if (c.ok) {
            EXPECT_EQ(r.text(), c.expected);
        } else {
            EXPECT_TRUE(startsWith(r.error(), c.expected)) << r.error();
            EXPECT_EQ(r.text(), "");
            EXPECT_TRUE(engine.log().contains("web GET " + r.url() + ": " + r.error()));
        }
    }
    EXPECT_EQ(requests[2]->error(), "HTTP 404");
}

TEST_F(WebServiceTest, ACallbackCancellingAnotherFinishedRequestDropsItsCallback) {
    std::shared_ptr<eng::WebRequest> second;
    int secondCalls = 0;
    auto first = web.get(server.url("/hello"), asker, [&](const eng::WebRequest&) { second->cancel(); });
    second = web.get(server.url("/hello"), asker, [&](const eng::WebRequest&) { ++secondCalls; });
    ASSERT_TRUE(first->waitFinished(5s));
    ASSERT_TRUE(second->waitFinished(5s));
    engine.tick(kFrame);  // both finished: the first callback cancels the second
    EXPECT_EQ(secondCalls, 0);
    EXPECT_TRUE(second->cancelled());
}

TEST_F(WebServiceTest, UnreachableServerIsANetworkError) {
    std::string closedPort;
    {
        // Starting and destroying a server yields a well-formed address whose port has just been
        // closed.
        LocalServer gone;
        closedPort = gone.url("/hello");
    }
    auto request = web.get(closedPort);
    ASSERT_TRUE(waitForCompletion(engine, *request));
    EXPECT_TRUE(startsWith(request->error(), "network error: ")) << request->error();
}

TEST_F(WebServiceTest, SlowServerTimesOut) {
    eng::WebOptions quick;
    // Far below the 10 s for which /hold waits at a closed gate, so the client's limit is the one
    // that runs out.
    quick.totalTimeoutSeconds = 0.2;
    auto request = web.get(server.url("/hold"), quick);
    ASSERT_TRUE(waitForCompletion(engine, *request));
    EXPECT_TRUE(startsWith(request->error(), "timeout: ")) << request->error();
    EXPECT_EQ(server.gate().left(), 0) << "the client gave up before the server answered";
}

TEST_F(WebServiceTest, PendingRequestDoesNotHoldUpFramesOrOtherRequests) {
    int heldCallbacks = 0;
    auto held = web.get(server.url("/hold"), asker, [&](const eng::WebRequest&) { ++heldCallbacks; });
    ASSERT_TRUE(server.gate().waitArrivals(1, 5s));

    // The server holds its answer until the gate opens; a frame still goes by.
    engine.tick(kFrame);
    EXPECT_FALSE(held->isDone());
    EXPECT_EQ(heldCallbacks, 0);

    auto quick = web.get(server.url("/hello"));
    ASSERT_TRUE(waitForCompletion(engine, *quick));
    EXPECT_TRUE(quick->succeeded());
    EXPECT_FALSE(held->isDone());

    server.gate().open();
    ASSERT_TRUE(waitForCompletion(engine, *held));
    EXPECT_EQ(held->text(), "held answer");
    EXPECT_EQ(heldCallbacks, 1);
    engine.tick(kFrame);
    EXPECT_EQ(heldCallbacks, 1) << "a callback runs once";
}

TEST_F(WebServiceTest, CancelledRequestStopsAndNeverCallsBack) {
    int callbacks = 0;
    auto request = web.get(server.url("/hold"), asker, [&](const eng::WebRequest&) { ++callbacks; });
    ASSERT_TRUE(server.gate().waitArrivals(1, 5s));
    request->cancel();
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->error(), "cancelled");

    // The transfer ends while the server is still holding its answer.
    ASSERT_TRUE(waitForCompletion(engine, *request));
    EXPECT_EQ(server.gate().left(), 0);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(web.pendingCount(), 0u);
}

TEST_F(WebServiceTest, RefusedAddressesNeverReachTheNetwork) {
    std::size_t refused = 0;
    for (const auto& c : testing_support::addressCases()) {
        if (c.webProblem.empty()) continue;
        SCOPED_TRACE(c.address);
        ++refused;
        auto request = web.get(c.address);
        EXPECT_TRUE(request->waitFinished(0ms)) << "refused at once, not by the worker";
        EXPECT_FALSE(request->isDone()) << "delivered with the next frame like any result";
        engine.tick(kFrame);
        ASSERT_TRUE(request->isDone());
        EXPECT_EQ(request->error(), "bad address: " + c.webProblem);
    }
    EXPECT_EQ(engine.log().count("web GET "), refused);
}

TEST_F(WebServiceTest, ACallbackWhoseOwnerIsGoneIsDroppedUnrun) {
    // The menu that asked is closed before the answer comes: at frame end (the server holds
    // the answer until then), or at once.
    struct Case {
        const char* what;
        bool immediately;
    };
    for (const Case c : {Case{"removed at frame end", false}, Case{"removed at once", true}}) {
        SCOPED_TRACE(c.what);
        auto& menu = engine.createObject("Shop").addComponent<Asker>();
        int calls = 0;
        auto request = web.get(server.url("/hold"), menu, [&](const eng::WebRequest&) { ++calls; });
        if (c.immediately) {
            engine.destroyImmediate(menu.gameObject());
        } else {
            ASSERT_TRUE(server.gate().waitArrivals(1, 5s));
            engine.destroy(menu.gameObject());
            engine.tick(kFrame);
            server.gate().open();
        }
        ASSERT_TRUE(waitForCompletion(engine, *request));
        EXPECT_EQ(calls, 0);
        EXPECT_TRUE(request->succeeded()) << "the handle still reads the answer";
        EXPECT_EQ(web.pendingCount(), 0u);
    }
}

TEST_F(WebServiceTest, EachKindOfFailureHasItsOwnText) {
    testing_support::RawServer notHttp("SSH-2.0-server\r\n");
    ASSERT_TRUE(notHttp.bound());
    struct Case {
        std::string url;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"http://127.0.0.1:99999/hello", "bad address: "},  // passes our check, not the library's
        {notHttp.url("/hello"), "bad answer: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        auto request = web.get(c.url);
        ASSERT_TRUE(waitForCompletion(engine, *request));
        EXPECT_TRUE(startsWith(request->error(), c.expected)) << request->error();
    }
}

TEST_F(WebServiceTest, AnInfiniteTotalTimeoutMeansNone) {
    eng::WebOptions patient;
    patient.totalTimeoutSeconds = std::numeric_limits<double>::infinity();
    auto request = web.get(server.url("/hold"), patient);
    ASSERT_TRUE(server.gate().waitArrivals(1, 5s));
    server.gate().open();
    ASSERT_TRUE(waitForCompletion(engine, *request));
    EXPECT_TRUE(request->succeeded()) << request->error();
    EXPECT_EQ(request->text(), "held answer");
}

TEST(WebServiceShutdown, EngineShutsDownWithARequestInFlight) {
    LocalServer server;
    ASSERT_TRUE(server.bound());
    int callbacks = 0;
    std::shared_ptr<eng::WebRequest> request;
    {
        eng::Engine engine;
        auto& asker = engine.createObject("Menu").addComponent<Asker>();
        request = engine.service<eng::WebService>().get(server.url("/hold"), asker,
                                                        [&](const eng::WebRequest&) { ++callbacks; });
        ASSERT_TRUE(server.gate().waitArrivals(1, 5s));
        engine.tick(kFrame);
    }
    // Shutting down did not wait for the server, which still holds its answer.
    EXPECT_EQ(server.gate().left(), 0);
    EXPECT_TRUE(request->waitFinished(0ms));
    EXPECT_FALSE(request->isDone()) << "no frame is left to deliver it";
    EXPECT_EQ(callbacks, 0);
}
