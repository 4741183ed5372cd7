/*
 * Remembers in hidden_ just the covers it hid itself, so that deactivation restores those alone.
 */
#include "game/ui/CoverWhileShown.h"

void CoverWhileShown::OnEnable() {
    for (const eng::Ref<eng::GameObject>& ref : covers) {
        eng::GameObject* cover = ref.get();
        // Skipping inactive covers also keeps one listed twice from being recorded twice.
        if (!cover || !cover->activeSelf() || cover == &gameObject()) continue;
        cover->setActive(false);
        hidden_.push_back(ref);
    }
}

void CoverWhileShown::OnDisable() {
    std::vector<eng::Ref<eng::GameObject>> hidden;
    // The list is emptied first because showing a cover can run other components' code, which may
    // activate this object again and refill hidden_ during the loop.
    hidden.swap(hidden_);
    for (const eng::Ref<eng::GameObject>& ref : hidden) {
        if (eng::GameObject* cover = ref.get()) cover->setActive(true);
    }
}
