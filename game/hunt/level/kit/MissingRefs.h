#pragma once
// Scene references a component finds empty: each one is named in the log the first time it is
// skipped ("GamePlay_UI_Handler_GZ1: no successPanel in the scene; skipped"), later skips of
// the same reference are silent, so a per-frame line never floods the log.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

class MissingRefs {
public:
    explicit MissingRefs(std::string owner) : owner_(std::move(owner)) {}

    // The referenced object, or null with one log line naming `what`.
    template <class T>
    T* need(const eng::Ref<T>& ref, std::string_view what, eng::Log& log) {
        if (T* object = ref.get()) return object;
        report(what, log);
        return nullptr;
    }
    // Names `what` in the log unless it was named before.
    void report(std::string_view what, eng::Log& log) {
        for (const std::string& seen : reported_) {
            if (seen == what) return;
        }
        reported_.emplace_back(what);
        log.error(owner_ + ": no " + std::string(what) + " in the scene; skipped");
    }

private:
    std::string owner_;
    std::vector<std::string> reported_;
};
