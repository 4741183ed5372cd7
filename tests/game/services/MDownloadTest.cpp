/*
 * Runs the MDownload component in an engine against a local HTTP server and judges it by its log
 * lines, its parsed records and the state of its request. A test puts documents on the server,
 * sets the platform and app version, then calls check(), which creates the component, waits for
 * the answer and ticks once more so that the outcome is in the log. The cases of a test share one
 * server, engine and log, so the loops clear the log before each case and destroy the component
 * after it. The last test needs no engine and calls the number and text helpers directly.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "VersionServer.h"
#include "engine/core/Engine.h"
#include "engine/net/WebService.h"
#include "engine/services/Platform.h"
#include "game/services/MDownload.h"

using namespace std::chrono_literals;

namespace servicestest {
namespace {

constexpr double kFrame = 1.0 / 30.0;
// The two versions differ, so the decision reveals which record was used: app version 1.5 matches
// only the second record, 2.0 only the first.
const char* kTwoRecords =
    R"({"MPlatform":[{"platformname":"Android","version":2.0},{"platformname":"Other","version":1.5}]})";

// Both texts are needed, because "Don't Show Ad" has no final "s" and so does not contain "Show
// Ads".
bool decided(const eng::Log& log) { return log.contains("Show Ads") || log.contains("Don't Show Ad"); }

class VersionCheck : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.bound()); }

    // A version check on `path`, answered: its lines are in the log afterwards.
    MDownload& check(const std::string& path) {
        // The path must lead to a request: request() is null for an empty address, and the next
        // line dereferences it.
        MDownload& d = start(path);
        EXPECT_TRUE(d.request()->waitFinished(5s)) << path;
        // Waiting only lets the transfer finish; the component handles the answer during a frame,
        // so without this tick the log would lack the decision.
        engine.tick(kFrame);
        return d;
    }
    MDownload& start(const std::string& path) {
        auto& d = engine.createObject("Version").addComponent<MDownload>();
        // An empty string or a full address is passed on as it is, so tests can try bad ones; a
        // bare path such as "/doc/doc" gets the server's own address in front.
        d.url = path.empty() || path.find("://") != std::string::npos ? path : server.url(path);
        engine.tick(kFrame);  // its first start sends the request
        return d;
    }
    void platformIs(eng::PlatformKind kind, const char* version) {
        platform.setPlatform(kind);
        platform.setVersion(version);
    }

    VersionServer server;  // outlives the engine, whose worker may still talk to it
    eng::Engine engine;
    // Must stay declared after the engine, because members are initialised in declaration order
    // and this reference is taken from it.
    eng::Platform& platform = engine.service<eng::Platform>();
};

}  // namespace

TEST_F(VersionCheck, TheRecordOfThisPlatformDecidesWhetherAdsShow) {
    struct Case {
        const char* name;
        eng::PlatformKind platform;
        const char* appVersion;
        const char* document;
        const char* decision;
    };
    // Equal versions mean no ads, and they are compared as numbers: app version "2" equals 2.0.
    // The record goes by position, not by name: Android reads the first even when it has no
    // platformname, the others read the second. In the iOS case the first record's 9 would give
    // "Show Ads", while the second has no version, reads 0 and equals "0.0".
    const Case cases[] = {
        {"other platform, equal", eng::PlatformKind::LinuxDesktop, "1.5", kTwoRecords, "Don't Show Ad"},
        {"other platform, different", eng::PlatformKind::LinuxDesktop, "2.0", kTwoRecords, "Show Ads"},
        {"phone, equal", eng::PlatformKind::Android, "2", kTwoRecords, "Don't Show Ad"},
        {"phone, different", eng::PlatformKind::Android, "1.5", kTwoRecords, "Show Ads"},
        {"phone, one record", eng::PlatformKind::Android, "3.25", R"({"MPlatform":[{"version":3.25}]})",
         "Don't Show Ad"},
        {"unknown keys ignored, missing version reads 0", eng::PlatformKind::IOS, "0.0",
         R"({"extra":[1,2],"MPlatform":[{"version":9,"x":{}},{"platformname":"iOS"}]})", "Don't Show Ad"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.log().clear();
        platformIs(c.platform, c.appVersion);
        server.serve("doc", c.document);
        MDownload& d = check("/doc/doc");
        EXPECT_EQ(engine.log().lines().back(), c.decision);
        // "Show Ad" is part of both decision texts, so a count of one means exactly one decision
        // was logged, whichever it was.
        EXPECT_EQ(engine.log().count("Show Ad"), 1u);
        EXPECT_FALSE(d.rootObject.MPlatform.empty());
        engine.destroyImmediate(d.gameObject());
    }
}

TEST_F(VersionCheck, TheCheckLogsTheAnswerTheRecordsAndTheAppVersionInOrder) {
    platformIs(eng::PlatformKind::LinuxDesktop, "1.5");
    server.serve("doc", kTwoRecords);
    MDownload& d = check("/doc/doc");
    ASSERT_EQ(d.rootObject.MPlatform.size(), 2u);
    EXPECT_EQ(d.rootObject.MPlatform[0].platformname, "Android");
    EXPECT_EQ(d.rootObject.MPlatform[1].version, 1.5);
    // The whole log is compared, so an extra, missing or reordered line fails here.
    EXPECT_EQ(engine.log().lines(), (std::vector<std::string>{kTwoRecords, "2", "2", "1.5",
                                                              "Application Version is   =1.5", "Don't Show Ad"}));
}

TEST_F(VersionCheck, ABadAnswerEndsTheCheckWithoutADecision) {
    server.serve("garbage", "<html>not a document</html>");
    server.serve("truncated", R"({"MPlatform":[{"version":1.5})");
    // The brackets balance, so this is well-formed JSON and only the nesting limit can refuse it.
    server.serve("deep", R"({"MPlatform":[)" + std::string(200, '[') + std::string(200, ']') + "]}");
    // The padding alone is 71680 bytes, above the 65536 byte body limit, in an otherwise valid
    // document.
    server.serve("big", R"({"MPlatform":[],"pad":")" + std::string(70 * 1024, 'x') + R"("})");
    // The bad record appears twice here and below, so that the desktop platform, which needs a
    // second record, cannot fail merely for lack of one.
    server.serve("textversion", R"({"MPlatform":[{"version":"1.5"},{"version":"1.5"}]})");
    server.serve("negative", R"({"MPlatform":[{"version":-1},{"version":-1}]})");
    // 1e999 does not fit a double and is refused while parsing, whereas 1e300 in the next document
    // is a finite number and gets as far as the range check.
    server.serve("overflow", R"({"MPlatform":[{"version":1e999},{"version":1e999}]})");
    server.serve("huge", R"({"MPlatform":[{"version":1e300},{"version":1e300}]})");
    server.serve("notalist", R"({"MPlatform":{"version":1.5}})");
    server.serve("notrecords", R"({"MPlatform":[1.5, 1.5]})");
    server.serve("array", R"([{"version":1.5}])");
    server.serve("onerecord", R"({"MPlatform":[{"version":1.5}]})");
    server.serve("none", R"({})");
    server.fail("broken", 500);
    struct Case {
        const char* path;
        const char* says;     // in the check's one error line (or the error text logged)
        bool parsed = false;  // the document was taken; the check stops at the record choice
    };
    const Case cases[] = {
        {"/doc/broken", "HTTP 500"},
        {"/doc/missing", "HTTP 404"},
        {"/doc/garbage", "not JSON"},
        {"/doc/truncated", "not JSON"},
        {"/doc/deep", "nests deeper than 8 levels"},
        {"/doc/big", "too large"},
        {"/doc/textversion", "\"MPlatform\"[0].version is string \"1.5\", not a number"},
        {"/doc/negative", "\"MPlatform\"[0].version -1 is outside"},
        {"/doc/overflow", "not JSON"},
        {"/doc/huge", "is outside"},
        {"/doc/notalist", "\"MPlatform\" is object"},
        {"/doc/notrecords", "\"MPlatform\"[0] is number"},
        {"/doc/array", "the document is a array, not an object"},
        {"/doc/onerecord", "has 1 records, none for linux desktop", true},
        {"/doc/none", "has 0 records", true},
        {"/hop/4", "too many redirects"},
        {"ftp://127.0.0.1/doc", "bad address"},
        {"http://", "bad address"},
    };
    // On this platform "onerecord" is accepted as a document but offers no second record, so the
    // check stops at the choice; on Android a single record is enough.
    platformIs(eng::PlatformKind::LinuxDesktop, "1.5");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        engine.log().clear();
        MDownload& d = check(c.path);
        EXPECT_FALSE(decided(engine.log()));
        EXPECT_TRUE(engine.log().contains(c.says));
        if (!c.parsed) {
            EXPECT_FALSE(engine.log().contains("Application Version")) << "the check stopped at the answer";
            EXPECT_TRUE(d.rootObject.MPlatform.empty()) << "nothing of a refused document is kept";
        }
        for (const std::string& line : engine.log().lines()) {
            EXPECT_LE(line.size(), 400u) << "outside text reaches the log clipped";
        }
        engine.destroyImmediate(d.gameObject());
    }
}

TEST_F(VersionCheck, AnAddressGivenToTheProgramWinsAndNoAddressMeansNoCheck) {
    platformIs(eng::PlatformKind::LinuxDesktop, "1.5");
    server.serve("given", kTwoRecords);
    MDownload::addressGiven = server.url("/doc/given");
    // Nothing is served under this name in this test, so asking it would give a 404 and no
    // decision.
    MDownload& given = check("/doc/none");  // the content's own address is not asked
    // The address is static and would redirect the checks that follow, so it is cleared as soon as
    // this one is done.
    MDownload::addressGiven.clear();
    EXPECT_EQ(engine.log().lines().back(), "Don't Show Ad");
    EXPECT_EQ(given.rootObject.MPlatform.size(), 2u);
    engine.destroyImmediate(given.gameObject());

    engine.log().clear();
    // Uses start() because check() would dereference the request, which stays null here.
    MDownload& none = start("");
    engine.tick(kFrame);
    EXPECT_EQ(none.request(), nullptr);
    EXPECT_TRUE(engine.log().contains("MDownload: no address for the version document; no check"));
    EXPECT_FALSE(decided(engine.log()));
}

TEST_F(VersionCheck, UpToThreeRedirectsAreFollowed) {
    platformIs(eng::PlatformKind::LinuxDesktop, "1.5");
    server.serve("hop", kTwoRecords);
    // /hop/3 leads through 2 and 1 to 0, which is three redirects; /hop/4 needs a fourth and is
    // refused in the bad-answer test.
    check("/hop/3");
    EXPECT_EQ(engine.log().lines().back(), "Don't Show Ad");
    EXPECT_EQ(MDownload::requestLimits().totalTimeoutSeconds, 10.0);
    EXPECT_EQ(MDownload::requestLimits().maxBodyBytes, 64u * 1024u);
}

TEST_F(VersionCheck, AnAppVersionThatIsNotADecimalNumberEndsTheCheck) {
    server.serve("doc", kTwoRecords);
    // Common number parsers would take some of these: strtod reads "nan", skips the leading space
    // of " 1.5" and stops quietly at the second dot of "1.2.3".
    for (const char* version : {"1.2.3", "", "v1", "1,5", "nan", " 1.5"}) {
        SCOPED_TRACE(std::string("version '") + version + "'");
        engine.log().clear();
        platformIs(eng::PlatformKind::LinuxDesktop, version);
        MDownload& d = check("/doc/doc");
        EXPECT_FALSE(decided(engine.log()));
        EXPECT_EQ(engine.log().count("is not a decimal number; no decision"), 1u);
        engine.destroyImmediate(d.gameObject());
    }
}

TEST_F(VersionCheck, AStalledServerNeverHoldsUpAFrameAndARemovedCheckHearsNothing) {
    platformIs(eng::PlatformKind::LinuxDesktop, "1.5");
    server.serve("hold", kTwoRecords);
    MDownload& waiting = start("/hold");
    // Makes sure the request has reached the server and is held there; otherwise the frames below
    // might run before there is anything to wait for.
    ASSERT_TRUE(server.waitHeld(5s));
    for (int frame = 0; frame < 60; ++frame) engine.tick(kFrame);  // each returns while the server stalls
    EXPECT_FALSE(waiting.request()->isDone());
    EXPECT_FALSE(decided(engine.log()));

    MDownload& removed = start("/hold");
    // Copied before the object is destroyed, since the component reference must not be used
    // afterwards.
    const auto removedRequest = removed.request();
    engine.destroyImmediate(removed.gameObject());
    EXPECT_TRUE(removedRequest->cancelled());

    // Releases both held requests, so the cancelled one could still be answered.
    server.openGate();
    ASSERT_TRUE(waiting.request()->waitFinished(5s));
    engine.tick(kFrame);
    // The log was not cleared in this test, so the count covers both checks and only the waiting
    // one may add to it.
    EXPECT_EQ(engine.log().count("Don't Show Ad"), 1u) << "the removed check's answer is dropped";
}

TEST(VersionDocument, NumbersReadAndPrintAsTheLogShowsThem) {
    EXPECT_EQ(MDownload::numberText(1.0), "1");
    EXPECT_EQ(MDownload::numberText(1.25), "1.25");
    EXPECT_EQ(MDownload::parseVersion("1.0"), 1.0);
    EXPECT_EQ(MDownload::parseVersion("12"), 12.0);
    // Exponents and "inf" are refused although general number parsers accept them; only plain
    // decimal digits count as a version.
    EXPECT_FALSE(MDownload::parseVersion("1e3"));
    EXPECT_FALSE(MDownload::parseVersion("inf"));
    // Control characters become visible \x codes, so outside text can neither start a new log line
    // nor send terminal colour sequences.
    EXPECT_EQ(clippedForLog("a\nb\x1b[31m"), "a\\x0ab\\x1b[31m");
    // The limit counts the kept characters only: with 4, the result is 7 long including the dots.
    EXPECT_EQ(clippedForLog(std::string(10, 'z'), 4), "zzzz...");
}

}  // namespace servicestest
