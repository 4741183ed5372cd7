// Ray queries of the PhysicsWorld: one table of cases per shape, the cast-all order, filters,
// and the trees agreeing with a full scan on the island scene.
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/Bvh.h"
#include "engine/physics/HeightField.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/IslandScene.h"

namespace {

using eng::ColliderDesc;
using eng::PhysicsWorld;
using eng::Shape;

// Checks ray queries against results worked out by hand and the indexed search against a plain
// scan. rayCases supplies the rows, and expectCase gives each one a world of its own and asks both
// raycast and raycastAll. CastAllTest lines colliders up along z to check order, filters and
// handles. The remaining tests look for gaps in a height field, bad samples, differences between
// the two search modes in a large scene, and items lost in a very deep tree.
constexpr int kLayer = 5;
// Every layer except the one the case's collider is on, so a masked-out row differs from a hit
// only by its mask.
constexpr eng::LayerMask kOtherLayers = ~eng::layerBit(kLayer);

// 3 x 3 samples 2 m apart, a ridge peaking at the middle, placed with its corner at (10, 0, 10).
const eng::HeightField& smallField() {
    // Static, so one field lives until the program ends and shapes made from it can go on
    // referring to it. It covers x and z from 10 to 14 once placed, with height 2 at (12, 12), 1
    // at the middle of each side and 0 at the corners.
    static const eng::HeightField field(3, 3, 2.0f, {0, 1, 0, 1, 2, 1, 0, 1, 0});
    return field;
}

// One ray against one shape. The distance and normal are read only when a hit is expected, and the
// normal need not have unit length because expectCase normalises it.
struct RayCase {
    const char* name;
    Shape shape;
    glm::vec3 origin;
    glm::vec3 direction;
    float length;
    eng::LayerMask mask;
    bool hit;
    float distance;
    glm::vec3 normal;
};

const glm::vec3 kZ(0, 0, 1);
const glm::quat kQuarterTurn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
const glm::quat kEighthTurn = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0));
// Sine and cosine of 45 degrees, about 0.7071, for the normal and distance on the turned box.
const float kS = std::sqrt(0.5f);

// Expected distances are to the point where the ray enters. For a round shape that is the centre's
// distance less sqrt(r² - d²), d being how far the ray passes from the centre: the brain is passed
// at 0.04 with radius 0.05, which gives 1000 - 0.03 = 999.97. The capsule cap is passed 0.3 above
// its centre at y 1, so the entry is 10 - 0.4 = 9.6 and the normal (0, 0.3, -0.4) / 0.5.
std::vector<RayCase> rayCases() {
    const Shape sphere = Shape::sphere({0, 0, 10}, 1);
    const Shape brain = Shape::sphere({0.3f, 0.2f, 10}, 0.05f);
    const Shape box = Shape::box({0, 0, 10}, {1, 2, 3}, kQuarterTurn);  // 3 wide in x, 1 deep in z
    // Turned so that an edge faces the ray. At x 0.5 the ray meets the slanted face sqrt(2) - 0.5
    // = 0.914 before the centre, at about 9.086.
    const Shape diamond = Shape::box({0, 0, 10}, {1, 1, 1}, kEighthTurn);
    const Shape capsule = Shape::capsule({0, -1, 10}, {0, 1, 10}, 0.5f);
    const Shape tail = Shape::capsule({-0.2f, 0, 0}, {0.2f, 0, 0}, 0.05f);
    const Shape plane = Shape::plane({0, 0, 0}, {0, 1, 0});
    // At world (11, 11.5) the ray is half a cell along x and three quarters along z in a cell with
    // corners 0, 1, 1 and 2, so the surface is at 1.25 and a start at height 5 gives 3.75. At (12,
    // 11), on the edge between two cells, the height is 1.5 from either side, but the expected
    // normal is that of the cell with the larger x, where the ground falls away.
    const Shape field = Shape::heightField(smallField(), {10, 0, 10});
    const eng::LayerMask all = eng::kAllLayers;
    const glm::vec3 down(0, -1, 0);
    // Rows come in near pairs on both sides of a limit, such as lengths 8.99 and 9.01 for a sphere
    // entered at 9, so a small shift in a shape's test shows up as a wrong hit or miss.
    return {
        // sphere
        {"sphere straight on", sphere, {0, 0, 0}, kZ, 100, all, true, 9, {0, 0, -1}},
        {"sphere passes beside", sphere, {0, 1.01f, 0}, kZ, 100, all, false, 0, {}},
        {"sphere grazed",
         sphere,
         {0, 0.999f, 0},
         kZ,
         100,
         all,
         true,
         10 - std::sqrt(1 - 0.998001f),
         {0, 0.999f, -0.0447f}},
        {"sphere start inside", sphere, {0, 0, 10.5f}, kZ, 100, all, false, 0, {}},
        {"sphere behind the start", sphere, {0, 0, 20}, kZ, 100, all, false, 0, {}},
        {"sphere beyond the length", sphere, {0, 0, 0}, kZ, 8.99f, all, false, 0, {}},
        {"sphere just within the length", sphere, {0, 0, 0}, kZ, 9.01f, all, true, 9, {0, 0, -1}},
        {"sphere masked out", sphere, {0, 0, 0}, kZ, 100, kOtherLayers, false, 0, {}},
        {"brain from a kilometre",
         brain,
         {0.34f, 0.2f, -990},
         kZ,
         2000,
         all,
         true,
         1000 - std::sqrt(0.0025f - 0.0016f),
         {0.8f, 0, -0.6f}},
        {"brain missed by a centimetre", brain, {0.36f, 0.2f, -990}, kZ, 2000, all, false, 0, {}},
        // box
        {"box face on", box, {0, 0, 0}, kZ, 100, all, true, 9, {0, 0, -1}},
        {"box near its side", box, {2.99f, 0, 0}, kZ, 100, all, true, 9, {0, 0, -1}},
        {"box passes its side", box, {3.01f, 0, 0}, kZ, 100, all, false, 0, {}},
        {"box grazed at an edge", box, {2.999f, 1.999f, 0}, kZ, 100, all, true, 9, {0, 0, -1}},
        {"box start inside", box, {0, 0, 10}, kZ, 100, all, false, 0, {}},
        {"box beyond the length", box, {0, 0, 0}, kZ, 8.9f, all, false, 0, {}},
        {"box masked out", box, {0, 0, 0}, kZ, 100, kOtherLayers, false, 0, {}},
        {"box turned 45 degrees", diamond, {0.5f, 0, 0}, kZ, 100, all, true, 10 - (1 - 0.5f * kS) / kS, {kS, 0, -kS}},
        {"box from above", box, {1, 10, 10}, down, 100, all, true, 8, {0, 1, 0}},
        // capsule
        {"capsule side", capsule, {0, 0, 0}, kZ, 100, all, true, 9.5f, {0, 0, -1}},
        {"capsule cap", capsule, {0, 1.3f, 0}, kZ, 100, all, true, 9.6f, {0, 0.6f, -0.8f}},
        {"capsule passes over", capsule, {0, 1.51f, 0}, kZ, 100, all, false, 0, {}},
        {"capsule grazed at the side",
         capsule,
         {0.499f, 0, 0},
         kZ,
         100,
         all,
         true,
         10 - std::sqrt(0.25f - 0.249001f),
         {0.998f, 0, -0.0632f}},
        {"capsule along its axis", capsule, {0, -10, 10}, {0, 1, 0}, 100, all, true, 8.5f, {0, -1, 0}},
        {"capsule start inside", capsule, {0, 0.9f, 10.2f}, kZ, 100, all, false, 0, {}},
        {"capsule beyond the length", capsule, {0, 0, 0}, kZ, 9.4f, all, false, 0, {}},
        {"capsule masked out", capsule, {0, 0, 0}, kZ, 100, kOtherLayers, false, 0, {}},
        {"tail from 800 m", tail, {0.1f, 0.04f, -800}, kZ, 2000, all, true, 800 - 0.03f, {0, 0.8f, -0.6f}},
        // plane
        {"plane straight down", plane, {0, 5, 0}, down, 100, all, true, 5, {0, 1, 0}},
        {"plane at a slant",
         plane,
         {0, 5, 0},
         glm::normalize(glm::vec3(1, -1, 0)),
         100,
         all,
         true,
         5 * std::sqrt(2.0f),
         {0, 1, 0}},
        {"plane parallel", plane, {0, 5, 0}, {1, 0, 0}, 100, all, false, 0, {}},
        {"plane start below", plane, {0, -1, 0}, {0, 1, 0}, 100, all, false, 0, {}},
        {"plane beyond the length", plane, {0, 5, 0}, down, 4.9f, all, false, 0, {}},
        {"plane masked out", plane, {0, 5, 0}, down, 100, kOtherLayers, false, 0, {}},
        // height field
        {"field inside a cell",
         field,
         {11, 5, 11.5f},
         down,
         100,
         all,
         true,
         3.75f,
         glm::normalize(glm::vec3(-0.5f, 1, -0.5f))},
        {"field on a cell edge",
         field,
         {12, 5, 11},
         down,
         100,
         all,
         true,
         3.5f,
         glm::normalize(glm::vec3(0.5f, 1, -0.5f))},
        {"field outside the grid", field, {9.5f, 5, 11}, down, 100, all, false, 0, {}},
        {"field start under the surface", field, {12, 1, 12}, {0, 1, 0}, 100, all, false, 0, {}},
        {"field entered from the side below", field, {0, 0.5f, 12}, {1, 0, 0}, 100, all, false, 0, {}},
        {"field grazed over the ridge", field, {0, 2.001f, 12}, {1, 0, 0}, 100, all, false, 0, {}},
        {"field beyond the length", field, {11, 5, 11.5f}, down, 3.7f, all, false, 0, {}},
        {"field masked out", field, {11, 5, 11.5f}, down, 100, kOtherLayers, false, 0, {}},
    };
}

// The world holds a single collider, so raycastAll must return one entry or none and has to agree
// with raycast. A failed ASSERT leaves only this function, and the caller goes on with the next
// row.
void expectCase(const RayCase& c, PhysicsWorld::Search search) {
    PhysicsWorld world;
    world.setSearch(search);
    ColliderDesc d;
    d.shape = c.shape;
    d.layer = kLayer;
    const eng::ColliderId id = world.add(d);
    eng::QueryFilter filter;
    filter.mask = c.mask;

    eng::RayHit hit;
    const bool got = world.raycast(c.origin, c.direction, c.length, hit, filter);
    std::vector<eng::RayHit> all;
    world.raycastAll(c.origin, c.direction, c.length, all, filter);
    ASSERT_EQ(got, c.hit);
    ASSERT_EQ(all.size(), c.hit ? 1u : 0u);
    // A row that expects a miss carries no usable distance or normal.
    if (!c.hit) return;
    // Grows with the distance because floats get coarser: about 0.0001 at 9 m and 0.0011 at 1000
    // m, where neighbouring floats are already some 0.00006 apart.
    const float tol = 1e-6f * c.distance + 1e-4f;
    EXPECT_EQ(hit.collider, id);
    EXPECT_NEAR(hit.distance, c.distance, tol);
    EXPECT_NEAR(glm::length(hit.point - (c.origin + c.direction * c.distance)), 0.0f, tol);
    // Looser than the distance check, as several normals in the table are rounded to three or four
    // digits.
    EXPECT_NEAR(glm::length(hit.normal - glm::normalize(c.normal)), 0.0f, 2e-3f)
        << hit.normal.x << " " << hit.normal.y << " " << hit.normal.z;
    // Much tighter than the tolerance above: the two queries may not differ from each other even
    // where both are close to the expected value.
    EXPECT_NEAR(all[0].distance, hit.distance, 1e-6f);
}

TEST(RaycastTest, CasesPerShape) {
    for (const RayCase& c : rayCases()) {
        // Each row must hold with the trees and with the plain scan, so an error in a shape's own
        // test fails in both and an error in the trees only in Indexed.
        for (auto search : {PhysicsWorld::Search::Indexed, PhysicsWorld::Search::Scan}) {
            SCOPED_TRACE(c.name);
            expectCase(c, search);
        }
    }
}

TEST(RaycastTest, DirectionNeedNotBeUnitButMustBeUsable) {
    PhysicsWorld world;
    ColliderDesc d;
    d.shape = Shape::sphere({0, 0, 10}, 1);
    world.add(d);
    eng::RayHit hit;
    ASSERT_TRUE(world.raycast({0, 0, 0}, {0, 0, 7}, 100, hit));
    // The distance is in world units, 9, and not in multiples of the direction's length, which
    // would be 9 / 7.
    EXPECT_NEAR(hit.distance, 9.0f, 1e-5f);
    // A zero or NaN direction and a negative length count as no hit; an infinite length is a valid
    // one.
    EXPECT_FALSE(world.raycast({0, 0, 0}, {0, 0, 0}, 100, hit));
    EXPECT_FALSE(world.raycast({0, 0, 0}, {0, 0, NAN}, 100, hit));
    EXPECT_FALSE(world.raycast({0, 0, 0}, kZ, -1, hit));
    EXPECT_TRUE(world.raycast({0, 0, 0}, kZ, INFINITY, hit));
}

// A bullet path through a start-inside box, a sphere, a box and a capsule, with a hidden
// collider on layer 2 and a trigger in between.
class CastAllTest : public ::testing::Test {
protected:
    // Runs before each test on a new fixture, so a test may move or remove colliders without
    // affecting the others. Along the ray the entries are at 4.5 for the sphere, 6.5 hidden, 7.5
    // trigger, 9.5 box and 13.7 capsule; the first box contains the start and is not to be
    // reported.
    void SetUp() override {
        inside = add(Shape::box({0, 0, 0}, {1, 1, 1}), 0, false);
        sphere = add(Shape::sphere({0, 0, 5}, 0.5f), 0, false);
        hidden = add(Shape::sphere({0, 0, 7}, 0.5f), eng::kIgnoreRaycastLayer, false);
        trigger = add(Shape::sphere({0, 0, 8}, 0.5f), 0, true);
        box = add(Shape::box({0, 0, 10}, {1, 1, 0.5f}), 0, false);
        capsule = add(Shape::capsule({0, 0, 14}, {0, 0, 16}, 0.3f), 0, false);  // along the ray
    }
    eng::ColliderId add(const Shape& s, int layer, bool isTrigger) {
        ColliderDesc d;
        d.shape = s;
        d.layer = layer;
        d.trigger = isTrigger;
        return world.add(d);
    }
    // Casts from the origin along z and returns the ids in the order raycastAll gave them,
    // checking on the way that distances do not increase. Without a filter argument the default
    // one applies, which leaves out layer 2 but includes triggers.
    std::vector<eng::ColliderId> cast(float length, const eng::QueryFilter& filter = {}) {
        std::vector<eng::RayHit> hits;
        world.raycastAll({0, 0, 0}, kZ, length, hits, filter);
        std::vector<eng::ColliderId> ids;
        for (std::size_t k = 0; k < hits.size(); ++k) {
            if (k > 0) {
                EXPECT_GE(hits[k - 1].distance, hits[k].distance);
            }
            ids.push_back(hits[k].collider);
        }
        return ids;
    }
    PhysicsWorld world;
    eng::ColliderId inside, sphere, hidden, trigger, box, capsule;
};

TEST_F(CastAllTest, FarthestFirstEachOnceWithoutTheStartOrLayerTwo) {
    for (auto search : {PhysicsWorld::Search::Indexed, PhysicsWorld::Search::Scan}) {
        // The mode is switched on a world that is already filled, so neither search may depend on
        // being chosen before the colliders were added.
        world.setSearch(search);
        EXPECT_EQ(cast(100), (std::vector<eng::ColliderId>{capsule, box, trigger, sphere}));
        std::vector<eng::RayHit> hits;
        world.raycastAll({0, 0, 0}, kZ, 100, hits);
        EXPECT_NEAR(hits.back().distance, 4.5f, 1e-5f);  // the last entry is the nearest
        // The capsule's near end: its segment starts at z 14 and the radius is 0.3.
        EXPECT_NEAR(hits.front().distance, 13.7f, 1e-5f);
    }
}

TEST_F(CastAllTest, LengthMaskAndTriggersFilter) {
    // The box is entered at 9.5, so a length of 9.6 just reaches it and 9.4 just does not.
    EXPECT_EQ(cast(9.6f), (std::vector<eng::ColliderId>{box, trigger, sphere}));
    EXPECT_EQ(cast(9.4f), (std::vector<eng::ColliderId>{trigger, sphere}));
    eng::QueryFilter noTriggers;
    noTriggers.hitTriggers = false;
    EXPECT_EQ(cast(100, noTriggers), (std::vector<eng::ColliderId>{capsule, box, sphere}));
    eng::QueryFilter everything;
    // Asking for all layers brings back the hidden sphere, in its place by distance between the
    // trigger and the sphere.
    everything.mask = eng::kAllLayers;
    EXPECT_EQ(cast(100, everything), (std::vector<eng::ColliderId>{capsule, box, trigger, hidden, sphere}));
    eng::QueryFilter skipBox;
    // Ignoring one collider must not end the cast there: the capsule behind the box is still
    // listed.
    skipBox.ignore = box;
    EXPECT_EQ(cast(100, skipBox), (std::vector<eng::ColliderId>{capsule, trigger, sphere}));
}

TEST_F(CastAllTest, DisabledAndRemovedCollidersDisappear) {
    // Disabling keeps the collider's handle and shape, unlike remove: the box returns below under
    // the same id.
    world.setEnabled(box, false);
    world.remove(sphere);
    EXPECT_EQ(cast(100), (std::vector<eng::ColliderId>{capsule, trigger}));
    const eng::ColliderId again = add(Shape::sphere({0, 0, 5}, 0.5f), 0, false);
    EXPECT_FALSE(world.alive(sphere));  // the old handle stays dead though the slot is reused
    // The new sphere takes over the freed index, so an index alone does not tell two colliders
    // apart and handles have to be compared whole.
    EXPECT_EQ(again.index, sphere.index);
    world.setEnabled(box, true);
    EXPECT_EQ(cast(100), (std::vector<eng::ColliderId>{capsule, box, trigger, again}));
}

TEST_F(CastAllTest, ClosestHitAgreesWithTheLastEntry) {
    eng::RayHit hit;
    ASSERT_TRUE(world.raycast({0, 0, 0}, kZ, 100, hit));
    EXPECT_EQ(hit.collider, sphere);
    // The sphere changes from still to moving and then jumps behind the box. Its entry goes from
    // 4.5 to 11.5, so the trigger at 7.5 becomes the nearest and the sphere is listed between the
    // capsule and the box.
    world.setMoving(sphere, true);
    world.setShape(sphere, Shape::sphere({0, 0, 12}, 0.5f));
    ASSERT_TRUE(world.raycast({0, 0, 0}, kZ, 100, hit));
    EXPECT_EQ(hit.collider, trigger);
    EXPECT_EQ(cast(100), (std::vector<eng::ColliderId>{capsule, sphere, box, trigger}));
}

// Rays aimed a millimetre under the surface at cell edges, corners and diagonals of a bumpy
// field never slip through a seam.
TEST(HeightFieldTest, RaysNeverSlipThroughSeams) {
    std::vector<float> h(9 * 9);
    // A fixed, uneven pattern of heights from 0 to 3, so neighbouring cells tilt differently and
    // the rays start above the highest sample.
    for (int k = 0; k < 81; ++k) h[static_cast<std::size_t>(k)] = static_cast<float>((k * 37) % 11) * 0.3f;
    const eng::HeightField field(9, 9, 1.5f, h);
    int misses = 0, tried = 0;
    // Steps of 0.375 are a quarter of a 1.5 m cell: multiples of 4 fall on cell edges, and equal
    // remainders in i and j on a diagonal. Stopping at 31 keeps the target at most 11.625, inside
    // the 12 m grid.
    for (int i = 1; i < 32; ++i) {
        for (int j = 1; j < 32; ++j) {
            const float x = static_cast<float>(i) * 0.375f, z = static_cast<float>(j) * 0.375f;
            float ground;
            ASSERT_TRUE(field.surfaceAt(x, z, ground));
            // Being 1 mm below the surface, the target can be reached only by crossing the surface
            // first.
            const glm::vec3 target(x, ground - 0.001f, z);
            // Starts over the grid: rays that come in from the side under the rim pass beneath it.
            for (glm::vec3 offset :
                 {glm::vec3(0, 10, 0), glm::vec3(-3, 8, -3), glm::vec3(7, 6, 0), glm::vec3(2, 9, -5)}) {
                // The x and z offsets are added to the target and clamped to the grid, but y is
                // the start height itself, not an offset from the ground.
                const glm::vec3 from(std::clamp(x + offset.x, 0.0f, 12.0f), offset.y,
                                     std::clamp(z + offset.z, 0.0f, 12.0f));
                const glm::vec3 aim = target - from;
                eng::ShapeHit hit;
                ++tried;
                // A hit beyond the target means the ray went through the surface there and struck
                // something later, so it counts as a miss. A nearer hit is fine, since another
                // bump may stand in the way.
                if (!field.raycast(from, glm::normalize(aim), 100, hit) || hit.distance > glm::length(aim)) ++misses;
            }
        }
    }
    // Counted over all 3844 rays and checked once, so a leak gives one message with its extent.
    EXPECT_EQ(misses, 0) << "of " << tried;
}

TEST(HeightFieldTest, BadInputGivesAFlatFieldAndSaysWhy) {
    const eng::HeightField shortList(3, 3, 1.0f, {0, 1, 2});
    EXPECT_NE(shortList.error().find("3 x 3 samples got 3 heights"), std::string::npos) << shortList.error();
    // The second of the four heights is sample (1, 0), so the first index is the one that runs
    // fastest through the list.
    const eng::HeightField notFinite(2, 2, 1.0f, {0, NAN, 0, 0});
    EXPECT_NE(notFinite.error().find("sample (1, 0)"), std::string::npos) << notFinite.error();
    // Starts at 1 so that the 0 read below must have been written by surfaceAt. A rejected field
    // still answers, with flat ground.
    float h = 1;
    EXPECT_TRUE(notFinite.surfaceAt(0.5f, 0.5f, h));
    EXPECT_EQ(h, 0.0f);
    const eng::HeightField good(2, 2, 1.0f, {0, 1, 0, 1});
    EXPECT_TRUE(good.error().empty());
}

// The trees must find exactly what a scan of every collider finds, also after the animals have
// walked (refits) and colliders came and went (rebuilds).
TEST(RaycastTest, TreesAgreeWithAFullScan) {
    island::Scene scene = island::makeScene(100, 3);
    island::WorldScene ws;
    island::fillWorld(scene, ws);
    // This walks the animals in the scene only; the next call carries their new positions over to
    // the world.
    for (int step = 0; step < 300; ++step) scene.stepAnimals(0.5f);  // far enough to loosen the tree
    island::moveWorldAnimals(scene.animals, ws);
    // Removals and an addition follow the moves, so the trees have to cope with both kinds of
    // change before the first query.
    ws.world.remove(ws.staticIds[10]);
    ws.world.remove(ws.staticIds[11]);
    ColliderDesc extra;
    // Placed from the animal's position after the walk, 3 m above it.
    extra.shape = Shape::sphere(scene.animals[0].position + glm::vec3(0, 3, 0), 1.0f);
    ws.world.add(extra);

    const auto rays = island::sniperRays(scene, 1500, 2000, 11);
    const auto segments = island::bulletSegments(scene, 1500, 16, 12);
    const auto centres = island::sphereCentres(scene, 1500, 13);
    // Writes the answers of one search mode into a flat list of numbers, so that two modes can be
    // compared entry by entry. A miss is -1, and -2 closes each raycastAll result, so a hit too
    // many or too few shifts what follows instead of blending into the next ray.
    auto runAll = [&](PhysicsWorld::Search search, std::vector<float>& out) {
        ws.world.setSearch(search);
        std::vector<eng::RayHit> hits;
        eng::RayHit hit;
        std::vector<eng::ColliderId> ids;
        for (const auto* set : {&rays, &segments}) {
            for (const auto& r : *set) {
                if (ws.world.raycast(r.origin, r.direction, r.length, hit)) {
                    out.push_back(hit.distance);
                    out.push_back(static_cast<float>(hit.collider.index));
                } else {
                    out.push_back(-1.0f);
                }
                ws.world.raycastAll(r.origin, r.direction, r.length, hits);
                // Index and distance are added into one number, and the list keeps the order of
                // the hits, so a different order shows up too.
                for (const auto& h : hits) out.push_back(static_cast<float>(h.collider.index) + h.distance);
                out.push_back(-2.0f);
            }
        }
        for (glm::vec3 c : centres) {
            out.push_back(ws.world.checkSphere(c, 0.4f) ? 1.0f : 0.0f);
            // Only the number of overlapping colliders is compared here, not which ones they are.
            out.push_back(static_cast<float>(ws.world.overlapSphere(c, 0.4f, ids)));
        }
    };
    std::vector<float> indexed, scanned;
    runAll(PhysicsWorld::Search::Indexed, indexed);
    runAll(PhysicsWorld::Search::Scan, scanned);
    // Must come first: the loop below reads both lists by the same index.
    ASSERT_EQ(indexed.size(), scanned.size());
    std::size_t differ = 0;
    // Compared without tolerance, so both modes must reach the same floats; the trees may decide
    // which colliders are tried but not alter a result.
    for (std::size_t k = 0; k < indexed.size(); ++k) differ += indexed[k] != scanned[k];
    EXPECT_EQ(differ, 0u);
}

// Boxes spaced ever wider apart (each twice as far as the last) make the builder peel one off
// per level until its depth limit; thousands more in one place are then split in halves. A walk
// must still reach every item of such a lopsided tree without running out of stack.
TEST(BvhTest, LopsidedTreeIsWalkedWhole) {
    std::vector<eng::Bounds> boxes;
    // Box k is centred at 2^(k - 100) with a half size a sixteenth of that, so neighbours do not
    // touch. The centres run from 2^-100 to 2^19, all within the range of a normal float.
    for (int k = 0; k < 120; ++k) {
        const glm::vec3 c(std::ldexp(1.0f, k - 100), 0, 0);
        const glm::vec3 r(std::ldexp(1.0f, k - 104));
        boxes.push_back({c - r, c + r});
    }
    // 4000 boxes of no size, all at the origin: their positions give a builder nothing to separate
    // them by.
    boxes.resize(boxes.size() + 4000, eng::Bounds::around(glm::vec3(0.0f), glm::vec3(0.0f)));
    std::vector<std::uint32_t> items(boxes.size());
    // Item numbers equal box indices, which lets the walk below count visits by item.
    for (std::uint32_t k = 0; k < items.size(); ++k) items[k] = k;
    eng::Bvh tree;
    tree.build(items, boxes);

    const auto& nodes = tree.nodes();
    // Depths are filled in one forward pass, which works because a parent is stored before its
    // children. The two children are neighbours at first and first + 1, and a node with a count
    // above 0 is a leaf.
    std::vector<int> depth(nodes.size(), 0);
    int deepest = 0;
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        if (nodes[k].count > 0) continue;
        depth[nodes[k].first] = depth[nodes[k].first + 1] = depth[k] + 1;
        deepest = std::max(deepest, depth[k] + 1);
    }
    ASSERT_GT(deepest, 50) << "the fixture must reach past the builder's depth limit";

    // The boxes are far too small for the ray walks' slab test, so the overlap walk checks it.
    std::vector<int> seen(boxes.size(), 0);
    // Infinite bounds overlap each box, so no branch may be skipped. Returning false lets the walk
    // go on to the next item.
    tree.overlap(eng::Bounds{glm::vec3(-INFINITY), glm::vec3(INFINITY)}, [&](std::uint32_t item) {
        ++seen[item];
        return false;
    });
    // Exactly one visit each: 0 would be an item lost on the way down, 2 one reached twice.
    EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](int n) { return n == 1; }));
}

}  // namespace
