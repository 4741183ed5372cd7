/*
 * Checks the arithmetic of the coin balance at its limits: changes through add() clamp to the int
 * range, and purchases through trySpend() happen completely or not at all. Each case writes a
 * starting balance straight into the store, makes one call and compares both the result and the
 * stored value.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"
#include "game/state/CoinBalance.h"
#include "game/state/StoreKeys.h"

namespace {

class Coins : public testing::Test {
protected:
    eng::KeyValueStore store;  // in memory
    // Initialised from the store, so it must be declared after it; gtest builds a new fixture for
    // each test, so no coins carry over.
    eng::Prefs::Scope scope{store};
};

}  // namespace

TEST_F(Coins, ChangesSaturateInsteadOfWrapping) {
    struct Case {
        int balance;
        int delta;
        int expected;
    };
    // INT_MAX - 5 plus 10 would pass the top by 5 and stops at INT_MAX; INT_MIN + 3 minus 10 stops
    // at INT_MIN in the same way.
    const Case cases[] = {
        {0, 100, 100},
        {250, -100, 150},
        {50, -80, -30},  // only purchases refuse to go below 0
        {INT_MAX - 5, 10, INT_MAX},
        {INT_MAX, INT_MAX, INT_MAX},
        {INT_MAX, -1, INT_MAX - 1},
        {INT_MIN + 3, -10, INT_MIN},
        {INT_MIN, INT_MIN, INT_MIN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.balance) + " + " + std::to_string(c.delta));
        store.setInt("Coins", c.balance);
        EXPECT_EQ(CoinBalance::add(c.delta), c.expected);
        EXPECT_EQ(store.getInt("Coins"), c.expected);
    }
}

TEST_F(Coins, APurchaseNeedsTheWholePriceAndChangesNothingOtherwise) {
    struct Case {
        int balance;
        int price;
        bool bought;
        int after;
    };
    const Case cases[] = {
        {500, 500, true, 0},                                             // exactly the price
        {499, 500, false, 499},                                          // one coin short
        {1000, 300, true, 700}, {0, 0, true, 0}, {100, -5, false, 100},  // a negative price never adds coins
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.balance) + " for " + std::to_string(c.price));
        store.setInt("Coins", c.balance);
        EXPECT_EQ(CoinBalance::trySpend(c.price), c.bought);
        EXPECT_EQ(store.getInt("Coins"), c.after);
    }
}

TEST_F(Coins, AnEmptyStoreHoldsNoCoinsAndAFailedPurchaseWritesNothing) {
    EXPECT_EQ(CoinBalance::get(), 0);
    // Even the smallest real price fails on a balance of 0, while a price of 0 would succeed.
    EXPECT_FALSE(CoinBalance::trySpend(1));
    EXPECT_FALSE(store.hasKey(StoreKeys::Coins));
    // A clean store shows that the refusal wrote nothing at all, not even the unchanged balance.
    EXPECT_FALSE(store.dirty());
}
