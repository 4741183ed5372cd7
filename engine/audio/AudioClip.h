#pragma once
// A sound asset as the game names it: a name and a length. An empty name is "no clip".
// Content writes a clip as { "name": "gunshot", "length": 1.2 } (length in seconds at
// pitch 1) or null for none.
#include <string>

namespace eng {

struct AudioClip {
    std::string name;
    float length = 0.0f;  // seconds at pitch 1

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const AudioClip&) const = default;
};

}  // namespace eng
