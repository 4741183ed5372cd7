/*
 * Connects the menu's buttons to the advertising service and shows a line when a rewarded video
 * completes. The completion listener lives from OnEnable to OnDisable, with its token kept in
 * between.
 */
#include "game/services/AdsMainMenu.h"

#include "engine/core/Engine.h"
#include "engine/services/AdService.h"
#include "game/services/SceneLoading.h"

namespace {
constexpr const char* kCompletedLine = "Rewarded Ad Completed...Give Reward to User";
}

void AdsMainMenu::OnEnable() {
    subscription_ =
        engine().service<eng::AdService>().onRewardedVideoCompleted(*this, [this](int) { onRewardedVideoCompleted(); });
}

void AdsMainMenu::OnDisable() {
    // The lookup may find no service; then there is nothing to unsubscribe from, and the token is
    // cleared all the same.
    if (auto* ads = engine().findService<eng::AdService>()) ads->removeRewardedVideoListener(subscription_);
    subscription_ = {};
}

void AdsMainMenu::Start() {
    auto& ads = engine().service<eng::AdService>();
    ads.showBanner(0);
    ads.loadRewardedVideo(0);
}

void AdsMainMenu::ShowInter() { engine().service<eng::AdService>().showInterstitial(0); }

void AdsMainMenu::ShowBanner() { engine().service<eng::AdService>().showBanner(0); }

void AdsMainMenu::ShowRewarded() {
    auto& ads = engine().service<eng::AdService>();
    if (!ads.isRewardedVideoReady(0)) ads.loadRewardedVideo(0);
    ads.showRewardedVideo(0);
}

void AdsMainMenu::onRewardedVideoCompleted() {
    // A missing text reference skips only the label; the log line is still written.
    if (eng::Text* line = skips_.need(*this, rewardedText, "rewardedText")) line->text = kCompletedLine;
    log().write(kCompletedLine);
}

void AdsMainMenu::LoadNextScene() { SceneLoading::load(engine(), "TestGameplay"); }
