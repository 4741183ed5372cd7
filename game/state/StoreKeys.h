#pragma once
// The keys of the saved progress (read and written through eng::Prefs). Each constant is
// named after its key text. Integer keys read 0 and text keys "" when absent.
#include <cassert>
#include <string>
#include <string_view>

namespace StoreKeys {

// int: the player's coin balance (change it through CoinBalance, which never wraps).
inline constexpr std::string_view Coins = "Coins";
// int: highest hunt level index the player may start on the first level screen.
inline constexpr std::string_view Unlocked = "Unlocked";
// int: the same for the second and third level screens.
inline constexpr std::string_view Unlocked1 = "Unlocked1";
inline constexpr std::string_view Unlocked2 = "Unlocked2";
// int: number of open modes, kept within 1..3 by the mode selection.
inline constexpr std::string_view ModeOpen = "ModeOpen";
// int: highest mission index the player may start.
inline constexpr std::string_view UnlockedMissions = "UnlockedMissions";
// int: written 0 by new game and reset; nothing reads it.
inline constexpr std::string_view CurrentMission = "CurrentMission";
// int: the main menu's selection index copy; nothing reads it.
inline constexpr std::string_view Selection = "Selection";
// int: index of the rifle last taken into play from the rifle panel.
inline constexpr std::string_view SelectedGun = "SelectedGun";
// int: 1 the first time the gun shop opens. Not to be confused with `reward`.
inline constexpr std::string_view Reward = "Reward";
// int: 1 once the in-level tutorial has run to its end.
inline constexpr std::string_view Tutorial = "Tutorial";
// int: 1 after the thermal button or a completed hunt level; nothing reads it.
inline constexpr std::string_view Pressed = "Pressed";
// int: days of the 30-day reward calendar already claimed, 0..30. Not to be confused with
// `Reward`.
inline constexpr std::string_view reward = "reward";
// int: 1 while the countdown to the next daily claim runs.
inline constexpr std::string_view T = "T";
// text: local date and time of the last daily claim.
inline constexpr std::string_view claimTime = "claimTime";
// int, read with an explicit default of 0: how many times the rating manager has started.
inline constexpr std::string_view gameOpenCounter = "gameOpenCounter";
// int: 6676 once the player accepted the rating dialog; nothing reads it.
inline constexpr std::string_view RateUs = "RateUs";

// int: "Gun1".."Gun9", gun shop rifle n is owned when the value is 1.
inline std::string Gun(int n) {
    assert(n >= 1 && n <= 9 && "gun shop rifles are numbered 1..9");
    return "Gun" + std::to_string(n);
}

// The rifle panel marks an owned rifle with a key named after the rifle's object; presence
// is what counts.

}  // namespace StoreKeys
