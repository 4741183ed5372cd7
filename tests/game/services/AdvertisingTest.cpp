/*
 * Drives the ad manager, the ad menu, the rewarded video button and the interstitial trigger
 * against the engine's ad service, and checks coins, texts, log lines and what is showing. The
 * usual path is to create the manager, run frames so that the service is initialised and placement
 * 0 loads, call a button method, then let watch() run the video to its end. Coins are read from
 * the case's own store.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Statics.h"
#include "engine/services/AdService.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "game/services/AdManager.h"
#include "game/services/AdsMainMenu.h"
#include "game/services/RewardedVideo.h"
#include "game/services/ServiceKinds.h"
#include "game/services/ShowInter.h"

namespace servicestest {
namespace {

constexpr const char* kCompleted = "Rewarded Ad Completed...Give Reward to User";

// Stands in for the mission main menu: counts balance refreshes.
class MissionMenu : public eng::Component {
public:
    int refreshes = 0;
    void UpdateEarning() { ++refreshes; }
};

class Advertising : public ::testing::Test {
protected:
    // Runs once for the suite, because the component registry is global and not part of a case's
    // engine.
    static void SetUpTestSuite() {
        game::registerServiceKinds();
        // The counter is registered under the real menu's kind name, so a call of UpdateEarning by
        // that name lands on it.
        eng::ComponentRegistry::global().add<MissionMenu>("MMainMenu").op("UpdateEarning", &MissionMenu::UpdateEarning);
    }
    // These statics outlive a case's engine, so they are reset here, while that engine still
    // exists.
    void TearDown() override { eng::StaticsTable::global().resetAll(); }

    // Creates the service when it is absent, unlike findService(), so a test about its absence
    // must not call this first.
    eng::AdService& ads() { return engine.service<eng::AdService>(); }
    // The advertising set-up of the first scene.
    AdManager& adManager() {
        auto& manager = engine.createObject("Ads").addComponent<AdManager>();
        // This frame lets the manager start; the tests run another one before they count on
        // placement 0 being ready.
        engine.tick(kFrame);
        return manager;
    }
    AdsMainMenu& menu() {
        auto& object = engine.createObject("AdsMenu");
        auto& m = object.addComponent<AdsMainMenu>();
        m.rewardedText = &engine.createObject("RewardedText", &object).addComponent<eng::Text>();
        return m;
    }
    RewardedVideo& rewardButton() { return engine.createObject("RewardButton").addComponent<RewardedVideo>(); }
    // Real seconds pass in frames; the video's length is the service's default.
    void watch() { engine.runFrames(static_cast<int>(ads().rewardedVideoSeconds() / kFrame) + 2, kFrame); }
    int coins() const { return store.getInt("Coins"); }

    // watch() divides the video's length by this: 5 seconds would be 50 frames, plus two to spare
    // so that the completion is handled.
    static constexpr double kFrame = 0.1;
    // The store must outlive the scope and the engine, so it is declared first and destroyed last.
    eng::KeyValueStore store;
    eng::Prefs::Scope scope{store};
    eng::Engine engine;
};

}  // namespace

TEST_F(Advertising, TheAdManagerInitialisesStaysAcrossLoadsAndLoadsRewardedVideoZero) {
    // The new scene builds only MenuRoot, so a manager found after the load can only be the kept
    // one.
    engine.scenes().add("Menu", [](eng::Engine& e) { e.createObject("MenuRoot"); });
    AdManager& manager = adManager();
    ASSERT_NE(eng::AdService::find(engine), nullptr);
    EXPECT_TRUE(ads().userConsent());
    EXPECT_EQ(AdManager::Instance.get(), &manager);
    engine.tick(kFrame);
    EXPECT_TRUE(ads().isRewardedVideoReady(0));

    engine.scenes().load("Menu");
    engine.runFrames(2, kFrame);
    EXPECT_NE(engine.find("MenuRoot"), nullptr);
    EXPECT_EQ(AdManager::Instance.get(), &manager) << "its object is kept across the load";
}

TEST_F(Advertising, ARewardedVideoButtonAlonePaysExactly100CoinsPerCompletedVideo) {
    adManager();
    store.setInt("Coins", 40);
    RewardedVideo& button = rewardButton();
    engine.tick(kFrame);
    ASSERT_TRUE(ads().isRewardedVideoReady(0));

    button.OnShowRewardedVideo();
    watch();
    EXPECT_EQ(coins(), 140);
    watch();
    EXPECT_EQ(coins(), 140) << "no second pay-out without a second video";

    button.OnShowRewardedVideo();
    engine.tick(kFrame);
    ads().closeShowing();  // skipped before the end
    watch();
    EXPECT_EQ(coins(), 140);

    button.gameObject().setActive(false);  // inactive: no longer listening
    // The service still plays the video to its end, but with the button inactive nobody is there
    // to pay.
    ads().showRewardedVideo(0);
    watch();
    EXPECT_EQ(coins(), 140);
    button.gameObject().setActive(true);
    button.OnShowRewardedVideo();
    watch();
    EXPECT_EQ(coins(), 240);
    // Two completed videos were paid in this case, so a count of one shows that the message is not
    // repeated.
    EXPECT_EQ(engine.log().count("no mission main menu"), 1u) << "named once, not per video";
}

TEST_F(Advertising, WithTheAdMenuBesideItOneVideoPays100SetsTheTextAndRefreshesTheBalanceLine) {
    adManager();
    MissionMenu& missionMenu = engine.createObject("MissionMenu").addComponent<MissionMenu>();
    AdsMainMenu& m = menu();
    // The button listens to the same videos as the menu, so paying in both would give 200 coins.
    rewardButton();
    engine.tick(kFrame);

    m.ShowRewarded();
    watch();
    EXPECT_EQ(coins(), 100);
    EXPECT_EQ(m.rewardedText->text, kCompleted);
    EXPECT_EQ(engine.log().count(kCompleted), 1u);
    EXPECT_EQ(missionMenu.refreshes, 1);

    m.rewardedText->text.clear();
    m.gameObject().setActive(false);
    ads().showRewardedVideo(0);
    watch();
    // The button is still active and pays for this video, which takes the total from 100 to 200.
    EXPECT_EQ(coins(), 200);
    EXPECT_EQ(m.rewardedText->text, "") << "the menu stopped listening while inactive";
}

TEST_F(Advertising, TheAdMenuShowsItsBannerAndAdsAtPlacementZero) {
    engine.scenes().add("TestGameplay", [](eng::Engine& e) { e.createObject("Gameplay"); });
    adManager();
    AdsMainMenu& m = menu();
    engine.tick(kFrame);
    // The menu's own start has shown the banner by now, as no banner call has been made here.
    EXPECT_EQ(ads().banner(), 0);

    m.ShowInter();
    EXPECT_EQ(ads().showing(), eng::AdService::Showing::Interstitial);
    EXPECT_EQ(ads().showingPlacement(), 0);
    ads().closeShowing();
    m.ShowBanner();
    EXPECT_EQ(ads().banner(), 0);

    m.LoadNextScene();
    // 60 frames of 0.1 are 6 seconds, which leaves time for a load that does not finish in one
    // frame.
    engine.runFrames(60, kFrame);
    EXPECT_EQ(engine.scenes().activeName(), "TestGameplay");
}

TEST_F(Advertising, ShowRewardedAsksForALoadAndStillShowsNothingIsPaidWithoutCompletion) {
    ads().initialise(true);  // initialised, nothing loaded yet
    AdsMainMenu& m = menu();
    m.Start();  // its own start would load: call the button before the first frame
    m.ShowRewarded();
    // The early call shows nothing but does ask for a load. The frames of the following watch()
    // let that load finish, which is why the second call can play.
    EXPECT_EQ(ads().showing(), eng::AdService::Showing::None);
    EXPECT_TRUE(engine.log().contains("ads: rewarded video 0 is not ready; nothing shown"));
    watch();
    EXPECT_EQ(m.rewardedText->text, "");
    EXPECT_EQ(coins(), 0);
    m.ShowRewarded();  // loaded by now
    watch();
    EXPECT_EQ(m.rewardedText->text, kCompleted);
}

TEST_F(Advertising, ShowInterShowsItsPlacementOnEachActivationAndNothingWithoutTheService) {
    auto& holder = engine.createObject("FailPanel");
    holder.setActive(false);
    // The index is set while the object is inactive, so the first activation already has its
    // placement.
    holder.addComponent<ShowInter>().index = 7;
    holder.setActive(true);
    engine.tick(kFrame);
    EXPECT_EQ(engine.findService<eng::AdService>(), nullptr) << "absent, and not made by asking";
    EXPECT_FALSE(engine.log().contains("error"));

    ads().initialise(true);
    holder.setActive(false);
    holder.setActive(true);
    EXPECT_EQ(ads().showingPlacement(), 7);
    ads().closeShowing();
    holder.setActive(false);
    holder.setActive(true);
    // Only the two activations after initialise() count; the first one, without the service,
    // showed nothing.
    EXPECT_EQ(ads().interstitialsShown(), 2);
}

TEST_F(Advertising, DirectCallsWithoutTheServiceAreLoggedAndChangeNothing) {
    AdsMainMenu& m = menu();
    RewardedVideo& button = rewardButton();
    engine.tick(kFrame);
    m.ShowInter();
    m.ShowRewarded();
    button.OnShowRewardedVideo();
    // watch() calls ads(), which creates the service without initialising it, so calls are still
    // refused.
    watch();
    EXPECT_EQ(coins(), 0);
    EXPECT_GE(engine.log().count("ads: not initialised;"), 5u);
}

}  // namespace servicestest
