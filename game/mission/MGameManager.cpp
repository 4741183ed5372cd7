#include "game/mission/MGameManager.h"

MGameManager& MGameManager::Instance() {
    // Made on first use and kept until the process ends.
    static auto* record = new MGameManager();
    return *record;
}

void MGameManager::Reset() { Instance() = MGameManager(); }
