/*
 * Drives the rifle shop of the level screens around one shared static index, g_no. The arrows and
 * picks move the index, show the matching model or stats panel, and then choose between the owned
 * and the locked state from the rifle's key in the save. The arrow steps are routines that wait a
 * moment, so g_no can change between the press and the step, and they check it again before
 * moving. Buying takes the coins first and then writes the key that the ownership tests read.
 */
#include "game/menus/screens/Guns_Selection_GZ1.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/store/Prefs.h"
#include "game/menus/screens/MenuUi.h"
#include "game/state/CoinBalance.h"
#include "game/state/StoreKeys.h"

// GunSelectionPanel::StartGame also writes this, from a list of its own, so the value need not fit
// Gun_Model.
int Guns_Selection_GZ1::g_no = 0;

namespace {

constexpr int kLastForSale = 5;
constexpr int kLastKnown = 9;
// The backward wrap's landing index when the shop has that many models.
constexpr int kBackwardWrapIndex = 4;

// The lock check: rifle 0 is free, 1..9 are owned when their key holds exactly 1.
bool ownedByCheck(int rifle) {
    if (rifle == 0) return true;
    if (rifle < 1 || rifle > kLastKnown) return false;
    return eng::Prefs::getInt(StoreKeys::Gun(rifle)) == 1;
}

std::string coinLine() { return "$ " + std::to_string(CoinBalance::get()); }

}  // namespace

// Keeps a bad entry from filling the log, since the price text is asked for each time a locked
// rifle is shown. Prices and texts have separate lists, so one rifle can be named once for each.
void Guns_Selection_GZ1::reportEntry(std::vector<int>& reported, int rifle, const std::string& what) {
    if (std::find(reported.begin(), reported.end(), rifle) != reported.end()) return;
    reported.push_back(rifle);
    MenuUi::skipped(*this, what);
}

// An empty result means not for sale, which is different from a price of 0: that one goes on to
// trySpend like any other.
std::optional<int> Guns_Selection_GZ1::price(int rifle) {
    if (rifle < 1 || rifle > kLastForSale) return std::nullopt;
    // Entry 0 counts towards the size although it is unused, so rifle 5 needs six entries.
    if (static_cast<std::size_t>(rifle) >= Prices.size()) {
        reportEntry(reportedPrices_, rifle,
                    "Prices has no entry " + std::to_string(rifle) + " (" + std::to_string(Prices.size()) +
                        " entries): rifle " + std::to_string(rifle) + " is not for sale");
        return std::nullopt;
    }
    const int coins = Prices[static_cast<std::size_t>(rifle)];
    if (coins < 0) {
        reportEntry(
            reportedPrices_, rifle,
            "Prices[" + std::to_string(rifle) + "] is negative: rifle " + std::to_string(rifle) + " is not for sale");
        return std::nullopt;
    }
    return coins;
}

std::string Guns_Selection_GZ1::priceText(int rifle) {
    if (rifle < 1 || rifle > kLastKnown) return "";
    if (static_cast<std::size_t>(rifle) >= PriceTexts.size()) {
        reportEntry(reportedTexts_, rifle,
                    "PriceTexts has no entry " + std::to_string(rifle) + " (" + std::to_string(PriceTexts.size()) +
                        " entries); shown empty");
        return "";
    }
    return PriceTexts[static_cast<std::size_t>(rifle)];
}

void Guns_Selection_GZ1::OnEnable() { MenuUi::show(*this, GunsPrefebs, true, "GunsPrefebs"); }

void Guns_Selection_GZ1::Start() {
    MenuUi::setText(*this, cash, coinLine(), "cash");
    showRifle(g_no, true);
}

void Guns_Selection_GZ1::showRifle(int rifle, bool shown) {
    MenuUi::showEntry(*this, Gun_Model, rifle, shown, "Gun_Model");
    MenuUi::showEntry(*this, Gun_Specification, rifle, shown, "Gun_Specification");
}

void Guns_Selection_GZ1::hideAllRifles() {
    for (auto& model : Gun_Model) {
        if (model) model->setActive(false);
    }
    for (auto& panel : Gun_Specification) {
        if (panel) panel->setActive(false);
    }
}

// With clearPrice false, CashRequired keeps whatever text it had; callers that must remove an old
// price pass true.
void Guns_Selection_GZ1::ownedState(bool clearPrice) {
    MenuUi::show(*this, GunsBuy, false, "GunsBuy");
    MenuUi::show(*this, Selectbtn, true, "Selectbtn");
    MenuUi::show(*this, LockImage, false, "LockImage");
    if (clearPrice) MenuUi::setText(*this, CashRequired, "", "CashRequired");
}

void Guns_Selection_GZ1::lockedState(int rifle) {
    MenuUi::show(*this, GunsBuy, true, "GunsBuy");
    MenuUi::show(*this, Selectbtn, false, "Selectbtn");
    MenuUi::show(*this, LockImage, true, "LockImage");
    MenuUi::setText(*this, CashRequired, priceText(rifle), "CashRequired");
}

void Guns_Selection_GZ1::pickState(int rifle) {
    if (rifle == 0) {
        ownedState(true);
    } else if (rifle >= 1 && rifle <= kLastForSale) {
        // Any non-zero value counts as owned here, while GunCheck wants exactly 1. A key holding 2
        // shows as owned on a pick and as locked after an arrow step.
        if (eng::Prefs::getInt(StoreKeys::Gun(rifle)) != 0) {
            ownedState(true);
        } else {
            lockedState(rifle);
        }
    }
    // Rifles 6 and up are not for sale: a pick shows no state for them.
}

void Guns_Selection_GZ1::GunCheck() {
    if (ownedByCheck(g_no)) {
        ownedState(false);
    } else {
        lockedState(g_no);
    }
}

void Guns_Selection_GZ1::Select_Gun(int Gun) {
    // Tested before g_no is changed, so an index without a model leaves the shop as it was.
    if (!MenuUi::entry(*this, Gun_Model, Gun, "Gun_Model")) return;
    g_no = Gun;
    for (auto& panel : Gun_Specification) {
        if (panel) panel->setActive(false);
    }
    pickState(g_no);
    MenuUi::showEntry(*this, Gun_Specification, g_no, true, "Gun_Specification");
    MenuUi::click(*this);
}

void Guns_Selection_GZ1::hidePurchasedLine() {
    if (PurchasedText && PurchasedText->activeSelf()) PurchasedText->setActive(false);
}

void Guns_Selection_GZ1::NextModleBtn() {
    hidePurchasedLine();
    // With five models, index 3 still steps forward and index 4 wraps. An empty list gives a limit
    // of -1, so it takes the wrap branch too.
    if (g_no < static_cast<int>(Gun_Model.size()) - 1) {
        startRoutine("stepForward", stepForward());
    } else {
        hideAllRifles();
        g_no = 0;
        showRifle(0, true);
        // Clears the old price text; the GunCheck after it confirms rifle 0 as owned but leaves
        // that text alone.
        ownedState(true);
        GunCheck();
    }
    MenuUi::click(*this);
}

eng::Routine Guns_Selection_GZ1::stepForward() {
    co_await eng::WaitForSeconds{0.001};
    // Looked at again because another press may have moved g_no during the wait. With five models
    // and two quick presses at index 3, the first step reaches 4 and the second is dropped here.
    if (g_no < 0 || g_no >= static_cast<int>(Gun_Model.size()) - 1) {
        MenuUi::skipped(*this, "a forward step from rifle " + std::to_string(g_no) + " leaves the models");
        co_return;
    }
    // Hidden only after the check, so a dropped step leaves the current rifle on screen.
    showRifle(g_no, false);
    ++g_no;
    showRifle(g_no, true);
    GunCheck();
}

void Guns_Selection_GZ1::PreviousModleBtn() {
    hidePurchasedLine();
    if (g_no <= 0) {
        hideAllRifles();
        // With fewer than five models index 4 does not exist: land on the last one.
        const int last = static_cast<int>(Gun_Model.size()) - 1;
        // Three models land on 2, five or eight land on 4, and an empty list, where last is -1,
        // lands on 0.
        g_no = last < kBackwardWrapIndex ? std::max(last, 0) : kBackwardWrapIndex;
        showRifle(g_no, true);
        GunCheck();
    } else {
        startRoutine("stepBack", stepBack());
    }
    MenuUi::click(*this);
}

eng::Routine Guns_Selection_GZ1::stepBack() {
    showRifle(g_no, false);
    co_await eng::WaitForSeconds{0.001};
    // An index equal to the model count is let through, because one step back from it is the last
    // model: with five models, 5 becomes 4.
    if (g_no <= 0 || g_no > static_cast<int>(Gun_Model.size())) {
        MenuUi::skipped(*this, "a backward step from rifle " + std::to_string(g_no) + " leaves the models");
        co_return;
    }
    --g_no;
    showRifle(g_no, true);
    GunCheck();
    // GunCheck leaves CashRequired alone, so the price of the rifle just left is cleared here on
    // arriving at the free one.
    if (g_no == 0) ownedState(true);
}

void Guns_Selection_GZ1::Guns_Selected() {
    MenuUi::show(*this, GunsPrefebs, true, "GunsPrefebs");
    // Only rifles 1 to 5 go through pickState, which shows nothing for 6 and up; those get the
    // exact key check below, so that they too end in a definite state.
    if (g_no >= 1 && g_no <= kLastForSale) {
        pickState(g_no);
    } else if (ownedByCheck(g_no)) {
        ownedState(true);
    } else {
        lockedState(g_no);
    }
    MenuUi::click(*this);
}

void Guns_Selection_GZ1::buy_Guns() {
    const std::optional<int> cost = price(g_no);
    // The test for a price comes first, so a rifle that is not for sale never reaches trySpend and
    // no coins move.
    if (cost && CoinBalance::trySpend(*cost)) {
        // The value 1 satisfies both the exact check and the non-zero check of a pick.
        eng::Prefs::setInt(StoreKeys::Gun(g_no), 1);
        MenuUi::setText(*this, cash, coinLine(), "cash");
        MenuUi::show(*this, GunsBuy, false, "GunsBuy");
        MenuUi::show(*this, PurchasedText, true, "PurchasedText");
        MenuUi::show(*this, Selectbtn, true, "Selectbtn");
        MenuUi::show(*this, LockImage, false, "LockImage");
        MenuUi::setText(*this, CashRequired, "", "CashRequired");
    } else {
        MenuUi::show(*this, LowCashText, true, "LowCashText");
    }
    // Shared by both outcomes, which is why textoff hides both lines without asking which one was
    // shown.
    invoke("textoff", 3.0);
    MenuUi::click(*this);
}

void Guns_Selection_GZ1::textoff() {
    MenuUi::show(*this, PurchasedText, false, "PurchasedText");
    MenuUi::show(*this, LowCashText, false, "LowCashText");
}
