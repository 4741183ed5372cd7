/*
 * Runs the web service against a real HTTP server in the same process. A worker carries out the
 * transfer, and waitFinished watches that side; isDone and the callback normally follow when
 * engine.tick publishes the result on the test's own thread. Tests therefore wait first and tick
 * second. The server's gate holds an answer back, so that pending, cancelled and timed-out
 * transfers can be examined at a known point.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "LocalServer.h"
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

bool startsWith(const std::string& text, const std::string& prefix) {
    // With 0 as the last allowed position, rfind can match only at the start, so the prefix is not
    // searched for further along.
    return text.rfind(prefix, 0) == 0;
}

class WebServiceTest : public ::testing::Test {
protected:
    // A fatal failure here makes the test body be skipped, so no test talks to a server without a
    // port.
    void SetUp() override { ASSERT_TRUE(server.bound()); }

    LocalServer server;  // outlives the engine, whose worker may still talk to it
    eng::Engine engine;
    eng::WebService& web = engine.service<eng::WebService>();
};

}  // namespace

TEST_F(WebServiceTest, SuccessIsDeliveredOnTheMainThreadAtFrameStart) {
    // An optional tells a callback that has not run from one that received an empty body.
    std::optional<std::string> delivered;
    std::thread::id deliveredOn;
    auto request = web.get(server.url("/hello"), [&](const eng::WebRequest& r) {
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
    // Applies to the requests below because they are started without options of their own.
    web.setDefaultOptions(small);
    struct Case {
        std::string path;
        bool ok;
        std::string expected;  // the body when ok, otherwise the start of the error
    };
    // The cap is inclusive on both routes: 1024 bytes pass, 1025 fail. /hop/3 goes through 2 and 1
    // to 0, which is three redirects, while /hop/4 needs a fourth.
    const std::vector<Case> cases = {
        {"/hello", true, "hello world"},
        {"/status/204", true, ""},
        {"/status/404", false, "HTTP 404"},
        {"/status/500", false, "HTTP 500"},
        {"/bytes/1024", true, std::string(1024, 'b')},  // exactly at the cap
        {"/bytes/1025", false, "too large: "},           // refused from its length
        {"/chunked/1024", true, std::string(1024, 'c')},
        {"/chunked/1025", false, "too large: "},  // refused while it arrives
        {"/hop/3", true, "arrived"},                // three redirects are allowed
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
            // A failed request shows no partial body, even for /chunked/1025, which the server
            // sends as pieces of 512, 512 and 1 bytes.
            EXPECT_EQ(r.text(), "");
            EXPECT_TRUE(engine.log().contains("web GET " + r.url() + ": " + r.error()));
        }
    }
    EXPECT_EQ(requests[2]->error(), "HTTP 404");
}

TEST_F(WebServiceTest, ACallbackCancellingAnotherFinishedRequestDropsItsCallback) {
    std::shared_ptr<eng::WebRequest> second;
    int secondCalls = 0;
    // second is still null when this lambda is made. Capturing it by reference works because
    // callbacks wait for the tick, and by then it has been assigned.
    auto first = web.get(server.url("/hello"), [&](const eng::WebRequest&) { second->cancel(); });
    second = web.get(server.url("/hello"), [&](const eng::WebRequest&) { ++secondCalls; });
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
    auto held = web.get(server.url("/hold"), [&](const eng::WebRequest&) { ++heldCallbacks; });
    // An arrival at the gate proves that the transfer is under way and not merely queued before
    // the frame runs.
    ASSERT_TRUE(server.gate().waitArrivals(1, 5s));

    // The server holds its answer until the gate opens; a frame still goes by.
    engine.tick(kFrame);
    EXPECT_FALSE(held->isDone());
    EXPECT_EQ(heldCallbacks, 0);

    // The first transfer is still stuck at the gate, so this one can succeed only if the two run
    // side by side.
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
    auto request = web.get(server.url("/hold"), [&](const eng::WebRequest&) { ++callbacks; });
    ASSERT_TRUE(server.gate().waitArrivals(1, 5s));
    request->cancel();
    // Cancelling settles the request at once on this thread. An ordinary result would need a tick
    // before isDone turns true.
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->error(), "cancelled");

    // The transfer ends while the server is still holding its answer.
    ASSERT_TRUE(waitForCompletion(engine, *request));
    EXPECT_EQ(server.gate().left(), 0);
    EXPECT_EQ(callbacks, 0);
    // The tick inside waitForCompletion has let the service drop the request, although there was
    // no callback to run.
    EXPECT_EQ(web.pendingCount(), 0u);
}

TEST_F(WebServiceTest, RefusedAddressesNeverReachTheNetwork) {
    // The last address differs from one the server answers only by its newline, so the refusal
    // comes from the check and not from a failed connection.
    const std::vector<std::string> addresses = {
        "",
        "ftp://127.0.0.1/file",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "127.0.0.1/hello",  // no scheme
        "http://",          // no host
        "http:///path",
        "http://127.0.0.1/with space",
        server.url("/hello") + "\n",
    };
    for (const std::string& address : addresses) {
        SCOPED_TRACE(address);
        auto request = web.get(address);
        // A zero wait succeeds only if the request had already finished when get returned.
        EXPECT_TRUE(request->waitFinished(0ms)) << "refused at once, not by the worker";
        EXPECT_FALSE(request->isDone()) << "delivered with the next frame like any result";
        engine.tick(kFrame);
        ASSERT_TRUE(request->isDone());
        EXPECT_TRUE(startsWith(request->error(), "bad address: ")) << request->error();
    }
    EXPECT_EQ(engine.log().count("web GET "), addresses.size());
}

// Does without the fixture because the engine has to be destroyed in the middle of the test, while
// the server, the counter and the request live on.
TEST(WebServiceShutdown, EngineShutsDownWithARequestInFlight) {
    LocalServer server;
    ASSERT_TRUE(server.bound());
    int callbacks = 0;
    std::shared_ptr<eng::WebRequest> request;
    {
        eng::Engine engine;
        request = engine.service<eng::WebService>().get(
            server.url("/hold"), [&](const eng::WebRequest&) { ++callbacks; });
        ASSERT_TRUE(server.gate().waitArrivals(1, 5s));
        engine.tick(kFrame);
    }
    // Shutting down did not wait for the server, which still holds its answer.
    EXPECT_EQ(server.gate().left(), 0);
    // The worker's side is marked finished even though no answer came, so a thread waiting on the
    // request would not hang.
    EXPECT_TRUE(request->waitFinished(0ms));
    EXPECT_FALSE(request->isDone()) << "no frame is left to deliver it";
    EXPECT_EQ(callbacks, 0);
}
