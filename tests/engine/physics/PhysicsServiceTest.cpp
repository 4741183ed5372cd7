// The Physics service: queries over colliders on scene objects.
#include <cmath>

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsKinds.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/Terrain.h"
#include "engine/physics/TerrainCollider.h"

namespace {

// Queries the Physics service of a live engine and compares the hits with distances worked out by
// hand. Tests built on Range share one layout of a body box, a head sphere, a brain sphere within
// the head, and ground at height 0; the rest create an engine of their own. Objects are changed
// through their transform, layer, activity or collider fields, and the next query has to reflect
// the change.
const glm::vec3 kZ(0, 0, 1);

// An animal's body box with a head and a tail, standing 20 m down range.
struct Range {
    // Declared first because the references below are initialised from it, in order of
    // declaration.
    eng::Engine engine;
    eng::Physics& physics = engine.service<eng::Physics>();
    eng::GameObject& animal = engine.createObject("deer");
    eng::GameObject& head = engine.createObject("Head", &animal);
    eng::GameObject& brain = engine.createObject("brain", &head);

    // The body is 1.8 m long around z = 20, so it spans z 19.1 to 20.9 and y 0.6 to 1.4. The
    // head's place is relative to the body, which puts its centre at (0, 1.4, 21.1). The brain
    // gets no offset and shares that centre.
    Range() {
        animal.transform().setPosition({0, 1, 20});
        animal.setTag("Body");
        animal.addComponent<eng::BoxCollider>().size = {0.7f, 0.8f, 1.8f};
        head.transform().setLocalPosition({0, 0.4f, 1.1f});
        head.setTag("Head");
        head.addComponent<eng::SphereCollider>().radius = 0.22f;
        brain.addComponent<eng::SphereCollider>().radius = 0.07f;
        brain.setTag("Brain");
        engine.createObject("ground").addComponent<eng::TerrainCollider>();
    }
};

TEST(PhysicsServiceTest, CastAllEndsWithTheZoneAimedAt) {
    Range r;
    const glm::vec3 from(0, 1.45f, 0);  // over the body, through the head and the brain in it
    const auto hits = r.physics.raycastAll(from, kZ, 2000);
    // The ray at y 1.45 clears the body's top at 1.4 and runs parallel to the ground, so just two
    // hits remain. They come farthest first: the head is entered before the brain and is therefore
    // the last entry.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits.back().gameObject()->tag(), "Head");
    // The ray passes 0.05 m above the shared centre, so it enters a sphere sqrt(r² - 0.05²) before
    // z 21.1: about 20.886 for the head and 21.051 for the brain.
    EXPECT_NEAR(hits.back().distance, 21.1f - std::sqrt(0.22f * 0.22f - 0.05f * 0.05f), 1e-4f);
    EXPECT_EQ(hits.front().gameObject()->tag(), "Brain");
    EXPECT_NEAR(hits.front().distance, 21.1f - std::sqrt(0.07f * 0.07f - 0.05f * 0.05f), 1e-4f);
    // From inside the head the head is ignored and the brain is what the ray meets.
    eng::RaycastHit hit;
    // The start is about 0.11 m from the shared centre: inside the head's 0.22 m radius but
    // outside the brain's 0.07 m.
    ASSERT_TRUE(r.physics.raycast({0, 1.45f, 21.0f}, kZ, hit, 1));
    EXPECT_EQ(hit.gameObject()->name(), "brain");
}

TEST(PhysicsServiceTest, QueriesFollowMovesLayersAndScale) {
    Range r;
    const glm::vec3 from(0, 0.8f, 0);  // through the body only
    eng::RaycastHit hit;
    ASSERT_TRUE(r.physics.raycast(from, kZ, hit));
    // Front face of the body: 20 - 0.9.
    EXPECT_NEAR(hit.distance, 19.1f, 1e-4f);
    EXPECT_EQ(hit.transform(), &r.animal.transform());
    r.animal.transform().setPosition({0, 1, 30});
    r.engine.tick(0.02);  // the next frame sees the move without being told
    ASSERT_TRUE(r.physics.raycast(from, kZ, hit));
    EXPECT_NEAR(hit.distance, 29.1f, 1e-4f);
    // Doubling z makes the half depth 1.8 m, so the face moves from 29.1 to 30 - 1.8 = 28.2.
    r.animal.transform().setLocalScale({1, 1, 2});  // a query right after a move sees it too
    ASSERT_TRUE(r.physics.raycast(from, kZ, hit));
    EXPECT_NEAR(hit.distance, 28.2f, 1e-4f);
    r.animal.transform().setLocalScale({1, 1, 1});
    r.animal.transform().setRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    ASSERT_TRUE(r.physics.raycast(from, kZ, hit));
    EXPECT_NEAR(hit.distance, 30.0f - 0.35f, 1e-4f) << "turned a quarter: now 0.7 m deep along the ray";
    // The default mask leaves this layer out, so the body is found again only when the query asks
    // for all layers. The ray at y 0.8 passes below the head, whose layer is unchanged.
    r.animal.setLayer(eng::kIgnoreRaycastLayer);
    EXPECT_FALSE(r.physics.raycast(from, kZ, 100));
    EXPECT_TRUE(r.physics.raycast(from, kZ, 100, eng::kAllLayers));
}

TEST(PhysicsServiceTest, SphereChecksAndGround) {
    Range r;
    // The sphere reaches down to y -0.1 and so touches the ground at 0; raised to y 0.5 it stops
    // 0.1 m above it.
    EXPECT_TRUE(r.physics.checkSphere({0, 0.3f, 5}, 0.4f)) << "the ground under the feet";
    EXPECT_FALSE(r.physics.checkSphere({0, 0.5f, 5}, 0.4f));
    // The body ends at z 20.9, 0.1 m from this centre and within the 0.12 m radius. The head and
    // brain centres are also 0.1 m away.
    const auto near = r.physics.overlapSphere({0, 1.4f, 21.0f}, 0.12f);
    EXPECT_EQ(near.size(), 3u) << "body, head and brain";
    // Starts at a value the ground does not have, so a call that returned true without writing the
    // height would fail.
    float h = -1;
    ASSERT_TRUE(r.physics.groundHeight(3, 4, h));
    EXPECT_EQ(h, 0.0f);
}

TEST(PhysicsServiceTest, BadQueriesAreReportedOnceAndFindNothing) {
    Range r;
    // The same three faults are repeated to show that each message is logged once, not once per
    // call. A zero direction and a negative length are counted separately though both come from
    // raycast.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(r.physics.raycast({0, 1, 0}, {0, 0, 0}));
        EXPECT_TRUE(r.physics.raycastAll({0, 1, 0}, {0, NAN, 1}).empty());
        EXPECT_FALSE(r.physics.raycast({0, 1, 0}, kZ, -5));
    }
    EXPECT_EQ(r.engine.log().count("Physics.raycast: direction (0.000000, 0.000000, 0.000000) is zero"), 1u);
    EXPECT_EQ(r.engine.log().count("Physics.raycastAll: direction"), 1u);
    EXPECT_EQ(r.engine.log().count("Physics.raycast: length -5"), 1u);
}

TEST(PhysicsServiceTest, CollidersComeAndGoWithTheirObjects) {
    Range r;
    eng::RaycastHit hit;
    // The brain is a child of the head, so switching the head off takes both colliders out of the
    // queries; the body lies below this ray.
    r.head.setActive(false);
    EXPECT_FALSE(r.physics.raycast({0, 1.45f, 0}, kZ, hit, 2000)) << "head and brain are gone with the head";
    r.head.setActive(true);
    EXPECT_TRUE(r.physics.raycast({0, 1.45f, 0}, kZ, hit, 2000));
    r.engine.destroy(r.animal);
    // The check comes after a tick, so this test asks nothing of a query made between destroy and
    // the next frame.
    r.engine.tick(0.02);
    EXPECT_FALSE(r.physics.raycast({0, 0.8f, 0}, kZ, hit, 2000));
    EXPECT_EQ(r.physics.colliderCount(), 1u) << "only the ground is left";
}

TEST(PhysicsServiceTest, CollidersMadeByNameFromContent) {
    // The kinds must be registered before a component can be created by its name.
    eng::registerPhysicsKinds();
    eng::Engine engine;
    auto& registry = eng::ComponentRegistry::global();
    auto& bite = engine.createObject("bite");
    engine.beginBatch();  // as the scene loader does: fields first, then the collider joins
    eng::Component* c = bite.addComponent("CapsuleCollider");
    ASSERT_NE(c, nullptr);
    // setField answers with an empty string on success and with an error text otherwise.
    EXPECT_EQ(registry.setField(*c, "isTrigger", true), "");
    EXPECT_EQ(registry.setField(*c, "direction", 2), "");
    EXPECT_EQ(registry.setField(*c, "height", 3.0f), "");
    engine.endBatch();
    auto& physics = engine.service<eng::Physics>();
    eng::RaycastHit hit;
    ASSERT_TRUE(physics.raycast({0, 0, -10}, kZ, hit));
    // Height 3 includes the caps, so the near end is at z -1.5 and the distance from -10 is 8.5.
    EXPECT_NEAR(hit.distance, 8.5f, 1e-4f) << "3 m long along z";
    // The capsule is the one collider here and it is a trigger, so the same ray now finds nothing.
    physics.setQueriesHitTriggers(false);
    EXPECT_FALSE(physics.raycast({0, 0, -10}, kZ));
}

TEST(PhysicsServiceTest, TheGroundsDrawingDistancesComeFromContent) {
    eng::registerPhysicsKinds();
    eng::Engine engine;
    auto* terrain = engine.createObject("Ground").addComponent("Terrain");
    ASSERT_NE(terrain, nullptr);
    // A whole number is accepted for a float field; the text given to the next field is refused
    // and leaves its value at 1000.
    EXPECT_EQ(eng::ComponentRegistry::global().setField(*terrain, "treeDistance", 300), "");
    EXPECT_NE(eng::ComponentRegistry::global().setField(*terrain, "basemapDistance", "far"), "");
    ASSERT_EQ(engine.findObjectOfType<eng::Terrain>(), terrain);
    EXPECT_FLOAT_EQ(engine.findObjectOfType<eng::Terrain>()->treeDistance, 300.0f);
    EXPECT_FLOAT_EQ(engine.findObjectOfType<eng::Terrain>()->detailObjectDistance, 80.0f);
    EXPECT_FLOAT_EQ(engine.findObjectOfType<eng::Terrain>()->basemapDistance, 1000.0f);
}

// A collider at the end of a long chain of nodes stands where its node stands, however deep.
TEST(PhysicsServiceTest, CollidersDeepInAHierarchyStandWhereTheirNodeIs) {
    eng::Engine engine;
    eng::GameObject* node = &engine.createObject("link0");
    node->transform().setPosition({1, 0, 0});
    // link0 stands at x 1 and each of the 39 further links adds 1 m, so the last is at x 40.
    for (int k = 1; k < 40; ++k) {
        node = &engine.createObject("link" + std::to_string(k), node);
        node->transform().setLocalPosition({1, 0, 0});
    }
    auto& ball = node->addComponent<eng::SphereCollider>();
    ball.radius = 0.25f;
    // The pose is read straight from the collider before any query has run, then checked again
    // through the service.
    EXPECT_NEAR(ball.worldShape().centre.x, 40.0f, 1e-4f);
    eng::RaycastHit hit;
    ASSERT_TRUE(engine.service<eng::Physics>().raycast({40, 5, 0}, {0, -1, 0}, hit, 10));
    EXPECT_EQ(hit.collider, &ball);
    EXPECT_NEAR(hit.point.y, 0.25f, 1e-4f);
}

// A collider whose node and parents stood still keeps its pose without working it out again;
// a move of a parent, a new parent standing elsewhere and a change of size are all seen.
TEST(PhysicsServiceTest, ACollidersPoseFollowsEveryNodeAboveIt) {
    eng::Engine engine;
    auto& physics = engine.service<eng::Physics>();
    auto& herd = engine.createObject("herd");
    auto& other = engine.createObject("other");
    other.transform().setPosition({0, 0, 10});
    auto& deer = engine.createObject("deer", &herd);
    deer.transform().setLocalPosition({0, 0, 20});
    auto& box = deer.addComponent<eng::BoxCollider>();
    box.size = {1, 1, 1};
    // A miss gives -1, which fails the comparison instead of passing on an unset distance.
    const auto distance = [&] {
        eng::RaycastHit hit;
        return physics.raycast({0, 0, 0}, kZ, hit, 100) ? hit.distance : -1.0f;
    };
    EXPECT_NEAR(distance(), 19.5f, 1e-4f);
    engine.createObject("bird").transform().setPosition({5, 5, 5});  // something else moves
    engine.tick(0.02);
    EXPECT_NEAR(distance(), 19.5f, 1e-4f);
    herd.transform().setPosition({0, 0, 5});
    EXPECT_NEAR(distance(), 24.5f, 1e-4f);
    // With false the local place (0, 0, 20) is kept, so the box goes to z 30 under the new parent
    // and its face to 29.5.
    deer.transform().setParent(&other.transform(), false);  // the same local place, another parent
    EXPECT_NEAR(distance(), 29.5f, 1e-4f);
    // Only the size changes here, no transform: half the depth is now 1.5, giving 30 - 1.5 = 28.5.
    box.size = {1, 1, 3};
    EXPECT_NEAR(distance(), 28.5f, 1e-4f);
    herd.transform().setPosition({0, 0, 50});  // the old parent no longer carries it
    EXPECT_NEAR(distance(), 28.5f, 1e-4f);
}

}  // namespace
