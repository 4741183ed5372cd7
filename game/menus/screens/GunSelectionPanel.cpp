/*
 * Runs the rifle panel of the mission menus: browsing, buying and starting the island with the
 * shown rifle. gunIndex is the state the methods share; opening loads it from the save, the arrows
 * move it, and UpdateGunStats redraws lock, buttons, price and bars from it. Ownership lives in
 * the save under each rifle object's name, so renaming such an object in the scene loses the
 * purchase. Coin changes go through CoinBalance, after which the balance text is redrawn.
 */
#include "game/menus/screens/GunSelectionPanel.h"

#include <limits>

#include "engine/core/Engine.h"
#include "engine/store/Prefs.h"
#include "engine/tween/TweenService.h"
#include "game/menus/screens/GunStats.h"
#include "game/menus/screens/Guns_Selection_GZ1.h"
#include "game/menus/screens/MMainMenu.h"
#include "game/menus/screens/MenuUi.h"
#include "game/state/CoinBalance.h"
#include "game/state/StoreKeys.h"
#include "game/state/flow/AdvertisingLink.h"
#include "game/state/flow/SceneRoutes.h"

void GunSelectionPanel::OnEnable() {
    if (eng::Image* cover = fadedImage.get()) {
        cover->gameObject().setActive(true);
        engine().service<eng::TweenService>().fadeTo(*cover, 0.0f, 1.0f);
    } else {
        MenuUi::skipped(*this, "fadedImage is missing");
    }
    MenuUi::show(*this, gunViewObject, true, "gunViewObject");
    gunIndex = eng::Prefs::getInt(StoreKeys::SelectedGun);
    // The negative test comes first because the cast would turn -1 into a huge index.
    if (gunIndex < 0 || static_cast<std::size_t>(gunIndex) >= guns.size()) {
        MenuUi::skipped(*this, "\"SelectedGun\" " + std::to_string(gunIndex) + " lies outside its " +
                                   std::to_string(guns.size()) + " rifles; rifle 0 opens");
        gunIndex = 0;
    }
    MenuUi::showEntry(*this, guns, gunIndex, true, "guns");
    // Has to precede UpdateGunStats, which would otherwise show the first rifle as locked on a
    // fresh save.
    if (!guns.empty() && guns[0]) eng::Prefs::setInt(guns[0]->name(), kOwnedMark);
    UpdateGunStats(gunIndex);
    UpdateEarning();
    // Runs 0.1 s after the one-second fade ends, so the cover is already transparent when it is
    // switched off. The method is named by a string, so a rename has to change both.
    invoke("DeActivatedFadedImage", 1.1);
}

void GunSelectionPanel::OnDisable() {
    // Puts the cover back to opaque with no duration, ready for the next opening to fade it out
    // from full.
    if (eng::Image* cover = fadedImage.get()) engine().service<eng::TweenService>().fadeTo(*cover, 1.0f, 0.0f);
}

GunStats* GunSelectionPanel::statsOf(int index) {
    eng::GameObject* rifle = MenuUi::entry(*this, guns, index, "guns");
    if (!rifle) return nullptr;
    auto* stats = rifle->getComponent<GunStats>();
    if (!stats) MenuUi::skipped(*this, "rifle '" + rifle->name() + "' has no GunStats");
    return stats;
}

// Indexes guns without a range check, so the index must have passed statsOf first, as it has in
// UpdateGunStats.
bool GunSelectionPanel::owned(int index) const {
    const eng::GameObject* rifle = guns[static_cast<std::size_t>(index)].get();
    return rifle && eng::Prefs::hasKey(rifle->name());
}

void GunSelectionPanel::UpdateGunStats(int index) {
    GunStats* stats = statsOf(index);
    // A rifle without stats leaves the lock, price and bars of the previous one on screen.
    if (!stats) return;
    const bool isOwned = owned(index);
    MenuUi::show(*this, lockImage, !isOwned, "lockImage");
    MenuUi::show(*this, startButton, isOwned, "startButton");
    MenuUi::show(*this, buyButton, !isOwned, "buyButton");
    MenuUi::setText(*this, priceText, isOwned ? std::string("OWNED") : "PRICE : $" + std::to_string(stats->price),
                    "priceText");
    if (fireRateBar) fireRateBar->setFillAmount(stats->fireRate);
    if (rangeBar) rangeBar->setFillAmount(stats->range);
    if (accuracyBar) accuracyBar->setFillAmount(stats->accuracy);
}

void GunSelectionPanel::UpdateEarning() {
    MenuUi::setText(*this, earningText, "$" + std::to_string(CoinBalance::get()), "earningText");
}

// Does no bounds check of its own; NextGun and PerviousGun test the end they move towards.
void GunSelectionPanel::step(int by) {
    MenuUi::showEntry(*this, guns, gunIndex, false, "guns");
    gunIndex += by;
    MenuUi::showEntry(*this, guns, gunIndex, true, "guns");
    UpdateGunStats(gunIndex);
}

void GunSelectionPanel::NextGun() {
    // The size is made signed before 1 is taken off, so an empty list gives -1 and no step;
    // unsigned arithmetic would wrap to a huge limit.
    if (gunIndex < static_cast<int>(guns.size()) - 1) step(+1);
}

void GunSelectionPanel::PerviousGun() {
    if (gunIndex > 0) step(-1);
}

void GunSelectionPanel::BuyGun() {
    GunStats* stats = statsOf(gunIndex);
    if (!stats) return;
    // DetuctEarning negates its amount, so a price of -50 would pay out 50 coins.
    if (stats->price < 0) {
        MenuUi::skipped(
            *this, "rifle '" + guns[static_cast<std::size_t>(gunIndex)]->name() + "' has a negative price; the buy");
        return;
    }
    if (CoinBalance::get() < stats->price) return;
    eng::Prefs::setInt(guns[static_cast<std::size_t>(gunIndex)]->name(), kOwnedMark);
    UpdateGunStats(gunIndex);
    DetuctEarning(stats->price);
}

void GunSelectionPanel::AddEaraning(int amount) {
    CoinBalance::add(amount);
    UpdateEarning();
}

void GunSelectionPanel::DetuctEarning(int amount) {
    // The one amount with no negative counterpart takes the largest deduction.
    CoinBalance::add(amount == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -amount);
    UpdateEarning();
    // The main menu displays the balance in a text of its own, which needs a redraw too when that
    // menu exists.
    if (MMainMenu* menu = MMainMenu::Instance.get()) menu->UpdateEarning();
}

void GunSelectionPanel::StartGame() {
    eng::Prefs::setInt(StoreKeys::SelectedGun, gunIndex);
    // Both are written before the scene change: the save lets this panel reopen on the rifle, and
    // the static hands it to the hunt scene.
    Guns_Selection_GZ1::g_no = gunIndex;
    SceneRoutes::go(engine(), SceneRoute::RiflePanelStart);
    AdvertisingLink::showInterstitial(engine(), 0);
}

void GunSelectionPanel::DeActivatedFadedImage() {
    if (fadedImage) fadedImage->gameObject().setActive(false);
}

void GunSelectionPanel::BackToMissionSelection() {}
