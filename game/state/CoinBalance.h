#pragma once
// The player's coins ("Coins" in the saved progress), changed read-modify-write through
// eng::Prefs. The balance is a 32-bit signed integer that never wraps: a change that would
// pass 2,147,483,647 leaves 2,147,483,647, one that would pass -2,147,483,648 leaves that.
struct CoinBalance {
    static int get();
    // Adds `delta` (negative subtracts) with saturation; returns the new balance.
    static int add(int delta);
    // Subtracts `price` only when the balance covers it; false (nothing changed) otherwise.
    // A negative price is bad content: refused.
    static bool trySpend(int price);
};
