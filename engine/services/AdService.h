#pragma once
// The advertising service: a banner, interstitials and rewarded videos, each addressed by a
// small placement index, and the notification that a rewarded video was watched to the end.
// Reached as `engine.service<eng::AdService>()`; all calls are main-thread calls.
//
// This build serves house ads, a stand-in that needs no network: what is showing is plain
// state that the desktop front end draws (banner(), showing()), and a rewarded video
// completes by itself after rewardedVideoSeconds() of real time (the game's time scale,
// paused or slowed, does not hold it up). An interstitial closes by itself after
// interstitialSeconds() of real time unless the player closes it first: a run with nobody at
// the window (headless, the autopilot) must not keep one up for good and refuse every later ad.
//
// Presence. Until `initialise` is called the service counts as absent: `AdService::find`
// reads null, and every other call is refused with one log line and no effect. Callers that
// must work without advertising test `find` first; the others call the service directly.
//
// Placements:
//   loadRewardedVideo(p)       the video of p is ready from the next frame start on and stays
//                              ready (house ads are kept once fetched)
//   showRewardedVideo(p)       plays it when ready; otherwise logs and shows nothing
//   showInterstitial(p)        shows a full-screen ad until closeShowing() or its time is up
//   showBanner(p)/hideBanner   one banner at a time; a new placement replaces the old one
// One full-screen ad at a time: a show while one is up is logged and ignored.
//
// Completion. Each listener added with onRewardedVideoCompleted belongs to the component that
// added it: once that component is removed the listener is dropped unrun. When a video ends
// every live listener runs once, with the placement, at the frame start the video ends in.
// A video closed early (closeShowing) pays no one.
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/CallbackList.h"
#include "engine/ui/ListenerToken.h"

namespace eng {

class AdService final : public EngineService {
public:
    enum class Showing { None, Interstitial, RewardedVideo };
    using CompletedListener = std::function<void(int placement)>;

    explicit AdService(Engine& engine);
    int order() const override { return kServiceOrderPlatform; }

    // The service once initialised; null while advertising is absent.
    static AdService* find(Engine& engine);

    // Logs "ads: initialise (consent true)"; a second call only logs again.
    void initialise(bool userConsent);
    bool initialised() const { return initialised_; }
    bool userConsent() const { return consent_; }

    void loadRewardedVideo(int placement);
    bool isRewardedVideoReady(int placement) const;
    void showRewardedVideo(int placement);
    void showInterstitial(int placement);
    void showBanner(int placement);
    void hideBanner();

    ListenerToken onRewardedVideoCompleted(Component& owner, CompletedListener listener);
    bool removeRewardedVideoListener(ListenerToken token) { return completed_.remove(token); }
    std::size_t rewardedVideoListenerCount() const { return completed_.size(); }

    // ---- what the front end draws ----
    std::optional<int> banner() const { return banner_; }
    Showing showing() const { return showing_; }
    int showingPlacement() const { return showingPlacement_; }  // -1 when nothing shows
    // Real seconds until the rewarded video showing now completes; 0 otherwise.
    double rewardedSecondsLeft() const;
    // The player closes the full-screen ad: an interstitial ends, a rewarded video ends
    // unpaid. Nothing showing: no effect.
    void closeShowing();

    // Real seconds a rewarded video plays before it completes; default 5, at least 0.
    double rewardedVideoSeconds() const { return videoSeconds_; }
    void setRewardedVideoSeconds(double seconds) { videoSeconds_ = seconds > 0.0 ? seconds : 0.0; }
    // Real seconds an interstitial stays up when nobody closes it; default 3, at least 0.
    double interstitialSeconds() const { return interstitialSeconds_; }
    void setInterstitialSeconds(double seconds) { interstitialSeconds_ = seconds > 0.0 ? seconds : 0.0; }

    // Counts, for tests and tools.
    int interstitialsShown() const { return interstitials_; }
    int rewardedVideosCompleted() const { return completedCount_; }

    void frameStart() override;

private:
    bool refuseUnlessInitialised(const std::string& what);
    bool refuseWhileShowing(const std::string& what);
    void endShowing(const char* how);

    Engine& engine_;
    bool initialised_ = false;
    bool consent_ = false;
    std::set<int> loading_;  // ready from the next frame start
    std::set<int> ready_;
    std::optional<int> banner_;
    Showing showing_ = Showing::None;
    int showingPlacement_ = -1;
    double videoEndsAt_ = 0.0;  // real time (Time::unscaledTime)
    double videoSeconds_ = 5.0;
    double interstitialEndsAt_ = 0.0;  // real time
    double interstitialSeconds_ = 3.0;
    int interstitials_ = 0;
    int completedCount_ = 0;
    CallbackList<int> completed_;
};

}  // namespace eng
