// The rifle shops: the level screens' shop (arrows, picks, buying) and the mission menus'
// rifle panel (ownership by key presence, buying, starting the island).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/AdService.h"
#include "game/menus/screens/GunSelectionPanel.h"
#include "game/menus/screens/GunStats.h"
#include "game/menus/screens/Guns_Selection_GZ1.h"
#include "game/menus/screens/MMainMenu.h"
#include "game/state/StoreKeys.h"
#include "game/state/flow/SceneLoader.h"
#include "tests/game/menus/screens/MenuFixture.h"

namespace {

// Builds the level screens' shop and the mission menus' rifle panel from bare objects and checks
// what shows, what is stored and what is logged. Both components are wired while their object is
// inactive, since activation makes them read the store and show a rifle; coins and indices are
// therefore set before opening. The shop's index is the static g_no, which outlives a shop, while
// the panel keeps its own gunIndex and hands it to g_no on start. They share the coin key but not
// the ownership key: the shop uses StoreKeys::Gun, the panel the rifle object's name.
class Shop : public menutest::MenuFixture {
protected:
    // A shop with `models` rifle models and panels, inactive until opened.
    Guns_Selection_GZ1& makeShop(int models) {
        // Stays inactive until each reference and table below is set, because the opening work
        // runs inside setActive(true) and already needs them.
        auto& object = panel("Shop", false);
        auto& s = object.addComponent<Guns_Selection_GZ1>();
        s.GunsPrefebs = &panel("Models", false);
        for (int i = 0; i < models; ++i) {
            s.Gun_Model.emplace_back(&panel("Model" + std::to_string(i), false, s.GunsPrefebs.get()));
            s.Gun_Specification.emplace_back(&panel("Stats" + std::to_string(i), false));
        }
        s.GunsBuy = &panel("Buy");
        s.Selectbtn = &panel("Select");
        s.LockImage = &panel("Lock");
        s.PurchasedText = &panel("Purchased", false);
        s.LowCashText = &panel("LowCash", false);
        s.cash = &text("ShopCash");
        s.CashRequired = &text("Price");
        // The rifle index is the table index, so rifle 5 costs 50000. Both tables keep six entries
        // whatever `models` is; a smaller shop leaves the tail unused.
        s.Prices = {0, 15000, 20000, 25000, 30000, 50000};
        s.PriceTexts = {"", "$15,000", "$20,000", "$25,000", "$30,000", "$50,000"};
        object.setActive(true);
        frames(1);
        return s;
    }
    // Which models (m) and panels (p) show, e.g. "m2 p2".
    std::string shown(const Guns_Selection_GZ1& s) {
        // Stays empty when nothing shows. Panels get a leading blank in any case, so a panel
        // without its model reads " p2" and cannot pass for a matching pair.
        std::string out;
        for (std::size_t i = 0; i < s.Gun_Model.size(); ++i) {
            if (s.Gun_Model[i]->activeSelf()) out += (out.empty() ? "m" : " m") + std::to_string(i);
        }
        for (std::size_t i = 0; i < s.Gun_Specification.size(); ++i) {
            if (s.Gun_Specification[i]->activeSelf()) out += " p" + std::to_string(i);
        }
        return out;
    }
    // Not the opposite of lockedState: a half-updated shop, say with Buy and Select both showing,
    // fails both checks.
    bool ownedState(const Guns_Selection_GZ1& s) {
        return !s.GunsBuy->activeSelf() && s.Selectbtn->activeSelf() && !s.LockImage->activeSelf();
    }
    bool lockedState(const Guns_Selection_GZ1& s) {
        return s.GunsBuy->activeSelf() && !s.Selectbtn->activeSelf() && s.LockImage->activeSelf();
    }
};

TEST_F(Shop, OpeningShowsTheModelsTheCoinLineAndTheChosenRifle) {
    eng::Prefs::setInt(StoreKeys::Coins, 1200);
    Guns_Selection_GZ1::g_no = 2;
    auto& s = makeShop(6);
    EXPECT_TRUE(s.GunsPrefebs->activeSelf());
    EXPECT_EQ(s.cash->text, "$ 1200");
    EXPECT_EQ(shown(s), "m2 p2");
}

TEST_F(Shop, ABuyNeedsTheWholePriceAndItsLineGoesAfterThreeSeconds) {
    // Each price is tried exactly and one coin short: 15000 buys rifle 1 and leaves 0, 14999 buys
    // nothing. Rifle 0 is refused even with 90000 coins, although its table price is 0.
    const struct {
        int rifle;
        int coins;
        bool bought;
    } cases[] = {{1, 15000, true}, {1, 14999, false}, {5, 50000, true}, {5, 49999, false}, {0, 90000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.rifle) + " with " + std::to_string(c.coins));
        // A new store per case, or the rifle 1 bought in the first case would still be owned in
        // the second. The scope is declared after the store, so it ends before the store it was
        // given is destroyed.
        eng::KeyValueStore fresh;
        eng::Prefs::Scope inner(fresh);
        eng::Prefs::setInt(StoreKeys::Coins, c.coins);
        auto& s = makeShop(6);
        s.Select_Gun(c.rifle);
        s.buy_Guns();
        EXPECT_EQ(eng::Prefs::getInt(StoreKeys::Coins), c.bought ? 0 : c.coins);
        EXPECT_EQ(s.PurchasedText->activeSelf(), c.bought);
        EXPECT_EQ(s.LowCashText->activeSelf(), !c.bought);
        // Rifle 0 counts as owned without a buy, so the presence of its key says nothing about
        // this purchase and is not checked.
        if (c.rifle > 0) {
            EXPECT_EQ(eng::Prefs::hasKey(StoreKeys::Gun(c.rifle)), c.bought);
        }
        if (c.bought) {
            EXPECT_EQ(eng::Prefs::getInt(StoreKeys::Gun(c.rifle)), 1);
            EXPECT_EQ(s.cash->text, "$ 0");
            EXPECT_TRUE(ownedState(s));
            EXPECT_EQ(s.CashRequired->text, "");
        }
        // At a tenth of a second per frame this is 2.9 s, and the two frames below make 3.1 s. The
        // check brackets the three seconds and leaves the exact frame open.
        frames(29);
        EXPECT_TRUE(s.PurchasedText->activeSelf() || s.LowCashText->activeSelf());
        frames(2);
        EXPECT_FALSE(s.PurchasedText->activeSelf() || s.LowCashText->activeSelf());
        // Removes the shop at once, so the next case does not run with two live shops that share
        // g_no.
        engine.destroyImmediate(s.gameObject());
    }
}

// Goes from rifle 0 to 1 and back by arrows alone, so the locked and the owned look are both
// reached without Select_Gun. No coins are needed, as stepping does not depend on the balance.
TEST_F(Shop, ArrowsStepAfterAMomentAndShowTheLockAndPrice) {
    auto& s = makeShop(6);
    s.NextModleBtn();
    EXPECT_EQ(Guns_Selection_GZ1::g_no, 0);  // the step waits 0.001 s of game time
    frames(1);
    EXPECT_EQ(Guns_Selection_GZ1::g_no, 1);
    EXPECT_EQ(shown(s), "m1 p1");
    EXPECT_TRUE(lockedState(s));
    EXPECT_EQ(s.CashRequired->text, "$15,000");
    s.PreviousModleBtn();
    EXPECT_EQ(shown(s), "");  // the step back hides at once
    frames(1);
    EXPECT_EQ(shown(s), "m0 p0");
    EXPECT_TRUE(ownedState(s));
    EXPECT_EQ(s.CashRequired->text, "");
}

TEST_F(Shop, TheArrowsWrapBothWays) {
    // In these cases the backward landing is the smaller of 4 and the last index: six models give
    // 4, five give 4, three give 2, and a single model stays on 0.
    const struct {
        int models;
        int backwardLands;
    } cases[] = {{6, 4}, {5, 4}, {3, 2}, {1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.models);
        // g_no is static and keeps its value between shops, so the start index has to be set
        // before each opening.
        Guns_Selection_GZ1::g_no = 0;
        auto& s = makeShop(c.models);
        s.PreviousModleBtn();
        // No frame runs before this check: a wrap takes effect inside the press, unlike an
        // ordinary step.
        EXPECT_EQ(Guns_Selection_GZ1::g_no, c.backwardLands);
        EXPECT_EQ(shown(s), "m" + std::to_string(c.backwardLands) + " p" + std::to_string(c.backwardLands));
        // Moves the index without redrawing. With six models m4 still shows while g_no says 5, so
        // the "m0 p0" below also proves that the wrap hides more than the model at the current
        // index.
        Guns_Selection_GZ1::g_no = c.models - 1;
        s.NextModleBtn();
        EXPECT_EQ(Guns_Selection_GZ1::g_no, 0);
        EXPECT_EQ(shown(s), "m0 p0");
        EXPECT_TRUE(ownedState(s));
        engine.destroyImmediate(s.gameObject());
    }
}

TEST_F(Shop, ArrowsPressedFasterThanTheStepStayInsideTheModels) {
    auto& s = makeShop(3);
    Guns_Selection_GZ1::g_no = 1;
    // Both presses see index 1, so neither wraps and two steps are waiting. The first reaches 2,
    // the last of three models; the second would reach 3 and is dropped with a line.
    s.NextModleBtn();
    s.NextModleBtn();
    frames(1);
    EXPECT_EQ(Guns_Selection_GZ1::g_no, 2);
    EXPECT_TRUE(engine.log().contains("a forward step from rifle 2 leaves the models"));
    Guns_Selection_GZ1::g_no = 1;
    // The mirror case: the first step goes from 1 to 0, and the second would go to -1.
    s.PreviousModleBtn();
    s.PreviousModleBtn();
    frames(1);
    EXPECT_EQ(Guns_Selection_GZ1::g_no, 0);
    EXPECT_TRUE(engine.log().contains("a backward step from rifle 0 leaves the models"));
}

TEST_F(Shop, PickingARifleAfterBuyingItShowsItsPanelOwned) {
    eng::Prefs::setInt(StoreKeys::Coins, 50000);
    auto& s = makeShop(6);
    s.Select_Gun(5);
    EXPECT_TRUE(lockedState(s));
    EXPECT_EQ(s.CashRequired->text, "$50,000");
    s.buy_Guns();
    // Visiting another rifle forces rifle 5 to be drawn afresh, so its owned look must come from
    // the stored key and not linger from the purchase.
    s.Select_Gun(2);
    s.Select_Gun(5);
    EXPECT_EQ(Guns_Selection_GZ1::g_no, 5);
    EXPECT_TRUE(s.Gun_Specification[5]->activeSelf());
    EXPECT_FALSE(s.Gun_Specification[2]->activeSelf());
    EXPECT_TRUE(ownedState(s));
    EXPECT_EQ(s.CashRequired->text, "");
}

TEST_F(Shop, ARifleIndexFromTheOtherShopOutsideTheseModelsShowsNoneAndNextWrapsHome) {
    Guns_Selection_GZ1::g_no = 8;  // the mission panel may hand over more rifles than this shop has
    auto& s = makeShop(6);
    EXPECT_EQ(shown(s), "");
    EXPECT_EQ(engine.log().count("Gun_Model[8] lies outside its 6 entries"), 1u);
    // Any step on from 8 would move further outside, so Next goes to rifle 0, and it does so
    // without waiting a frame.
    s.NextModleBtn();
    EXPECT_EQ(Guns_Selection_GZ1::g_no, 0);
    EXPECT_EQ(shown(s), "m0 p0");
}

TEST_F(Shop, ARifleWithoutAPriceIsNotForSaleAndNamedOnce) {
    eng::Prefs::setInt(StoreKeys::Coins, 90000);
    auto& s = makeShop(6);
    // Replaced after opening, which works because the shop looks into the tables at each pick and
    // buy.
    s.Prices = {0, 15000, -1};       // rifle 2 priced below nothing, 3 to 5 left out
    s.PriceTexts = {"", "$15,000"};  // texts for 0 and 1 only
    for (int rifle : {2, 3, 5}) {
        SCOPED_TRACE(rifle);
        s.Select_Gun(rifle);
        EXPECT_TRUE(lockedState(s));
        EXPECT_EQ(s.CashRequired->text, "");
        // Two presses per rifle, while the counts after the loop expect one line each: the refusal
        // repeats, its log line does not.
        s.buy_Guns();
        s.buy_Guns();
        // A plain comparison of coins with price would accept -1 for rifle 2 and raise the balance
        // to 90001.
        EXPECT_EQ(eng::Prefs::getInt(StoreKeys::Coins), 90000);
        EXPECT_FALSE(eng::Prefs::hasKey(StoreKeys::Gun(rifle)));
        EXPECT_TRUE(s.LowCashText->activeSelf());
        EXPECT_FALSE(s.PurchasedText->activeSelf());
        EXPECT_EQ(engine.log().count("PriceTexts has no entry " + std::to_string(rifle) + " (2 entries); shown empty"),
                  1u);
    }
    EXPECT_EQ(engine.log().count("Prices[2] is negative: rifle 2 is not for sale"), 1u);
    EXPECT_EQ(engine.log().count("Prices has no entry 3 (3 entries): rifle 3 is not for sale"), 1u);
    EXPECT_EQ(engine.log().count("Prices has no entry 5 (3 entries): rifle 5 is not for sale"), 1u);
    // The rifle that has its price still sells.
    s.Select_Gun(1);
    s.buy_Guns();
    // 90000 minus 15000, so the six refused presses before it took nothing.
    EXPECT_EQ(eng::Prefs::getInt(StoreKeys::Coins), 75000);
    EXPECT_EQ(eng::Prefs::getInt(StoreKeys::Gun(1)), 1);
}

TEST_F(Shop, APickOutsideTheModelsIsSkippedWithALine) {
    auto& s = makeShop(6);
    // Picks a rifle other than 0 first, so that keeping the choice can be told from falling back
    // to the first rifle.
    s.Select_Gun(3);
    s.Select_Gun(9);
    EXPECT_EQ(Guns_Selection_GZ1::g_no, 3);
    EXPECT_TRUE(s.Gun_Specification[3]->activeSelf());
    EXPECT_EQ(engine.log().count("Gun_Model[9] lies outside its 6 entries"), 1u);
}

class RiflePanel : public menutest::MenuFixture {
protected:
    // The body can use p because default member initialisers run before it, even though p is
    // declared at the end of the class.
    RiflePanel() {
        for (const auto& [name, price] :
             {std::pair{"Hunter", 0}, std::pair{"Marksman", 800}, std::pair{"Longbow", 2500}}) {
            auto& rifle = panel(name, false);
            auto& stats = rifle.addComponent<GunStats>();
            stats.price = price;
            stats.fireRate = 0.2f;
            // Gives each rifle its own bar length, 0.4, 0.48 and 0.65, so the range bar tells
            // which rifle's stats are shown.
            stats.range = 0.4f + static_cast<float>(price) / 10000.0f;
            stats.accuracy = 0.6f;
            p.guns.emplace_back(&rifle);
        }
        p.priceText = &text("PriceLine");
        p.earningText = &text("Earning");
        p.fireRateBar = &image("FireRate");
        p.rangeBar = &image("Range");
        p.accuracyBar = &image("Accuracy");
        p.fadedImage = &image("Cover");
        p.lockImage = &panel("Lock");
        p.startButton = &panel("StartButton");
        p.buyButton = &panel("BuyButton");
        p.gunViewObject = &panel("GunView", false);
    }
    void open() { p.gameObject().setActive(true); }
    bool shows(int i) { return p.guns[static_cast<std::size_t>(i)]->activeSelf(); }

    GunSelectionPanel& p = panel("Panel", false).addComponent<GunSelectionPanel>();
};

TEST_F(RiflePanel, AFreshPanelShowsTheFirstRifleOwnedAndWritesItsKey) {
    eng::Prefs::setInt(StoreKeys::Coins, 120);
    open();
    EXPECT_TRUE(shows(0));
    // The first rifle is never bought; opening the panel itself writes the key that marks it as
    // owned.
    EXPECT_EQ(eng::Prefs::getInt("Hunter"), GunSelectionPanel::kOwnedMark);
    EXPECT_EQ(p.priceText->text, "OWNED");
    EXPECT_TRUE(p.startButton->activeSelf());
    EXPECT_FALSE(p.buyButton->activeSelf());
    EXPECT_FALSE(p.lockImage->activeSelf());
    EXPECT_EQ(p.earningText->text, "$120");
    EXPECT_FLOAT_EQ(p.rangeBar->fillAmount(), 0.4f);
    EXPECT_TRUE(p.gunViewObject->activeSelf());
    frames(10);
    // The cover is fully clear after ten frames, but its object is switched off only one frame
    // later, so the two are checked apart.
    EXPECT_FLOAT_EQ(p.fadedImage->alpha(), 0.0f);
    EXPECT_TRUE(p.fadedImage->gameObject().activeSelf());
    frames(1);
    EXPECT_FALSE(p.fadedImage->gameObject().activeSelf());
}

TEST_F(RiflePanel, SteppingStopsAtBothEndsAndShowsPriceAndLock) {
    open();
    // Unlike the shop's arrows, these do not wrap: at index 0 the press changes nothing.
    p.PerviousGun();
    EXPECT_EQ(p.gunIndex, 0);
    p.NextGun();
    EXPECT_FALSE(shows(0));
    EXPECT_TRUE(shows(1));
    EXPECT_EQ(p.priceText->text, "PRICE : $800");
    EXPECT_TRUE(p.lockImage->activeSelf());
    EXPECT_TRUE(p.buyButton->activeSelf());
    EXPECT_FALSE(p.startButton->activeSelf());
    p.NextGun();
    // The press before this one reached rifle 2, the last; this one must have no effect.
    p.NextGun();
    EXPECT_EQ(p.gunIndex, 2);
    EXPECT_FLOAT_EQ(p.rangeBar->fillAmount(), 0.65f);
}

TEST_F(RiflePanel, ARefusedBuyChangesNothingAndAnAcceptedOneOwnsTheRifle) {
    // A second menu with its own coin line, there to prove that a purchase in the panel refreshes
    // that line too.
    auto& mission = engine.createObject("Mission Menu").addComponent<MMainMenu>();
    mission.earningText = &text("MenuEarning");
    eng::Prefs::setInt(StoreKeys::Coins, 799);
    open();
    p.NextGun();
    p.BuyGun();
    EXPECT_EQ(eng::Prefs::getInt(StoreKeys::Coins), 799);
    EXPECT_FALSE(eng::Prefs::hasKey("Marksman"));
    EXPECT_EQ(p.priceText->text, "PRICE : $800");
    EXPECT_EQ(p.earningText->text, "$799");
    EXPECT_TRUE(p.buyButton->activeSelf());
    EXPECT_FALSE(p.startButton->activeSelf());
    // Written straight to the store while the panel is open. The next buy succeeds, so the balance
    // is read per press and not remembered from opening.
    eng::Prefs::setInt(StoreKeys::Coins, 800);
    p.BuyGun();
    EXPECT_EQ(eng::Prefs::getInt(StoreKeys::Coins), 0);
    EXPECT_EQ(eng::Prefs::getInt("Marksman"), GunSelectionPanel::kOwnedMark);
    EXPECT_EQ(p.priceText->text, "OWNED");
    EXPECT_TRUE(p.startButton->activeSelf());
    EXPECT_EQ(p.earningText->text, "$0");
    EXPECT_EQ(mission.earningText->text, "$0");
}

TEST_F(RiflePanel, ARifleWithANegativePriceIsNotSoldForCoinsBack) {
    // Subtracting this price would turn 100 coins into 600; the balance must stay at 100 and no
    // key may appear.
    p.guns[1]->getComponent<GunStats>()->price = -500;
    eng::Prefs::setInt(StoreKeys::Coins, 100);
    open();
    p.NextGun();
    p.BuyGun();
    EXPECT_EQ(eng::Prefs::getInt(StoreKeys::Coins), 100);
    EXPECT_FALSE(eng::Prefs::hasKey("Marksman"));
    EXPECT_EQ(engine.log().count("rifle 'Marksman' has a negative price"), 1u);
}

TEST_F(RiflePanel, ASelectedGunOutsideTheRiflesOpensTheFirstOne) {
    eng::Prefs::setInt(StoreKeys::SelectedGun, 7);
    open();
    EXPECT_EQ(p.gunIndex, 0);
    EXPECT_TRUE(shows(0));
    EXPECT_EQ(engine.log().count("\"SelectedGun\" 7 lies outside its 3 rifles"), 1u);
}

TEST_F(RiflePanel, StartTakesTheShownRifleIntoTheIslandThroughTheLoader) {
    auto& ads = engine.service<eng::AdService>();
    ads.initialise(true);
    eng::Prefs::setInt(StoreKeys::SelectedGun, 2);
    open();
    EXPECT_EQ(p.gunIndex, 2);
    // Steps from the stored rifle 2 to 1, so the values below show that StartGame saves the rifle
    // on display and not the one it opened with.
    p.PerviousGun();
    p.StartGame();
    EXPECT_EQ(eng::Prefs::getInt(StoreKeys::SelectedGun), 1);
    EXPECT_EQ(Guns_Selection_GZ1::g_no, 1);
    // Stops the test here if there is no loader, because the next line dereferences it.
    ASSERT_TRUE(SceneLoader::instance);
    EXPECT_EQ(SceneLoader::instance->loadingScene(), "DinoIsland");
    EXPECT_EQ(ads.showing(), eng::AdService::Showing::Interstitial);
    EXPECT_EQ(ads.showingPlacement(), 0);
    frames(20);
    EXPECT_EQ(engine.scenes().activeName(), "DinoIsland");
}

}  // namespace
