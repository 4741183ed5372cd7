#pragma once
// A menu with advertising buttons (placement 0 throughout).
//
//   active         listens for completed rewarded videos; inactive: stops listening
//   first start    shows banner 0 and loads rewarded video 0
//   ShowInter      interstitial 0;  ShowBanner: banner 0
//   ShowRewarded   loads rewarded video 0 when none is ready, then asks to show it at once
//                  (a video still loading is not shown; nothing is paid without completion)
//   a completed video sets `rewardedText` (and the log) to
//                  "Rewarded Ad Completed...Give Reward to User"
//   LoadNextScene  the scene loader loads "TestGameplay"
// The advertising service is called directly; without one each call is one log line.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SkippedRefs.h"
#include "engine/ui/ListenerToken.h"
#include "engine/ui/Text.h"

class AdsMainMenu : public eng::Component {
public:
    eng::Ref<eng::Text> rewardedText;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void ShowInter();
    void ShowBanner();
    void ShowRewarded();
    void onRewardedVideoCompleted();
    void LoadNextScene();

private:
    eng::ListenerToken subscription_;
    eng::SkippedRefs skips_;
};
