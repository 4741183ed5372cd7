/*
 * Tracks at most one full-screen ad and, apart from it, one banner, as plain state that changes
 * through calls and moves on in frameStart. A load call only queues its placement; the next
 * frameStart makes it ready, and a show call then stores a deadline in unscaled time. frameStart
 * compares that deadline with the clock and ends the ad through endShowing, as closeShowing does.
 * Only the timed end of a rewarded video goes on to count it and call the listeners.
 */
#include "engine/services/AdService.h"

#include <algorithm>

namespace eng {

namespace {
std::string placementText(const char* what, int placement) {
    return std::string(what) + " " + std::to_string(placement);
}
}  // namespace

AdService::AdService(Engine& engine) : engine_(engine) {}

AdService* AdService::find(Engine& engine) {
    auto* ads = engine.findService<AdService>();
    return ads && ads->initialised() ? ads : nullptr;
}

void AdService::initialise(bool userConsent) {
    initialised_ = true;
    consent_ = userConsent;
    engine_.log().write(std::string("ads: initialise (consent ") + (userConsent ? "true" : "false") + ")");
}

bool AdService::refuseUnlessInitialised(const std::string& what) {
    if (initialised_) return false;
    engine_.log().write("ads: not initialised; " + what + " skipped");
    return true;
}

bool AdService::refuseWhileShowing(const std::string& what) {
    if (showing_ == Showing::None) return false;
    engine_.log().write("ads: an ad is already showing; " + what + " skipped");
    return true;
}

void AdService::loadRewardedVideo(int placement) {
    const std::string what = placementText("rewarded video", placement);
    if (refuseUnlessInitialised(what + " load")) return;
    // A placement that is ready or already queued returns without a log line, since insert reports
    // false for a duplicate; repeated loads are therefore harmless.
    if (ready_.count(placement) != 0 || !loading_.insert(placement).second) return;
    engine_.log().write("ads: loading " + what);
}

bool AdService::isRewardedVideoReady(int placement) const { return initialised_ && ready_.count(placement) != 0; }

void AdService::showRewardedVideo(int placement) {
    const std::string what = placementText("rewarded video", placement);
    if (refuseUnlessInitialised(what)) return;
    if (!isRewardedVideoReady(placement)) {
        engine_.log().write("ads: " + what + " is not ready; nothing shown");
        return;
    }
    if (refuseWhileShowing(what)) return;
    showing_ = Showing::RewardedVideo;
    showingPlacement_ = placement;
    // The deadline is fixed here: a show at 12.0 with the default 5 seconds ends at 17.0, and a
    // later setRewardedVideoSeconds leaves it alone.
    videoEndsAt_ = engine_.time().unscaledTime() + videoSeconds_;
    engine_.log().write("ads: showing " + what);
}

void AdService::showInterstitial(int placement) {
    const std::string what = placementText("interstitial", placement);
    if (refuseUnlessInitialised(what)) return;
    if (refuseWhileShowing(what)) return;
    showing_ = Showing::Interstitial;
    showingPlacement_ = placement;
    interstitialEndsAt_ = engine_.time().unscaledTime() + interstitialSeconds_;
    ++interstitials_;
    engine_.log().write("ads: showing " + what);
}

void AdService::showBanner(int placement) {
    const std::string what = placementText("banner", placement);
    if (refuseUnlessInitialised(what)) return;
    banner_ = placement;
    engine_.log().write("ads: showing " + what);
}

void AdService::hideBanner() {
    if (!banner_) return;
    banner_.reset();
    engine_.log().write("ads: banner hidden");
}

ListenerToken AdService::onRewardedVideoCompleted(Component& owner, CompletedListener listener) {
    return completed_.add(owner, std::move(listener));
}

double AdService::rewardedSecondsLeft() const {
    if (showing_ != Showing::RewardedVideo) return 0.0;
    // Clamped because the clock may have passed the deadline before frameStart closes the video.
    return std::max(0.0, videoEndsAt_ - engine_.time().unscaledTime());
}

void AdService::closeShowing() {
    if (showing_ == Showing::None) return;
    endShowing(showing_ == Showing::RewardedVideo ? "closed before its end; no reward" : "closed");
}

void AdService::endShowing(const char* how) {
    const char* kind = showing_ == Showing::RewardedVideo ? "rewarded video" : "interstitial";
    // The line is written before the reset, which wipes the kind and placement it names.
    engine_.log().write("ads: " + placementText(kind, showingPlacement_) + " " + how);
    showing_ = Showing::None;
    showingPlacement_ = -1;
}

void AdService::frameStart() {
    // Queued loads become ready before any listener runs, while a load made by a listener lands in
    // the emptied set and waits for the next frame start.
    for (int placement : loading_) ready_.insert(placement);
    loading_.clear();
    if (showing_ == Showing::Interstitial &&
        engine_.time().unscaledTime() + detail::kTimeSlack >= interstitialEndsAt_) {
        endShowing("closed after its time");
        return;
    }
    if (showing_ != Showing::RewardedVideo) return;
    if (engine_.time().unscaledTime() + detail::kTimeSlack < videoEndsAt_) return;
    // Copied first because endShowing sets showingPlacement_ to -1, which the listeners would
    // otherwise receive.
    const int placement = showingPlacement_;
    endShowing("watched to the end");
    ++completedCount_;
    // A listener may show the next video; the finished one is closed before they run.
    completed_.call(placement);
}

}  // namespace eng
