/*
 * Switches a set of objects against one camera: enabling and disabling run the same routine with
 * opposite values.
 */
#include "game/state/flow/LiveScene.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

void LiveScene::OnEnable() { setLive(true, true); }

// While its scene unloads the entries may already be gone: skipped quietly then.
void LiveScene::OnDisable() { setLive(false, false); }

// Camera1 gets the opposite state, and gets it last. The object path is built only for reporting,
// so the quiet path at disable never asks for it.
void LiveScene::setLive(bool on, bool report) {
    const std::string where = report ? eng::objectPath(gameObject()) : std::string();
    for (std::size_t i = 0; i < live.size(); ++i) {
        if (eng::GameObject* object = live[i].get()) {
            object->setActive(on);
        } else if (report) {
            log().write("LiveScene on '" + where + "': live[" + std::to_string(i) + "] is missing; skipped");
        }
    }
    if (Camera1) {
        Camera1->setActive(!on);
    } else if (report) {
        log().write("LiveScene on '" + where + "': Camera1 is missing; skipped");
    }
}
