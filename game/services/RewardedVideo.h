#pragma once
// A rewarded-video button that pays coins.
//
//   active         loads rewarded video 0 and listens for completed videos; inactive: stops
//   OnShowRewardedVideo  asks to show rewarded video 0 (no readiness check)
//   a completed video    "Coins" += 100, and the mission main menu, when there is one,
//                        refreshes its balance line (MMainMenu.UpdateEarning)
// Every completed video pays once per active RewardedVideo; nothing else pays.
#include "engine/core/Component.h"
#include "engine/core/SkippedRefs.h"
#include "engine/ui/ListenerToken.h"

class RewardedVideo : public eng::Component {
public:
    static constexpr int kReward = 100;

    void OnEnable() override;
    void OnDisable() override;

    void OnShowRewardedVideo();
    void onRewardedVideoAdCompleted();

private:
    void refreshMenuBalance();

    eng::ListenerToken subscription_;
    eng::SkippedRefs skips_;
};
