#pragma once
// Empty scene references of one component: each is named in the log the first time it is
// skipped ("error: MGameController on 'GameController': no animalKillCountText; skipped"),
// later skips of the same one stay silent, so a per-frame skip never floods the log.
// Shared by the game components that skip a missing reference.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

class SkippedRefs {
public:
    // The referenced object, or null with one log line naming `field`.
    template <class T>
    T* need(const eng::Component& self, const eng::Ref<T>& ref, std::string_view field) {
        if (T* object = ref.get()) return object;
        report(self, field);
        return nullptr;
    }

    // Names `what` in the log unless it was named before for this component.
    void report(const eng::Component& self, std::string_view what) {
        for (const std::string& seen : reported_) {
            if (seen == what) return;
        }
        reported_.emplace_back(what);
        self.log().error(self.kindName() + " on '" + self.gameObject().name() + "': no " + std::string(what) +
                         "; skipped");
    }

private:
    std::vector<std::string> reported_;
};
