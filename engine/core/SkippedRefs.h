#pragma once
// A reference is missing: skipped, said once. Scene content may leave an optional reference,
// entry or part empty; the component that meets the gap skips what needed it and names the gap
// in the log, at error level, in one form:
//
//     error: WHERE: no FIELD; skipped          (need, report: an empty reference)
//     error: WHERE: WHAT                       (say: any other gap, with what it costs)
//
// WHERE is "KIND on 'OBJECT PATH'" ("MGameController on 'GameController'"), or the label the
// component was given. The first time a component meets a gap it is said; later meetings of
// the same one stay silent, so a gap met every frame never floods the log. Each component that
// skips holds one of these as a member (the memory is the member's, and goes with it).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {

class SkippedRefs {
public:
    SkippedRefs() = default;
    // Lines start with `label` instead of "KIND on 'OBJECT PATH'".
    explicit SkippedRefs(std::string label) : label_(std::move(label)) {}

    // The referenced object, or null with one line naming `field` (first time only).
    template <class T>
    T* need(const Component& self, const Ref<T>& ref, std::string_view field) {
        if (T* object = ref.get()) return object;
        report(self, field);
        return nullptr;
    }
    // "WHERE: no FIELD; skipped", the first time for this `field`.
    void report(const Component& self, std::string_view field) { say(self, "no " + std::string(field) + "; skipped"); }
    // "WHERE: WHAT", the first time for this `key` (default: `what` itself); true when it was
    // said now.
    bool say(const Component& self, std::string_view what, std::string_view key = {});

    // "KIND on 'OBJECT PATH'".
    static std::string where(const Component& self);
    // The line `say` writes, without the memory: for a gap met once per event (a tap), not
    // once per frame.
    static std::string line(const Component& self, std::string_view what) {
        return where(self) + ": " + std::string(what);
    }

private:
    std::string label_;
    std::vector<std::string> said_;
};

}  // namespace eng
