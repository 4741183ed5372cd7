/*
 * Exercises node placement: composing through parents, changing parents, aiming, and turning Euler
 * angles into quaternions and back. The second half guards what other code relies on when it reads
 * placements, namely that non-finite numbers never get in and that each changed node is listed
 * once. Expected positions are worked out by hand and compared within a tolerance, while values
 * that must stay untouched are compared exactly. The change list is an engine service that starts
 * to collect only after it has been requested.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/Engine.h"

namespace {
// Compares each component separately, so the allowed error is per axis and not a distance.
void expectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-4f) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, eps)))
        << a.x << "," << a.y << "," << a.z << " vs " << b.x << "," << b.y << "," << b.z;
}
}  // namespace

TEST(Transform, WorldPlacementComposesThroughParents) {
    eng::Engine engine;
    auto& parent = engine.createObject("parent");
    auto& child = engine.createObject("child", &parent);
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setEulerAngles({0, 90, 0});
    parent.transform().setLocalScale({2, 2, 2});
    // Scale comes first, then rotation, then the offset: (0,0,1) doubles to (0,0,2), yaw 90 turns
    // it to (2,0,0), and adding (10,0,0) gives (12,0,0).
    child.transform().setLocalPosition({0, 0, 1});
    // Yaw 90: local forward (+z) points along world +x.
    expectNear(child.transform().position(), {12, 0, 0});
    expectNear(child.transform().forward(), {1, 0, 0});
    expectNear(parent.transform().right(), {0, 0, -1});
    expectNear(child.transform().lossyScale(), {2, 2, 2});
    // The same steps undone in reverse: 12 - 10 leaves (2,0,0), turning back gives (0,0,2), and
    // halving gives (0,0,1).
    expectNear(parent.transform().inverseTransformPoint({12, 0, 0}), {0, 0, 1});
}

TEST(Transform, ReparentingKeepsWorldPlacementAndRefusesCycles) {
    eng::Engine engine;
    auto& a = engine.createObject("a");
    auto& b = engine.createObject("b");
    a.transform().setPosition({1, 2, 3});
    a.transform().setEulerAngles({0, 45, 0});
    b.transform().setPosition({-5, 0, 0});
    // A parent turned on all three axes makes sure the local values must be recomputed; with an
    // unrotated parent a wrong rotation would go unnoticed.
    b.transform().setEulerAngles({10, 20, 30});
    const glm::vec3 before = a.transform().position();
    const glm::vec3 fwd = a.transform().forward();
    a.transform().setParent(&b.transform());
    expectNear(a.transform().position(), before);
    expectNear(a.transform().forward(), fwd);
    b.transform().setParent(&a.transform());  // would make a cycle
    // b stays a root, because a is already its child and a loop would leave neither with a top.
    EXPECT_EQ(b.transform().parent(), nullptr);
    EXPECT_TRUE(engine.log().contains("the parent stays"));
    EXPECT_EQ(b.transform().find("a"), &a.transform());
}

TEST(Transform, LookAtPointsForwardAndKeepsUp) {
    eng::Engine engine;
    auto& eye = engine.createObject("eye");
    eye.transform().setPosition({0, 1, 0});
    eye.transform().lookAt({3, 1, 4});
    // The direction is target minus eye: (3,1,4) - (0,1,0) = (3,0,4), of length 5, so forward is
    // (0.6, 0, 0.8).
    expectNear(eye.transform().forward(), glm::normalize(glm::vec3(3, 0, 4)));
    expectNear(eye.transform().up(), {0, 1, 0});
    // The view direction is parallel to world up here, so their cross product is zero and cannot
    // supply a right axis.
    eye.transform().lookAt({0, 10, 0});  // straight up: still a valid rotation
    expectNear(eye.transform().forward(), {0, 1, 0});
    const glm::vec3 angles = eng::toEulerDegrees(eng::eulerDegrees({30, 60, 10}));
    expectNear(angles, {30, 60, 10}, 1e-3f);
}

// Near 90 degrees of pitch, yaw and roll turn about the same axis and many angle triples describe
// one rotation. The test therefore compares the rotations and not the angles.
TEST(Transform, EulerAnglesRoundTripUpToStraightUpAndDown) {
    for (float pitch : {0.0f, 45.0f, 88.0f, 89.2f, 89.5f, 89.9f, 90.0f, -89.5f, -90.0f}) {
        const glm::quat q = eng::eulerDegrees({pitch, 20.0f, 30.0f});
        const glm::quat back = eng::eulerDegrees(eng::toEulerDegrees(q));
        // The angle between two unit quaternions is 2 * acos(|dot|). The absolute value is needed
        // because q and -q are the same rotation, and min keeps rounding above 1 from making acos
        // return NaN.
        const float errorDegrees = glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(q, back)))));
        EXPECT_LT(errorDegrees, 0.05f) << "pitch " << pitch;
    }
    eng::Engine engine;
    auto& o = engine.createObject("o");
    // An all-zero quaternion has no length to normalise by; the node must still face +z as if
    // unrotated.
    o.transform().setLocalRotation(glm::quat(0, 0, 0, 0));
    expectNear(o.transform().forward(), {0, 0, 1});
}

// A bad number handed to a node (a NaN from a division by zero, an infinite push) must not
// reach its children or anything that reads world placements: the node keeps what it had.
namespace {
constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct NonFiniteCase {
    const char* label;
    void (*apply)(eng::Transform&);
};
}  // namespace

TEST(Transform, NumbersThatAreNotFiniteAreRefusedWithOneLinePerNode) {
    // One entry per setter that takes numbers, mixing NaN with infinity, since a check such as x
    // != x would catch only the first.
    const NonFiniteCase cases[] = {
        {"local position",
         [](eng::Transform& t) {
             t.setLocalPosition({kNan, 0, 0});
         }},
        {"world position",
         [](eng::Transform& t) {
             t.setPosition({0, kInf, 0});
         }},
        {"local rotation", [](eng::Transform& t) { t.setLocalRotation(glm::quat(kNan, 0, 0, 0)); }},
        {"infinite rotation", [](eng::Transform& t) { t.setRotation(glm::quat(1, kInf, 0, 0)); }},
        {"euler angles",
         [](eng::Transform& t) {
             t.setEulerAngles({0, kNan, 0});
         }},
        {"scale",
         [](eng::Transform& t) {
             t.setLocalScale({1, kInf, 1});
         }},
        {"translate",
         [](eng::Transform& t) {
             t.translate({kNan, 0, 0});
         }},
        {"look at",
         [](eng::Transform& t) {
             t.lookAt({kNan, 0, 0});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        eng::Engine engine;
        auto& node = engine.createObject("crate");
        auto& child = engine.createObject("lid", &node);
        node.transform().setPosition({1, 2, 3});
        node.transform().setEulerAngles({0, 90, 0});
        node.transform().setLocalScale({2, 2, 2});
        child.transform().setLocalPosition({0, 0, 1});
        const glm::vec3 childBefore = child.transform().position();
        // The counter is shared by all transforms, so it also shows that the child was not marked
        // as moved.
        const std::uint64_t changes = eng::Transform::changeCount();

        c.apply(node.transform());
        c.apply(node.transform());  // a second refusal says nothing more

        // Exact comparison is intended: a refused call must leave the stored numbers alone, not
        // write back nearly equal ones.
        EXPECT_EQ(node.transform().position(), glm::vec3(1, 2, 3));
        expectNear(node.transform().forward(), {1, 0, 0});
        EXPECT_EQ(node.transform().localScale(), glm::vec3(2, 2, 2));
        EXPECT_EQ(child.transform().position(), childBefore);
        EXPECT_EQ(eng::Transform::changeCount(), changes) << "nothing moved";
        EXPECT_EQ(engine.log().count("Transform of 'crate': refused a"), 1u);
        EXPECT_EQ(engine.log().count("not a finite number"), 1u);

        node.transform().setPosition({4, 5, 6});  // good numbers still move it
        EXPECT_EQ(node.transform().position(), glm::vec3(4, 5, 6));
    }
}

// The engine's list of changed nodes: each change kind notes the node once, in order, until the
// list is cleared; a removed node reads empty; without the list nothing is noted.
TEST(Transform, NodesNoteEachKindOfChangeOnceUntilTaken) {
    eng::Engine engine;
    auto& a = engine.createObject("a");
    auto& b = engine.createObject("b", &a);
    auto& c = engine.createObject("c");
    a.transform().setPosition({1, 0, 0});  // before there is a list: not noted
    EXPECT_FALSE(a.transform().changeNoted());
    // Requesting the service is what starts the noting, so the earlier move of a is absent from
    // the list.
    auto& changes = engine.service<eng::NodeChanges>();
    EXPECT_TRUE(changes.empty());

    // Reads the names and empties the list in one go, so each case starts clean. An entry for a
    // removed node is null and must be tested before use.
    const auto noted = [&] {
        std::vector<std::string> names;
        for (const auto& n : changes.nodes()) names.push_back(n ? n->gameObject().name() : "(removed)");
        changes.clear();
        return names;
    };
    using Names = std::vector<std::string>;
    // The cases share three nodes and run in order: c is put under b before it leaves again, and
    // the case that destroys c has to stay last.
    const struct {
        const char* what;
        std::function<void()> change;
        Names expected;
    } cases[] = {
        {"position, twice",
         [&] {
             b.transform().setLocalPosition({0, 1, 0}), b.transform().translate({1, 0, 0});
         },
         {"b"}},
        {"rotation",
         [&] {
             c.transform().rotate({0, 30, 0});
         },
         {"c"}},
        {"scale",
         [&] {
             a.transform().setLocalScale({2, 2, 2});
         },
         {"a"}},
        {"layer", [&] { c.setLayer(5); }, {"c"}},
        {"a layer out of range changes nothing", [&] { c.setLayer(40); }, {}},
        {"new parent (the world placement is kept: the same node)",
         [&] { c.transform().setParent(&b.transform()); },
         {"c"}},
        {"leaving the parent", [&] { c.transform().setParent(nullptr, false); }, {"c"}},
        {"two nodes, in the order they changed",
         [&] {
             c.transform().setPosition({0, 0, 5});
             a.transform().setPosition({0, 0, 1});
             // The second move of c adds no entry, so c keeps the place of its first change, ahead
             // of a.
             c.transform().setPosition({0, 0, 6});
         },
         {"c", "a"}},
        {"a refused number notes nothing",
         [&] {
             a.transform().setLocalPosition({std::numeric_limits<float>::quiet_NaN(), 0, 0});
         },
         {}},
        {"a node removed after its change reads empty",
         [&] {
             c.transform().setPosition({0, 0, 7});
             engine.destroyImmediate(c);
         },
         {"(removed)"}},
    };
    for (const auto& k : cases) {
        k.change();
        EXPECT_EQ(noted(), k.expected) << k.what;
        // Only a and b are asked, because c no longer exists after the last case.
        EXPECT_FALSE(a.transform().changeNoted() || b.transform().changeNoted()) << k.what << ": cleared";
    }
    b.transform().setLocalPosition({3, 3, 3});
    EXPECT_TRUE(b.transform().changeNoted());
    EXPECT_FALSE(a.transform().changeNoted()) << "the parent of a changed node is not noted itself";
}
