#pragma once
// A save as the game leaves it after some play: coins, open levels and modes, the calendar's
// claim time, the gun shop's rifles and the rifle panel's owned marks. `progressAt(round)` is
// a whole state that changes with every round (so a test can tell which round a file holds);
// its "round" key names the round, and a "notes" text whose length varies with the round
// makes some saves long enough for a kill or a fault to land inside their write.
#include <string>

#include "engine/store/KeyValueStore.h"
#include "engine/store/SaveFormat.h"

namespace testing_support {

inline eng::StoreValues progressAt(int round) {
    eng::StoreValues v;
    v.emplace("round", round);
    v.emplace("Coins", 250 + 25 * round);
    v.emplace("Unlocked", round % 60);
    v.emplace("Unlocked1", (round / 60) % 60);
    v.emplace("Unlocked2", (round / 3600) % 60);
    v.emplace("ModeOpen", 1 + round % 3);
    v.emplace("UnlockedMissions", round % 10);
    v.emplace("SelectedGun", round % 12);
    v.emplace("Reward", 1);
    v.emplace("Tutorial", 1);
    v.emplace("reward", round % 31);
    v.emplace("T", round % 2);
    v.emplace("gameOpenCounter", 1 + round / 7);
    v.emplace("claimTime", "2026-01-" + std::to_string(1 + round % 28) + " 10:00:" + std::to_string(round % 60));
    for (int gun = 1; gun <= 9; ++gun) v.emplace("Gun" + std::to_string(gun), (round >> gun) & 1);
    for (int rifle = 1; rifle <= 12; ++rifle) {
        v.emplace("Sniper Rifle " + std::string(rifle < 10 ? "0" : "") + std::to_string(rifle), 1);
    }
    v.emplace("notes", std::string(static_cast<std::size_t>(round % 7) * 1000, 'n') + std::to_string(round));
    return v;
}

// Writes `values` into the store through the game's two setters.
inline void apply(eng::KeyValueStore& store, const eng::StoreValues& values) {
    for (const auto& [key, value] : values) {
        if (const int* i = std::get_if<int>(&value)) {
            store.setInt(key, *i);
        } else {
            store.setString(key, std::get<std::string>(value));
        }
    }
}

}  // namespace testing_support
