/*
 * Fills a bar over 12 s of game time, then hides its own object and the listed items.
 */
#include "game/ui/fillimage.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

void fillimage::Update() {
    eng::Image* bar = skipped_.need(*this, image, "image");
    if (!bar) return;
    bar->setFillAmount(bar->fillAmount() + time().deltaTime() / 12.0f);
    if (bar->fillAmount() < 1.0f) return;
    // Deactivating the object does not end this call, so the lines below still run. Emptying the
    // bar makes the next activation fill from zero.
    gameObject().setActive(false);
    bar->setFillAmount(0.0f);
    for (std::size_t i = 0; i < ItemsToDisable.size(); ++i) {
        // The index in the label tells which list entry is missing.
        eng::GameObject* item = skipped_.need(*this, ItemsToDisable[i], "ItemsToDisable[" + std::to_string(i) + "]");
        if (!item) continue;
        item->setActive(false);
        log().write("item false");
    }
}
