/*
 * Uncovers mode cards from the stored hunt progress, then brings the stored "ModeOpen" into range.
 */
#include "game/menus/screens/ModeSelection_GZ1.h"

#include "engine/core/Engine.h"
#include "engine/store/Prefs.h"
#include "game/menus/screens/MenuUi.h"
#include "game/state/StoreKeys.h"

eng::Ref<ModeSelection_GZ1> ModeSelection_GZ1::inst;

void ModeSelection_GZ1::Awake() { inst = this; }

void ModeSelection_GZ1::openMode(int entry) {
    eng::GameObject* mode = MenuUi::entry(*this, levelsContent, entry, "levelsContent");
    if (!mode) return;
    // Each child is handled by itself: if one is missing it is logged and the other is still
    // hidden.
    for (int childIndex : {0, 2}) {
        if (eng::GameObject* cover = MenuUi::child(*this, *mode, childIndex)) cover->setActive(false);
    }
}

void ModeSelection_GZ1::Start() {
    const int unlocked = eng::Prefs::getInt(StoreKeys::Unlocked);
    // A stored 7 opens entries 1 and 3; a stored 10 opens entry 2 as well.
    if (unlocked > 5) {
        openMode(1);
        openMode(3);
    }
    if (unlocked > 9) openMode(2);
    time().setTimeScale(1.0f);
    const int modes = eng::Prefs::getInt(StoreKeys::ModeOpen);
    if (modes <= 0) eng::Prefs::setInt(StoreKeys::ModeOpen, 1);
    if (modes > 2) eng::Prefs::setInt(StoreKeys::ModeOpen, 3);
    // Read back from the store because modes still holds the value from before the clamp.
    levelOpen = eng::Prefs::getInt(StoreKeys::ModeOpen);
    eng::Prefs::flush();
}
