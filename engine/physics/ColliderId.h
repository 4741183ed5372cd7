#pragma once
// A handle to a collider in a PhysicsWorld. A removed collider's handle stays invalid even when
// its slot is used again (the generation differs).
#include <cstdint>

namespace eng {

struct ColliderId {
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
    std::uint32_t index = kNone;
    std::uint32_t generation = 0;

    bool valid() const { return index != kNone; }
    bool operator==(const ColliderId&) const = default;
};

}  // namespace eng
