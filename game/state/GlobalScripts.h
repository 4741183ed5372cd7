#pragma once
// The global game state: plain statics that live for the run of the program. They start with
// the values below when the program starts and no scene load resets them; game code reads and
// writes them directly.
struct GlobalScripts {
    // Index of the hunt level being picked or played, 0..59.
    static int CurrLevelIndex;  // 0
    // The level clock may run.
    static bool GameStarted;  // false
    // The level has ended, by time-out or by reaching the target.
    static bool timeOver;  // false
};
