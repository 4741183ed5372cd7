/*
 * Adds to the fill already shown: a 0.06 s frame adds 0.005, and a bar starting at half needs 6 s.
 */
#include "game/ui/fillerimg.h"

#include "engine/core/Time.h"

void fillerimg::Update() {
    if (eng::Image* bar = skipped_.need(*this, img, "img"))
        bar->setFillAmount(bar->fillAmount() + time().deltaTime() / 12.0f);
}
