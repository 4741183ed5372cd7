/*
 * Builds a seeded island, loads it into a physics world and makes rays and sphere centres to query
 * it with. makeScene lays the ground first, because rocks, trees and animals are all set at
 * heights read from it. fillWorld copies the scene into a world and records collider ids in an
 * order that moveWorldAnimals depends on. To animate, stepAnimals changes the scene's animals and
 * moveWorldAnimals then carries their poses into the world. The query makers only read the scene
 * and run their own generator, so an added or removed draw shifts all later values of that list
 * but leaves the scene alone.
 */
#include "tests/engine/physics/IslandScene.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace island {

// The state moves on by a fixed odd step, wrapping at 64 bits, so it takes every 64-bit value once
// before repeating. The shifts and multiplications scramble only the returned copy.
std::uint64_t Rng::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The top 53 bits, as many as a double holds exactly, are divided by 2^53, which puts u between 0
// and just under 1.
float Rng::uniform(float lo, float hi) {
    const double u = static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
    return lo + static_cast<float>(u) * (hi - lo);
}

// n must be positive: zero would divide by zero, so callers picking an animal need a list that is
// not empty.
int Rng::below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

// Draws points in a cube and keeps those within the unit ball, about half of them. Normalising
// every point instead would favour the cube's corners. Very short vectors are dropped because
// dividing by their length would be inaccurate. The number of draws therefore varies from call to
// call.
glm::vec3 Rng::unitVector() {
    for (;;) {
        const glm::vec3 v(uniform(-1, 1), uniform(-1, 1), uniform(-1, 1));
        const float l2 = glm::dot(v, v);
        if (l2 > 1e-4f && l2 <= 1.0f) return v / std::sqrt(l2);
    }
}

namespace {

// The three waves add up to at most 16 either way around 14, so the hills lie between -2 and 30 m
// before the shore factor.
float terrainHeight(float x, float z) {
    // Rolling hills that fall away to the shore near the edge of the island.
    const float hills = 9.0f * std::sin(x * 0.011f) * std::cos(z * 0.013f) + 5.0f * std::sin(x * 0.031f + z * 0.023f) +
                        2.0f * std::cos(x * 0.071f - z * 0.053f) + 14.0f;
    const float edge = std::max(std::fabs(x), std::fabs(z)) / (kSize / 2);
    // Stays at 1 until edge reaches 5/6, about 667 m from the centre, then falls evenly to 0 at
    // 800 m. At x = 740, z = 0, edge is 0.925 and the factor 0.45.
    const float shore = std::clamp((1.0f - edge) * 6.0f, 0.0f, 1.0f);
    return hills * shore;
}

// A positive heading turns +z toward +x, which matches the (sin, 0, cos) walking direction in
// stepAnimals.
glm::quat yaw(float heading) { return glm::angleAxis(heading, glm::vec3(0, 1, 0)); }

}  // namespace

// The height field is asked in its own coordinates, which start at its corner, so the origin is
// taken off before the lookup and its height added after. `ground` must already be set.
float Scene::groundHeight(float x, float z) const {
    float h = 0.0f;
    ground->surfaceAt(x - groundOrigin.x, z - groundOrigin.z, h);
    return h + groundOrigin.y;
}

// The order must match Part and the count kPartsPerAnimal, since collider ids are found by part
// index. Brain, heart and lung lie wholly inside the head or body, so shapes of one animal overlap
// on purpose.
std::vector<eng::Shape> localAnimalParts() {
    using eng::Shape;
    return {
        Shape::box({0.0f, 0.0f, 0.0f}, {0.35f, 0.4f, 0.9f}),                 // body
        Shape::sphere({0.0f, 0.45f, 1.15f}, 0.22f),                          // head
        Shape::sphere({0.0f, 0.5f, 1.18f}, 0.07f),                           // brain
        Shape::sphere({0.0f, -0.05f, 0.45f}, 0.12f),                         // heart
        Shape::capsule({0.0f, 0.1f, 0.1f}, {0.0f, 0.1f, 0.6f}, 0.16f),       // lung
        Shape::capsule({0.0f, 0.25f, -0.88f}, {0.0f, 0.0f, -1.35f}, 0.05f),  // tail
    };
}

std::vector<eng::Shape> Scene::animalShapes(const Animal& a) const {
    std::vector<eng::Shape> out = localAnimalParts();
    for (auto& s : out) s = eng::transformed(s, yaw(a.heading), a.position);
    return out;
}

void Scene::stepAnimals(float dt) {
    for (std::size_t i = 0; i < animals.size(); ++i) {
        Animal& a = animals[i];
        // Neighbours in the list turn opposite ways. At 1.2 m/s and 0.1 rad/s each walks a circle
        // of 12 m radius, so herds stay near where they began and do not wander off the field.
        a.heading += dt * 0.1f * (i % 2 ? 1.0f : -1.0f);
        a.position += glm::vec3(std::sin(a.heading), 0.0f, std::cos(a.heading)) * (1.2f * dt);
        // Must follow the move, as it reads the ground under the new x and z. The 0.9 m is the
        // same as in makeScene and leaves the body's underside 0.5 m up.
        a.position.y = groundHeight(a.position.x, a.position.z) + 0.9f;
    }
}

// Animals are drawn last, so for one seed a different animalCount leaves ground, rocks and trees
// unchanged, and a smaller herd list is the beginning of a larger one.
Scene makeScene(int animalCount, std::uint64_t seed) {
    Scene scene;
    Rng rng(seed);
    std::vector<float> heights(static_cast<std::size_t>(kSamples) * kSamples);
    for (int j = 0; j < kSamples; ++j) {
        for (int i = 0; i < kSamples; ++i) {
            // Rows run along z and columns along x. 401 samples 4 m apart span 1600 m, from -800
            // to 800.
            heights[static_cast<std::size_t>(j) * kSamples + i] =
                terrainHeight(scene.groundOrigin.x + static_cast<float>(i) * kSpacing,
                              scene.groundOrigin.z + static_cast<float>(j) * kSpacing);
        }
    }
    scene.ground = std::make_unique<eng::HeightField>(kSamples, kSamples, kSpacing, std::move(heights));
    // 672 m, just where the shore begins to drop, so things stand on nearly full-height ground.
    const float inner = kSize * 0.42f;
    for (int k = 0; k < 400; ++k) {
        const float x = rng.uniform(-inner, inner), z = rng.uniform(-inner, inner);
        const float g = scene.groundHeight(x, z);
        if (k % 2 == 0) {  // a rock, half buried and turned every way
            const glm::vec3 half(rng.uniform(0.4f, 3.0f), rng.uniform(0.3f, 2.0f), rng.uniform(0.4f, 3.0f));
            const glm::quat turn = glm::angleAxis(rng.uniform(0.0f, 6.283f), rng.unitVector());
            // Before turning, a rock with half height 1 has its centre 0.4 m above the ground: 1.4
            // m shows and 0.6 m is buried.
            scene.statics.push_back(eng::Shape::box({x, g + half.y * 0.4f, z}, half, turn));
        } else {  // a tree, leaning a little
            const float r = rng.uniform(0.25f, 0.6f), h = rng.uniform(6.0f, 14.0f);
            const glm::vec3 lean(rng.uniform(-0.05f, 0.05f), 1.0f, rng.uniform(-0.05f, 0.05f));
            const glm::vec3 foot(x, g, z);
            // Normalising keeps the axis exactly h long whatever the lean. The lower end's centre
            // is at ground level, so the rounded foot reaches r below it.
            scene.statics.push_back(eng::Shape::capsule(foot, foot + glm::normalize(lean) * h, r));
        }
    }
    // Rounds up: 25 animals make three herds, and the size check in the loop below stops the last
    // at five.
    const int herds = (animalCount + 9) / 10;
    for (int h = 0; h < herds; ++h) {
        const float hx = rng.uniform(-inner, inner), hz = rng.uniform(-inner, inner);
        for (int k = 0; k < 10 && static_cast<int>(scene.animals.size()) < animalCount; ++k) {
            Animal a;
            a.position.x = hx + rng.uniform(-25.0f, 25.0f);
            a.position.z = hz + rng.uniform(-25.0f, 25.0f);
            a.position.y = scene.groundHeight(a.position.x, a.position.z) + 0.9f;
            a.heading = rng.uniform(0.0f, 6.283f);
            scene.animals.push_back(a);
        }
    }
    return scene;
}

// Clears the world and the id lists first, so the same WorldScene can be filled again. Animal ids
// go in animal by animal, six parts each.
void fillWorld(const Scene& scene, WorldScene& out) {
    out.world.clear();
    out.staticIds.clear();
    out.animalIds.clear();
    eng::ColliderDesc g;
    g.shape = scene.groundShape();
    g.layer = kGroundLayer;
    out.groundId = out.world.add(g);
    for (const auto& s : scene.statics) {
        eng::ColliderDesc d;
        d.shape = s;
        out.staticIds.push_back(out.world.add(d));
    }
    for (const Animal& a : scene.animals) {
        for (const auto& s : scene.animalShapes(a)) {
            eng::ColliderDesc d;
            d.shape = s;
            d.layer = kAnimalLayer;
            d.moving = true;
            out.animalIds.push_back(out.world.add(d));
        }
    }
    out.world.updateIndex();
}

// `animals` must keep the order given to fillWorld and be no longer, or the ids run out. Part 3 of
// animal 2 is at 2 * 6 + 3 = 15. The local parts are built once and the rotation once per animal,
// which spares the fresh list that animalShapes makes on every call.
void moveWorldAnimals(const std::vector<Animal>& animals, WorldScene& out) {
    static const std::vector<eng::Shape> parts = localAnimalParts();
    for (std::size_t a = 0; a < animals.size(); ++a) {
        const glm::mat3 turn = glm::mat3_cast(yaw(animals[a].heading));
        for (int p = 0; p < kPartsPerAnimal; ++p) {
            out.world.setShape(out.animalIds[a * kPartsPerAnimal + static_cast<std::size_t>(p)],
                               eng::transformed(parts[static_cast<std::size_t>(p)], turn, animals[a].position));
        }
    }
}

namespace {

// The factor 0.9 keeps points off the surface, so a ray aimed at one really enters the shape. Box
// points are picked in the box's own axes and then turned into world space.
glm::vec3 pointInside(const eng::Shape& s, Rng& rng) {
    switch (s.type) {
        case eng::ShapeType::Sphere: return s.centre + rng.unitVector() * (s.radius * rng.uniform(0.0f, 0.9f));
        case eng::ShapeType::Box: {
            const glm::vec3 l(rng.uniform(-0.9f, 0.9f), rng.uniform(-0.9f, 0.9f), rng.uniform(-0.9f, 0.9f));
            return s.centre + s.axes * (l * s.halfExtents);
        }
        case eng::ShapeType::Capsule:
            return s.centre + s.halfAxis * rng.uniform(-1.0f, 1.0f) +
                   rng.unitVector() * (s.radius * rng.uniform(0.0f, 0.9f));
        default: return s.centre;
    }
}

glm::vec3 shooterNear(const Scene& scene, glm::vec3 target, float lo, float hi, Rng& rng) {
    const float angle = rng.uniform(0.0f, 6.283f), dist = rng.uniform(lo, hi);
    glm::vec3 p = target + glm::vec3(std::sin(angle), 0.0f, std::cos(angle)) * dist;
    // Keeps the shooter 1 m inside the field so there is ground to stand on. Near the border this
    // can bring the distance below `lo`.
    p.x = std::clamp(p.x, -kSize / 2 + 1, kSize / 2 - 1);
    p.z = std::clamp(p.z, -kSize / 2 + 1, kSize / 2 - 1);
    // Eye height, and for about one shooter in three a further 5 to 40 m up. The target's own
    // height plays no part.
    p.y = scene.groundHeight(p.x, p.z) + 1.7f + (rng.below(3) == 0 ? rng.uniform(5.0f, 40.0f) : 0.0f);
    return p;
}

}  // namespace

std::vector<Ray> sniperRays(const Scene& scene, int count, float length, std::uint64_t seed) {
    Rng rng(seed);
    std::vector<Ray> rays;
    rays.reserve(static_cast<std::size_t>(count));
    while (static_cast<int>(rays.size()) < count) {
        // With no animals every ray takes the other branch, so the list still fills up.
        if (rng.below(2) == 0 && !scene.animals.empty()) {
            const Animal& a =
                scene.animals[static_cast<std::size_t>(rng.below(static_cast<int>(scene.animals.size())))];
            const auto parts = scene.animalShapes(a);
            const glm::vec3 target = pointInside(parts[static_cast<std::size_t>(rng.below(kPartsPerAnimal))], rng);
            const glm::vec3 from = shooterNear(scene, target, 20.0f, 600.0f, rng);
            rays.push_back({from, glm::normalize(target - from), length});
        } else {
            const glm::vec3 from =
                shooterNear(scene, glm::vec3(rng.uniform(-700, 700), 0, rng.uniform(-700, 700)), 0, 1, rng);
            // From about 10 degrees below the horizon to 5 above.
            const float yawA = rng.uniform(0.0f, 6.283f), pitch = rng.uniform(-0.17f, 0.09f);
            const glm::vec3 d(std::cos(pitch) * std::sin(yawA), std::sin(pitch), std::cos(pitch) * std::cos(yawA));
            rays.push_back({from, d, length});
        }
    }
    return rays;
}

// The scene must hold at least one animal, since every segment is aimed at one.
std::vector<Ray> bulletSegments(const Scene& scene, int count, float length, std::uint64_t seed) {
    Rng rng(seed);
    std::vector<Ray> rays;
    rays.reserve(static_cast<std::size_t>(count));
    while (static_cast<int>(rays.size()) < count) {
        const Animal& a = scene.animals[static_cast<std::size_t>(rng.below(static_cast<int>(scene.animals.size())))];
        const auto parts = scene.animalShapes(a);
        const glm::vec3 target = pointInside(parts[static_cast<std::size_t>(rng.below(kPartsPerAnimal))], rng);
        const glm::vec3 from = shooterNear(scene, target, 30.0f, 500.0f, rng);
        const glm::vec3 dir = glm::normalize(target - from);
        const float pathLength = glm::length(target - from);
        // The stretch one physics step covered, ending past the shooter's target or anywhere before.
        const float end =
            rng.below(2) == 0 ? pathLength + rng.uniform(0.0f, length * 0.8f) : rng.uniform(length, pathLength);
        // Starts `length` before `end`. With length 20 and a path of 100, a crossing segment ends
        // at 100 to 116 and starts at 80 to 96, so the target is always within it; the others end
        // between 20 and 100.
        rays.push_back({from + dir * (end - length), dir, length});
    }
    return rays;
}

std::vector<glm::vec3> sphereCentres(const Scene& scene, int count, std::uint64_t seed) {
    Rng rng(seed);
    std::vector<glm::vec3> out;
    out.reserve(static_cast<std::size_t>(count));
    while (static_cast<int>(out.size()) < count) {
        // Each kind gets about a third of the centres; without animals the second kind's share
        // goes to the open air.
        const int kind = rng.below(3);
        if (kind == 0) {  // a ground check at the feet
            const float x = rng.uniform(-700, 700), z = rng.uniform(-700, 700);
            out.emplace_back(x, scene.groundHeight(x, z) + rng.uniform(-0.2f, 0.6f), z);
        } else if (kind == 1 && !scene.animals.empty()) {  // close to an animal
            const Animal& a =
                scene.animals[static_cast<std::size_t>(rng.below(static_cast<int>(scene.animals.size())))];
            out.push_back(a.position + rng.unitVector() * rng.uniform(0.0f, 2.0f));
        } else {  // in the open
            const float x = rng.uniform(-700, 700), z = rng.uniform(-700, 700);
            out.emplace_back(x, scene.groundHeight(x, z) + rng.uniform(1.0f, 6.0f), z);
        }
    }
    return out;
}

}  // namespace island
