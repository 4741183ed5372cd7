/*
 * Each change reads the saved coins afresh and writes the result straight back, so no balance is
 * held between calls.
 */
#include "game/state/CoinBalance.h"

#include <climits>
#include <cstdint>

#include "engine/store/Prefs.h"
#include "game/state/StoreKeys.h"

int CoinBalance::get() { return eng::Prefs::getInt(StoreKeys::Coins); }

int CoinBalance::add(int delta) {
    // Summed in 64 bits: 2147483647 + 1 would overflow an int before the clamps could act.
    std::int64_t sum = std::int64_t{get()} + delta;
    if (sum > INT_MAX) sum = INT_MAX;
    if (sum < INT_MIN) sum = INT_MIN;
    const int balance = static_cast<int>(sum);
    eng::Prefs::setInt(StoreKeys::Coins, balance);
    return balance;
}

bool CoinBalance::trySpend(int price) {
    const int balance = get();
    if (price < 0 || balance < price) return false;
    eng::Prefs::setInt(StoreKeys::Coins, balance - price);
    return true;
}
