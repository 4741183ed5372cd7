/*
 * Generates seeded pseudo-random numbers and shapes them into ranges, rotations and points. Every
 * draw advances the same four-word state, so adding, removing or reordering calls changes all
 * later results for a given seed.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <numbers>

namespace eng {

namespace {
// Advances x on each call, so one seed yields a different word for each part of the state.
std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
// k must be 1..63, since shifting a 64-bit value by 64 is undefined.
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::reseed(std::uint64_t seed) {
    seed_ = seed;
    std::uint64_t x = seed;
    for (auto& s : state_) s = splitmix(x);
}

// xoshiro256**: small, fast and well tested.
std::uint64_t Random::nextBits() {
    const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
}

// Keeps the top 53 bits, as many as a double holds exactly, so the largest result is still below
// 1.
double Random::unit() { return static_cast<double>(nextBits() >> 11) * 0x1.0p-53; }

int Random::range(int min, int max) {
    if (max <= min) return min;
    // Subtracts in 64 bits because max - min can overflow an int.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    // With a span of 10 the limit ends in ...610, so the six draws ...610 to ...615 are repeated.
    std::uint64_t r = nextBits();
    while (r >= limit) r = nextBits();
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(r % span));
}

// Divides 24 bits by 2^24 - 1, not 2^24, so exactly 1 can occur.
float Random::value() { return static_cast<float>(static_cast<double>(nextBits() >> 40) / double((1u << 24) - 1)); }

float Random::range(float min, float max) { return min + (max - min) * value(); }

glm::quat Random::rotation() {
    // Shoemake's uniform quaternion from three uniform numbers.
    const double u1 = unit(), u2 = unit(), u3 = unit();
    const double a = std::sqrt(1.0 - u1), b = std::sqrt(u1);
    const double t2 = 2.0 * std::numbers::pi * u2, t3 = 2.0 * std::numbers::pi * u3;
    return glm::normalize(glm::quat(static_cast<float>(b * std::cos(t3)), static_cast<float>(a * std::sin(t2)),
                                    static_cast<float>(a * std::cos(t2)), static_cast<float>(b * std::sin(t3))));
}

glm::vec3 Random::onUnitSphere() {
    const double z = 2.0 * unit() - 1.0;
    const double phi = 2.0 * std::numbers::pi * unit();
    const double r = std::sqrt(1.0 - z * z);
    return {static_cast<float>(r * std::cos(phi)), static_cast<float>(r * std::sin(phi)), static_cast<float>(z)};
}

// Volume grows with the cube of the radius: a draw of 1/8 gives radius 1/2, which encloses 1/8 of
// the ball.
glm::vec3 Random::insideUnitSphere() { return onUnitSphere() * static_cast<float>(std::cbrt(unit())); }

glm::vec2 Random::insideUnitCircle() {
    // Area grows with the square of the radius, so a draw of 1/4 gives radius 1/2.
    const double r = std::sqrt(unit());
    const double phi = 2.0 * std::numbers::pi * unit();
    return {static_cast<float>(r * std::cos(phi)), static_cast<float>(r * std::sin(phi))};
}

}  // namespace eng
