/*
 * Drives the ad service through an engine's frames and checks what is showing, who hears of a
 * finished video and what the log says. The order of calls matters: initialise, load, let a frame
 * pass, then show. Showing times run on real time, so the tests advance them with large ticks,
 * some with the time scale at 0. Listeners record the placements they hear, which tells a missing
 * notification from a repeated one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/services/AdService.h"

namespace {

using Showing = eng::AdService::Showing;

// The component a listener serves (a menu, a reward button).
class Listener : public eng::Component {
public:
    std::vector<int> heard;
};

class AdServiceTest : public ::testing::Test {
protected:
    eng::Engine engine;
    // Taken from the engine, so `engine` must stay declared above it.
    eng::AdService& ads = engine.service<eng::AdService>();

    Listener& listener(const char* name) {
        auto& l = engine.createObject(name).addComponent<Listener>();
        // The component is passed as the owner of the listener. The callback holds a reference to
        // it, so it must not run once the component is destroyed.
        ads.onRewardedVideoCompleted(l, [&l](int placement) { l.heard.push_back(placement); });
        return l;
    }
    // Initialised, with rewarded video 0 loaded and ready.
    void ready() {
        ads.initialise(true);
        ads.loadRewardedVideo(0);
        // A load only becomes ready on a later frame; without this tick a show right after ready()
        // would be refused.
        engine.tick(0.02);
    }
};

}  // namespace

TEST_F(AdServiceTest, AbsentUntilInitialisedAndEveryCallBeforeIsRefusedWithALine) {
    // The fixture has already created the service, yet find() gives null until initialise() has
    // run.
    EXPECT_EQ(eng::AdService::find(engine), nullptr);
    ads.showBanner(0);
    ads.showInterstitial(2);
    ads.loadRewardedVideo(0);
    // Gives the refused load a frame in which it could have arrived, so the readiness check below
    // means something.
    engine.tick(0.02);
    ads.showRewardedVideo(0);
    EXPECT_FALSE(ads.banner());
    EXPECT_EQ(ads.showing(), Showing::None);
    EXPECT_FALSE(ads.isRewardedVideoReady(0));
    // One line for each of the four calls above: banner, interstitial, load and show.
    EXPECT_EQ(engine.log().count("ads: not initialised; "), 4u);

    ads.initialise(true);
    EXPECT_EQ(eng::AdService::find(engine), &ads);
    EXPECT_TRUE(ads.userConsent());
    EXPECT_TRUE(engine.log().contains("ads: initialise (consent true)"));

    eng::Engine other;  // an engine that never made the service has none either
    EXPECT_EQ(eng::AdService::find(other), nullptr);
}

TEST_F(AdServiceTest, ARewardedVideoIsReadyFromTheNextFrameAndCompletesOnRealTimeEvenWhilePaused) {
    Listener& menu = listener("Menu");
    ads.initialise(true);
    ads.setRewardedVideoSeconds(5.0);
    ads.loadRewardedVideo(0);
    EXPECT_FALSE(ads.isRewardedVideoReady(0)) << "a load is never ready inside the call";
    ads.showRewardedVideo(0);
    EXPECT_EQ(ads.showing(), Showing::None);
    EXPECT_TRUE(engine.log().contains("ads: rewarded video 0 is not ready; nothing shown"));

    engine.tick(0.02);
    ASSERT_TRUE(ads.isRewardedVideoReady(0));
    EXPECT_FALSE(ads.isRewardedVideoReady(1));
    ads.showRewardedVideo(0);
    EXPECT_EQ(ads.showing(), Showing::RewardedVideo);
    EXPECT_EQ(ads.showingPlacement(), 0);

    engine.time().setTimeScale(0.0f);  // the game pauses behind the video
    // Four ticks of 1 s out of 5 leave 1 s to go. The time scale is 0, so the countdown can only
    // be using real time; the fifth tick ends the video.
    for (int second = 1; second <= 4; ++second) engine.tick(1.0);
    EXPECT_TRUE(menu.heard.empty());
    EXPECT_NEAR(ads.rewardedSecondsLeft(), 1.0, 1e-6);
    engine.tick(1.0);
    EXPECT_EQ(menu.heard, std::vector<int>{0});
    EXPECT_EQ(ads.showing(), Showing::None);
    EXPECT_EQ(ads.rewardedVideosCompleted(), 1);
    // Ten more seconds, twice the video's length, would bring out a second notification if the
    // finished video were still counted.
    engine.runFrames(10, 1.0);
    EXPECT_EQ(menu.heard.size(), 1u) << "one completion, one notification";
    EXPECT_TRUE(ads.isRewardedVideoReady(0)) << "a house ad stays ready once fetched";
}

TEST_F(AdServiceTest, ListenersRunWhileTheirOwnerLivesAndUntilTakenOut) {
    Listener& kept = listener("Kept");
    Listener& removed = listener("Removed");
    Listener& untied = engine.createObject("Untied").addComponent<Listener>();
    // Registered by hand because the listener() helper does not return the token that removal
    // needs.
    const eng::ListenerToken token =
        ads.onRewardedVideoCompleted(untied, [&untied](int p) { untied.heard.push_back(p); });
    ready();
    EXPECT_EQ(ads.rewardedVideoListenerCount(), 3u);

    // The listeners leave in two ways: one when its owner is destroyed, one by its token. A token
    // works once, so the second removal returns false, and of three listeners one is left.
    engine.destroyImmediate(removed.gameObject());
    EXPECT_TRUE(ads.removeRewardedVideoListener(token));
    EXPECT_FALSE(ads.removeRewardedVideoListener(token));
    ads.setRewardedVideoSeconds(0.5);
    ads.showRewardedVideo(0);
    // The first frame covers the 0.5 s video; the second shows that `kept` is still told only
    // once.
    engine.runFrames(2, 0.5);
    EXPECT_EQ(kept.heard, std::vector<int>{0});
    EXPECT_TRUE(untied.heard.empty());
    EXPECT_EQ(ads.rewardedVideoListenerCount(), 1u);
}

TEST_F(AdServiceTest, OneFullScreenAdAtATimeAndAVideoClosedEarlyPaysNoOne) {
    Listener& menu = listener("Menu");
    ready();
    ads.showInterstitial(4);
    EXPECT_EQ(ads.showing(), Showing::Interstitial);
    EXPECT_EQ(ads.showingPlacement(), 4);
    // Both kinds of full-screen ad are refused while interstitial 4 is up. Placement and shown
    // count stay as they were, and each refusal logs the same line.
    ads.showRewardedVideo(0);
    ads.showInterstitial(5);
    EXPECT_EQ(ads.showingPlacement(), 4);
    EXPECT_EQ(ads.interstitialsShown(), 1);
    EXPECT_EQ(engine.log().count("ads: an ad is already showing"), 2u);

    ads.closeShowing();
    EXPECT_EQ(ads.showing(), Showing::None);
    ads.showRewardedVideo(0);
    // The video keeps its default length here, which must be longer than this 1 s for the close to
    // count as early. The ten seconds afterwards would reveal a reward paid late.
    engine.tick(1.0);
    ads.closeShowing();
    engine.runFrames(10, 1.0);
    EXPECT_TRUE(menu.heard.empty());
    EXPECT_TRUE(engine.log().contains("ads: rewarded video 0 closed before its end; no reward"));
    EXPECT_EQ(ads.rewardedSecondsLeft(), 0.0);
}

// Nobody may be at the window to close an interstitial (a headless run, the autopilot): left up
// for good it would refuse every later ad, the rewarded video included.
TEST_F(AdServiceTest, AnInterstitialClosesByItselfOnRealTimeAndTheNextAdPlays) {
    Listener& menu = listener("Menu");
    ready();
    ads.setInterstitialSeconds(2.0);
    engine.time().setTimeScale(0.0f);  // a paused game does not hold it up
    ads.showInterstitial(1);
    // Three frames make 1.5 s, short of the 2 s limit, so the ad is still up. Two more make 2.5 s
    // and it has closed.
    engine.runFrames(3, 0.5);
    EXPECT_EQ(ads.showing(), Showing::Interstitial);
    engine.runFrames(2, 0.5);
    EXPECT_EQ(ads.showing(), Showing::None);
    EXPECT_TRUE(engine.log().contains("ads: interstitial 1 closed after its time"));

    ads.setRewardedVideoSeconds(1.0);
    // The video loaded in ready() is still ready after the interstitial. Its 1 s ends within the
    // 1.5 s that follow, still at time scale 0.
    ads.showRewardedVideo(0);
    engine.runFrames(3, 0.5);
    EXPECT_EQ(menu.heard, std::vector<int>{0});
}

TEST_F(AdServiceTest, OneBannerAtATime) {
    ads.initialise(false);
    EXPECT_FALSE(ads.userConsent());
    ads.showBanner(0);
    // The second banner takes the place of the first instead of being refused, unlike a second
    // full-screen ad.
    ads.showBanner(3);
    EXPECT_EQ(ads.banner(), 3);
    ads.hideBanner();
    EXPECT_FALSE(ads.banner());
}
