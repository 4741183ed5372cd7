/*
 * Counts time in OnGUI and lets Switch swap the shown child, with lastObject carrying the index
 * from one switch to the next.
 */
#include "game/ui/RandomActivation.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void RandomActivation::OnGUI() {
    // Without children the flag stays false, so a child added later is still shown on the next
    // pass.
    if (transform().childCount() > 0 && !isShowFirstTime) {
        isShowFirstTime = true;
        Switch();
        return;
    }
    counter += time().unscaledDeltaTime();
    if (counter <= waitTime) return;
    counter = 0.0f;
    Switch();
}

void RandomActivation::Switch() {
    const std::size_t count = transform().childCount();
    if (count == 0) return;
    // Only the child at lastObject is hidden, which is child 0 on the first switch; another child
    // left active in the scene stays visible. Hiding comes before showing, so picking the same
    // index again leaves that child shown.
    if (eng::Transform* shown = transform().child(static_cast<std::size_t>(lastObject))) {
        shown->gameObject().setActive(false);
    } else {
        // Children removed since the last switch: nothing left to hide at that index.
        skipped_.report(*this, "child " + std::to_string(lastObject) + " to hide");
    }
    lastObject = random().range(0, static_cast<int>(count));
    transform().child(static_cast<std::size_t>(lastObject))->gameObject().setActive(true);
}
