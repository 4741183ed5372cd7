/*
 * Checks the geometry of transforms: how parent and child placements combine, what reparenting
 * keeps, how an object is aimed, and how angles convert to rotations and back. Most cases set a
 * few simple values and compare positions or direction vectors within a small tolerance. The edge
 * cases are a parent cycle, aiming along the up axis, pitch near 90 degrees and a zero quaternion.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/Engine.h"

namespace {
// Compares each component separately, so eps bounds the error per axis and not the distance.
void expectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-4f) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, eps))) << a.x << "," << a.y << "," << a.z << " vs " << b.x << ","
                                                        << b.y << "," << b.z;
}
}  // namespace

TEST(Transform, WorldPlacementComposesThroughParents) {
    eng::Engine engine;
    auto& parent = engine.createObject("parent");
    auto& child = engine.createObject("child", &parent);
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setEulerAngles({0, 90, 0});
    parent.transform().setLocalScale({2, 2, 2});
    // The parent scales (0, 0, 1) to (0, 0, 2), its yaw turns that to (2, 0, 0), and its position
    // brings it to (12, 0, 0).
    child.transform().setLocalPosition({0, 0, 1});
    // Yaw 90: local forward (+z) points along world +x.
    expectNear(child.transform().position(), {12, 0, 0});
    expectNear(child.transform().forward(), {1, 0, 0});
    expectNear(parent.transform().right(), {0, 0, -1});
    expectNear(child.transform().lossyScale(), {2, 2, 2});
    expectNear(parent.transform().inverseTransformPoint({12, 0, 0}), {0, 0, 1});
}

TEST(Transform, ReparentingKeepsWorldPlacementAndRefusesCycles) {
    eng::Engine engine;
    auto& a = engine.createObject("a");
    auto& b = engine.createObject("b");
    a.transform().setPosition({1, 2, 3});
    a.transform().setEulerAngles({0, 45, 0});
    b.transform().setPosition({-5, 0, 0});
    b.transform().setEulerAngles({10, 20, 30});
    // Both are copied before setParent, which has to rewrite the local values to keep the world
    // ones.
    const glm::vec3 before = a.transform().position();
    const glm::vec3 fwd = a.transform().forward();
    a.transform().setParent(&b.transform());
    expectNear(a.transform().position(), before);
    expectNear(a.transform().forward(), fwd);
    b.transform().setParent(&a.transform());  // would make a cycle
    EXPECT_EQ(b.transform().parent(), nullptr);
    EXPECT_TRUE(engine.log().contains("the parent stays"));
    EXPECT_EQ(b.transform().find("a"), &a.transform());
}

TEST(Transform, LookAtPointsForwardAndKeepsUp) {
    eng::Engine engine;
    auto& eye = engine.createObject("eye");
    eye.transform().setPosition({0, 1, 0});
    eye.transform().lookAt({3, 1, 4});
    // From (0, 1, 0) to (3, 1, 4) is (3, 0, 4), of length 5, so forward is (0.6, 0, 0.8).
    expectNear(eye.transform().forward(), glm::normalize(glm::vec3(3, 0, 4)));
    expectNear(eye.transform().up(), {0, 1, 0});
    // The direction is parallel to the up axis here, so their cross product is zero and cannot
    // supply a right vector.
    eye.transform().lookAt({0, 10, 0});  // straight up: still a valid rotation
    expectNear(eye.transform().forward(), {0, 1, 0});
    const glm::vec3 angles = eng::toEulerDegrees(eng::eulerDegrees({30, 60, 10}));
    expectNear(angles, {30, 60, 10}, 1e-3f);
}

TEST(Transform, EulerAnglesRoundTripUpToStraightUpAndDown) {
    // Near 90 degrees of pitch, yaw and roll turn about almost the same axis, so different angles
    // can mean one rotation. The test therefore compares rotations, not angles.
    for (float pitch : {0.0f, 45.0f, 88.0f, 89.2f, 89.5f, 89.9f, 90.0f, -89.5f, -90.0f}) {
        const glm::quat q = eng::eulerDegrees({pitch, 20.0f, 30.0f});
        const glm::quat back = eng::eulerDegrees(eng::toEulerDegrees(q));
        // The angle between two rotations is 2 * acos(|dot|). abs is needed because q and -q are
        // the same rotation; min because rounding can lift the dot product just above 1, where
        // acos gives NaN.
        const float errorDegrees = glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(q, back)))));
        EXPECT_LT(errorDegrees, 0.05f) << "pitch " << pitch;
    }
    eng::Engine engine;
    auto& o = engine.createObject("o");
    // A zero quaternion has no length to normalise by. The object must end up facing +z, as if
    // unrotated.
    o.transform().setLocalRotation(glm::quat(0, 0, 0, 0));
    expectNear(o.transform().forward(), {0, 0, 1});
}
