#pragma once
// The one seeded random source of a run. Same seed, same calls -> same numbers, on every
// machine (the distributions are our own, not the standard library's).
#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace eng {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed);
    std::uint64_t seed() const { return seed_; }

    // Whole number in [min, max); returns min when max <= min.
    int range(int min, int max);
    // Real number in [min, max].
    float range(float min, float max);
    // Real number in [0, 1].
    float value();
    // A rotation drawn uniformly over all orientations.
    glm::quat rotation();
    glm::vec3 insideUnitSphere();
    glm::vec3 onUnitSphere();
    glm::vec2 insideUnitCircle();

    std::uint64_t nextBits();

private:
    double unit();  // [0, 1)
    std::uint64_t seed_ = 1;
    std::uint64_t state_[4] = {};
};

}  // namespace eng
