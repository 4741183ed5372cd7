#pragma once
// The rifle shop of the level screens: steps through the rifle models, shows each one's
// stats panel, its lock and price, and buys it with coins. The shown rifle is `g_no`,
// which the hunt scene reads to hand the player that rifle.
//
//   rifle   key      price          price text        owned when
//   0       -        -              ""                always
//   1..5    "Gun1".. Prices[rifle]  PriceTexts[rifle] the key holds 1 (a pick tests it for non-zero)
//   6..9    "Gun6".. not for sale   PriceTexts[rifle] the key holds 1
//
// The prices and their texts come with the scene. A rifle 1..5 without a price entry, or with
// a negative one, is not for sale: its buy takes the not-enough-coins branch, and the missing
// or bad entry is named once in the log. A missing price text shows as "" (also logged once).
//
// States: owned = buy button hidden, select button shown, lock hidden; locked = buy button
// and lock shown, select button hidden, `CashRequired` the price text.
// Arrows: forward steps after 0.001 s (game time) and wraps from the last model to rifle 0;
// backward steps after 0.001 s and wraps from rifle 0 to index 4, or to the last model when
// there are fewer than five. A step that finds `g_no` moved past either end in the meantime
// (arrows pressed faster than the step) is dropped with a log line. A buy shows its line
// (bought or not enough coins) for 3 s of game time.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

class Guns_Selection_GZ1 : public eng::Component {
public:
    // Index of the rifle taken into play (kept for the run of the game).
    static int g_no;

    // Scene-configured.
    eng::Ref<eng::GameObject> GunsPrefebs;
    std::vector<eng::Ref<eng::GameObject>> Gun_Model;
    std::vector<eng::Ref<eng::GameObject>> Gun_Specification;
    eng::Ref<eng::GameObject> GunsBuy;
    eng::Ref<eng::GameObject> Selectbtn;
    eng::Ref<eng::GameObject> LockImage;
    eng::Ref<eng::GameObject> PurchasedText;
    eng::Ref<eng::GameObject> LowCashText;
    eng::Ref<eng::Text> cash;
    eng::Ref<eng::Text> CashRequired;
    std::vector<int> Prices;              // coins per rifle index (entry 0 unused)
    std::vector<std::string> PriceTexts;  // price text per rifle index, e.g. "$15,000"

    void OnEnable() override;
    void Start() override;

    void Select_Gun(int Gun);
    void NextModleBtn();
    void PreviousModleBtn();
    void Guns_Selected();
    void buy_Guns();
    void textoff();
    void GunCheck();

    // The price of rifle 1..5 in coins; none for any other index or a rifle not for sale.
    std::optional<int> price(int rifle);
    // The price text of rifle 1..9; "" for any other index.
    std::string priceText(int rifle);

private:
    eng::Routine stepForward();
    eng::Routine stepBack();
    void ownedState(bool clearPrice);
    void lockedState(int rifle);
    // The owned or locked state as a pick shows it (rifles 1..5 owned by a non-zero key).
    void pickState(int rifle);
    void showRifle(int rifle, bool shown);
    void hideAllRifles();
    void hidePurchasedLine();
    // Names a bad price-list entry of `rifle` once.
    void reportEntry(std::vector<int>& reported, int rifle, const std::string& what);

    std::vector<int> reportedPrices_;
    std::vector<int> reportedTexts_;
};
