#include "game/services/RewardedVideo.h"

#include "engine/core/Engine.h"
#include "engine/services/AdService.h"
#include "game/state/CoinBalance.h"

void RewardedVideo::OnEnable() {
    auto& ads = engine().service<eng::AdService>();
    ads.loadRewardedVideo(0);
    subscription_ = ads.onRewardedVideoCompleted(*this, [this](int) { onRewardedVideoAdCompleted(); });
}

void RewardedVideo::OnDisable() {
    if (auto* ads = engine().findService<eng::AdService>()) ads->removeRewardedVideoListener(subscription_);
    subscription_ = {};
}

void RewardedVideo::OnShowRewardedVideo() { engine().service<eng::AdService>().showRewardedVideo(0); }

void RewardedVideo::onRewardedVideoAdCompleted() {
    CoinBalance::add(kReward);
    refreshMenuBalance();
}

// The mission main menu is reached by its kind name: it lives in the menus, which call on
// this folder, so no type of theirs is needed here. The latest made one is its `Instance`.
void RewardedVideo::refreshMenuBalance() {
    eng::Component* menu = nullptr;
    for (eng::GameObject* object : engine().objects()) {
        if (!object->activeInHierarchy()) continue;
        if (eng::Component* c = object->getComponent("MMainMenu")) menu = c;
    }
    if (!menu) {
        skips_.report(*this, "mission main menu (MMainMenu.Instance); balance line not refreshed");
        return;
    }
    engine().callOperation(*menu, "UpdateEarning");
}
