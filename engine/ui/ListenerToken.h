#pragma once
// What adding a listener hands back: give it to the list's `remove` to take that listener out.
// An empty token (the default) removes nothing.
#include <cstdint>

namespace eng {

struct ListenerToken {
    std::uint64_t id = 0;

    explicit operator bool() const { return id != 0; }
    bool operator==(const ListenerToken&) const = default;
};

}  // namespace eng
