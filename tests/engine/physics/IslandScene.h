#pragma once
// The island test scene shared by the accuracy test and the query benchmark: a 1600 x 1600 m
// height field, 400 rocks (turned boxes) and trees (capsules), and animals in herds of ten, each
// built from a body box, head, brain and heart spheres, and lung and tail capsules.
//
// Everything is plain data made from a seed, so the benchmark can build the same scene in
// another collision library.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/HeightField.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Shape.h"

namespace island {

inline constexpr int kGroundLayer = 8;
inline constexpr int kAnimalLayer = 9;
inline constexpr float kSize = 1600.0f;
inline constexpr float kSpacing = 4.0f;
inline constexpr int kSamples = 401;

// A small deterministic generator (the same numbers on every platform).
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    std::uint64_t next();
    float uniform(float lo, float hi);  // [lo, hi)
    int below(int n);                   // [0, n)
    glm::vec3 unitVector();

private:
    std::uint64_t state_;
};

enum class Part { Body, Head, Brain, Heart, Lung, Tail };
inline constexpr int kPartsPerAnimal = 6;

struct Animal {
    glm::vec3 position{0.0f};  // body centre
    float heading = 0.0f;      // radians about +y; 0 faces +z
};

struct Scene {
    std::unique_ptr<eng::HeightField> ground;
    glm::vec3 groundOrigin{-kSize / 2, 0.0f, -kSize / 2};
    std::vector<eng::Shape> statics;  // rocks (boxes) and trees (capsules), world space
    std::vector<Animal> animals;

    float groundHeight(float x, float z) const;
    // The six parts of animal `a` in world space, in Part order.
    std::vector<eng::Shape> animalShapes(const Animal& a) const;
    eng::Shape groundShape() const { return eng::Shape::heightField(*ground, groundOrigin); }
    // One walking step of every animal (dt seconds): forward at 1.2 m/s with a slow turn,
    // following the ground.
    void stepAnimals(float dt);
};

// The parts of an animal in its own frame (z forward, y up).
std::vector<eng::Shape> localAnimalParts();

Scene makeScene(int animalCount, std::uint64_t seed = 7);

// The scene in a PhysicsWorld; `animalColliders[a * 6 + part]` are the animals' colliders.
struct WorldScene {
    eng::PhysicsWorld world;
    eng::ColliderId groundId;
    std::vector<eng::ColliderId> staticIds;
    std::vector<eng::ColliderId> animalIds;
};
void fillWorld(const Scene& scene, WorldScene& out);
// Writes animal poses (one per animal of the scene) into the world.
void moveWorldAnimals(const std::vector<Animal>& animals, WorldScene& out);

struct Ray {
    glm::vec3 origin;
    glm::vec3 direction;  // unit
    float length;
};

// Sniper rays from eye height on the ground, half aimed at a random point inside a random
// animal part, half in random directions just around the horizon.
std::vector<Ray> sniperRays(const Scene& scene, int count, float length, std::uint64_t seed);
// Short casts along bullet paths from a shooter toward animals: half somewhere along the path,
// half crossing the animal aimed at.
std::vector<Ray> bulletSegments(const Scene& scene, int count, float length, std::uint64_t seed);
// Sphere check centres: at the feet on the ground, near animals, and in the open air.
std::vector<glm::vec3> sphereCentres(const Scene& scene, int count, std::uint64_t seed);

}  // namespace island
