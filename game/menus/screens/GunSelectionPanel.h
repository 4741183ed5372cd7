#pragma once
// The rifle panel of the mission menus: steps through `guns` (no wrap), shows each one's
// price or ownership and three stat bars, buys with coins and starts the island with the
// shown rifle.
//
// A rifle is owned when the store holds any value under its object's name; the panel writes
// 6676 there (for the first rifle whenever the panel opens).
//   opening    the cover fades out over 1 s and hides 1.1 s later (game time); the panel
//              shows rifle "SelectedGun" (an index outside `guns` opens rifle 0, logged)
//   owned      lock and buy button hidden, start button shown, "OWNED"
//   not owned  lock and buy button shown, start button hidden, "PRICE : $<price>"
//   BuyGun     only when the balance covers the price; otherwise nothing changes
//   StartGame  "SelectedGun" and Guns_Selection_GZ1.g_no = the shown rifle, "DinoIsland"
//              through the scene loader, then the interstitial of placement 0
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class GunStats;

class GunSelectionPanel : public eng::Component {
public:
    // Scene-configured.
    std::vector<eng::Ref<eng::GameObject>> guns;
    eng::Ref<eng::Text> priceText;
    eng::Ref<eng::Text> earningText;
    eng::Ref<eng::Image> fireRateBar;
    eng::Ref<eng::Image> rangeBar;
    eng::Ref<eng::Image> accuracyBar;
    eng::Ref<eng::Image> fadedImage;
    eng::Ref<eng::GameObject> lockImage;
    eng::Ref<eng::GameObject> startButton;
    eng::Ref<eng::GameObject> buyButton;
    eng::Ref<eng::GameObject> gunViewObject;
    // The shown rifle.
    int gunIndex = 0;

    static constexpr int kOwnedMark = 6676;

    void OnEnable() override;
    void OnDisable() override;

    void NextGun();
    void PerviousGun();
    void BuyGun();
    void StartGame();
    void UpdateGunStats(int index);
    void UpdateEarning();
    void AddEaraning(int amount);
    void DetuctEarning(int amount);
    void DeActivatedFadedImage();
    void BackToMissionSelection();

private:
    GunStats* statsOf(int index);
    bool owned(int index) const;
    void step(int by);
};
