/*
 * Instantiates the referenced template at this object's position, with the identity quaternion as
 * its rotation.
 */
#include "game/weapon/rifle/fireOn.h"

#include "engine/core/Engine.h"

void fireOn::fire() {
    if (const eng::GameObject* original = bullet.get()) {
        engine().instantiate(*original, transform().position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
}
