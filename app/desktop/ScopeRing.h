#pragma once
// The scope's black surround as triangles, in pixels: everything on a `screen`-sized screen
// outside the circle of radius `r` about `centre`. Four strips outside the circle's square,
// then thin wedges between the circle and the square: small triangles, which a software
// renderer fills far faster than long wedges out to the corners.
#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/vec2.hpp>

namespace app {

inline std::vector<glm::vec2> scopeRing(glm::vec2 centre, float r, glm::vec2 screen) {
    std::vector<glm::vec2> v;
    auto quad = [&](glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d) { v.insert(v.end(), {a, b, c, a, c, d}); };
    const glm::vec2 lo = centre - r, hi = centre + r;
    const float x0 = std::min(std::max(lo.x, 0.0f), screen.x), x1 = std::max(std::min(hi.x, screen.x), 0.0f);
    quad({0, 0}, {x0, 0}, {x0, screen.y}, {0, screen.y});
    quad({x1, 0}, {screen.x, 0}, {screen.x, screen.y}, {x1, screen.y});
    quad({x0, 0}, {x1, 0}, {x1, std::max(lo.y, 0.0f)}, {x0, std::max(lo.y, 0.0f)});
    quad({x0, std::min(hi.y, screen.y)}, {x1, std::min(hi.y, screen.y)}, {x1, screen.y}, {x0, screen.y});
    constexpr int kSegments = 96;
    for (int i = 0; i < kSegments; ++i) {
        const float a0 = 6.2831853f * static_cast<float>(i) / kSegments,
                    a1 = 6.2831853f * static_cast<float>(i + 1) / kSegments;
        const glm::vec2 d0(std::cos(a0), std::sin(a0)), d1(std::cos(a1), std::sin(a1));
        const auto toSquare = [&](glm::vec2 d) { return centre + d * (r / std::max(std::abs(d.x), std::abs(d.y))); };
        quad(centre + d0 * r, toSquare(d0), toSquare(d1), centre + d1 * r);
    }
    return v;
}

}  // namespace app
