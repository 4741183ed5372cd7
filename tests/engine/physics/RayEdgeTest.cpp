// Rays at the edges of the query contract: no length limit, a start on a surface, and a world
// holding a shape that is not finite.
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/physics/PhysicsWorld.h"

namespace {

using eng::ColliderDesc;
using eng::PhysicsWorld;
using eng::Shape;

// Fires rays at small hand-built PhysicsWorlds and judges the answers by collider id and distance,
// asking raycast and raycastAll alike in the first two tests. The surface test draws its points
// and directions from randomUnit and surfacePoint with a fixed seed, so a failure repeats; the
// other tests use rays placed by hand. Infinity is passed as an ordinary length, which leaves the
// shape tests alone to decide whether there is a hit.
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

// Three independent normal draws favour no direction, so the normalised vector is spread evenly
// over the sphere. Vectors shorter than about 0.001 are drawn again, since normalising them would
// divide by almost nothing.
glm::vec3 randomUnit(std::mt19937& rng) {
    std::normal_distribution<float> n(0.0f, 1.0f);
    for (;;) {
        const glm::vec3 v(n(rng), n(rng), n(rng));
        if (glm::dot(v, v) > 1e-6f) return glm::normalize(v);
    }
}

// A point on the surface of `s` and the outward normal there.
void surfacePoint(const Shape& s, std::mt19937& rng, glm::vec3& p, glm::vec3& n) {
    // Used as a signed fraction of a half axis or half extent, so -1 and 1 are the two ends.
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    switch (s.type) {
        case eng::ShapeType::Sphere:
            n = randomUnit(rng);
            p = s.centre + n * s.radius;
            return;
        case eng::ShapeType::Capsule: {
            n = randomUnit(rng);
            const float along = u(rng);
            p = s.centre + s.halfAxis * along + n * s.radius;
            const glm::vec3 axis = glm::normalize(s.halfAxis);
            // Taking away the part along the axis leaves a radial normal: for an axis along y,
            // (0.6, 0.8, 0) becomes (1, 0, 0). The point is then worked out again with the new
            // normal, so samples lie on the side and not on the round caps. The half axis must not
            // be zero.
            n = glm::normalize(n - axis * glm::dot(n, axis));  // on the side, the normal is radial
            p = s.centre + s.halfAxis * along + n * s.radius;
            return;
        }
        case eng::ShapeType::Box: {
            // face / 2 picks the axis and an odd face the positive side: 5 is +z, 4 is -z. That
            // coordinate is pinned to the face while the other two stay random.
            const int face = static_cast<int>(std::uniform_int_distribution<int>(0, 5)(rng));
            glm::vec3 local(u(rng), u(rng), u(rng));
            local[face / 2] = face % 2 ? 1.0f : -1.0f;
            glm::vec3 ln(0.0f);
            ln[face / 2] = local[face / 2];
            // Scaled in the box's own frame first, then turned; the normal is only turned, so it
            // keeps length 1.
            p = s.centre + s.axes * (local * s.halfExtents);
            n = s.axes * ln;
            return;
        }
        default:
            n = s.normal;
            // Moves in x and z only, which stays on the surface because the plane tested here is
            // horizontal.
            p = s.centre + glm::vec3(u(rng) * 50.0f, 0.0f, u(rng) * 50.0f);
            return;
    }
}

}  // namespace

TEST(RayEdges, UnlimitedRaysThatPassNearACapsuleMissIt) {
    PhysicsWorld world;
    const auto tail = world.add({Shape::capsule({-0.2f, 0, 0}, {0.2f, 0, 0}, 0.05f)});
    const auto body = world.add({Shape::sphere({0, 0, -30}, 1.0f)});
    struct Case {
        const char* what;
        glm::vec3 origin, direction;
    };
    // The margins are small: 1 mm above the 0.05 m radius, 1 cm past the cap that ends at x 0.25,
    // 1 cm beside the axis line, and a diagonal that stays about 0.14 m from that line.
    const Case misses[] = {
        {"just above the side", {0, 0.051f, 5}, {0, 0, -1}},
        {"just past an end cap", {0.26f, 0, 5}, {0, 0, -1}},
        {"along the axis, beside it", {-5, 0.06f, 0}, {1, 0, 0}},
        {"diagonally past, far away", {300, 300.2f, 300}, glm::normalize(glm::vec3(-1, -1, -1))},
    };
    std::vector<eng::RayHit> hits;
    for (const auto& c : misses) {
        SCOPED_TRACE(c.what);
        eng::RayHit hit;
        // A hit is allowed, as the first two rays go on to the body behind the tail; it just must
        // not be the tail or lie at infinity.
        if (world.raycast(c.origin, c.direction, kUnlimited, hit)) {
            EXPECT_NE(hit.collider, tail);
            EXPECT_TRUE(std::isfinite(hit.distance));
        }
        world.raycastAll(c.origin, c.direction, kUnlimited, hits);
        for (const auto& h : hits) {
            EXPECT_NE(h.collider, tail);
            EXPECT_TRUE(std::isfinite(h.distance));
        }
    }
    // Past the tail into the body: the body is the last, nearest, entry.
    world.raycastAll({0, 0.06f, 5}, {0, 0, -1}, kUnlimited, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits.back().collider, body);
    // The body's centre is 35 m from the start and the ray passes 0.06 m beside it, so the entry
    // is at about 34.002.
    EXPECT_NEAR(hits.back().distance, 35.0f - std::sqrt(1.0f - 0.06f * 0.06f), 1e-3f);
    // And through it: both, nearest last, at finite distances.
    world.raycastAll({0, 0, 5}, {0, 0, -1}, kUnlimited, hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits.back().collider, tail);
    EXPECT_NEAR(hits.back().distance, 4.95f, 1e-4f);
}

TEST(RayEdges, ARayStartingOnASurfaceNeverFindsThatCollider) {
    const Shape shapes[] = {
        Shape::sphere({3, 1, 7}, 0.7f),
        Shape::sphere({812, 40, -655}, 0.05f),  // a small zone far from the origin
        Shape::box({-4, 2, 9}, {0.5f, 1.0f, 2.0f}, glm::angleAxis(0.6f, glm::normalize(glm::vec3(1, 2, 3)))),
        Shape::capsule({0, 0, 0}, {0, 1.5f, 0.5f}, 0.3f),
        Shape::plane({0, -2, 0}, {0, 1, 0}),
    };
    std::mt19937 rng(7);
    std::vector<eng::RayHit> hits;
    for (const Shape& shape : shapes) {
        PhysicsWorld world;
        const auto id = world.add({shape});
        int found = 0, rays = 0;
        for (int k = 0; k < 2000; ++k) {
            glm::vec3 p, n;
            surfacePoint(shape, rng, p, n);
            glm::vec3 d = randomUnit(rng);
            // Half the rays leave the shape and half go through it. The second kind would meet the
            // far side from within, and that must not be reported either.
            if (k % 2 == 0)
                d = glm::dot(d, n) < 0 ? -d : d;  // outward
            else
                d = glm::dot(d, n) > 0 ? -d : d;  // inward
            ++rays;
            eng::RayHit hit;
            if (world.raycast(p, d, 100.0f, hit) && hit.collider == id) ++found;
            world.raycastAll(p, d, 100.0f, hits);
            // Hits from both queries go into the same count, so one wrong answer from either fails
            // the shape.
            for (const auto& h : hits) found += h.collider == id ? 1 : 0;
        }
        EXPECT_EQ(found, 0) << "of " << rays << " rays from the surface of shape type " << static_cast<int>(shape.type);
    }
    // Another collider in the way is still found from the surface.
    PhysicsWorld world;
    world.add({Shape::sphere({0, 0, 0}, 1.0f)});
    const auto other = world.add({Shape::sphere({0, 0, -5}, 1.0f)});
    eng::RayHit hit;
    // Starts on the first sphere's surface at z -1; the other sphere's near face is at z -4, hence
    // 3 m.
    ASSERT_TRUE(world.raycast({0, 0, -1}, {0, 0, -1}, 100.0f, hit));
    EXPECT_EQ(hit.collider, other);
    EXPECT_NEAR(hit.distance, 3.0f, 1e-4f);
}

TEST(RayEdges, AShapeThatIsNotFiniteIsFoundByNoQueryAndBreaksNoOther) {
    PhysicsWorld world;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<eng::ColliderId> good;
    // The spheres have radius 1 and stand 3 m apart, so the ray at x = 3k can meet only sphere k.
    // Alternating the moving flag puts sound colliders beside the bad ones in both groups.
    for (int k = 0; k < 40; ++k) {
        ColliderDesc d{Shape::sphere({static_cast<float>(k) * 3.0f, 0, 10}, 1.0f)};
        d.moving = k % 2 == 1;
        good.push_back(world.add(d));
    }
    ColliderDesc bad{Shape::sphere({nan, 0, 10}, 1.0f)};
    bad.moving = true;
    const auto badMoving = world.add(bad);
    bad.moving = false;
    bad.shape = Shape::box({0, nan, 10}, {1, 1, 1});
    const auto badStill = world.add(bad);
    // Number 5 is odd and so a moving collider: it was valid when added and turns infinite through
    // an update, unlike the two that were bad from the start.
    world.setShape(good[5], Shape::sphere({kUnlimited, 0, 10}, 1.0f));  // moved to infinity

    std::vector<eng::RayHit> hits;
    for (int k = 0; k < 40; ++k) {
        eng::RayHit hit;
        const bool found = world.raycast({static_cast<float>(k) * 3.0f, 0, 0}, {0, 0, 1}, 100.0f, hit);
        // The moved sphere must be gone from its old place, while its neighbours are still found.
        if (k == 5) {
            EXPECT_FALSE(found);
            continue;
        }
        ASSERT_TRUE(found) << k;
        EXPECT_EQ(hit.collider, good[static_cast<std::size_t>(k)]);
    }
    std::vector<eng::ColliderId> touched;
    // A wide sphere around the first collider, so the overlap query also has to get past the NaN
    // shapes without listing them.
    world.overlapSphere({0, 0, 10}, 50.0f, touched);
    for (auto id : touched) {
        EXPECT_NE(id, badMoving);
        EXPECT_NE(id, badStill);
    }
}
