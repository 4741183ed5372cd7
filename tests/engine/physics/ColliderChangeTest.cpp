// Code that changes a collider's size or trigger flag is seen by the very next query, within
// the same pass and without a physics step in between.
#include <functional>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace {

// Both callbacks of a case must agree on the collider's class: `change` gets a plain Collider& and
// casts it down with no check, so it has to name the type that `make` added.
struct Case {
    const char* what;
    std::function<eng::Collider&(eng::GameObject&)> make;  // a collider the ray along z just misses
    std::function<void(eng::Collider&)> change;            // makes the ray hit it
};

}  // namespace

// The ray runs 1 m above the target's centre, so each shape must end below y = 1 before the change
// and reach it after. The sphere's top goes from 0.5 to 1.5, or its centre moves up onto the ray;
// the box's top goes from 1 / 2 = 0.5 to 3 / 2 = 1.5, and the capsule's does the same.
TEST(ColliderChanges, SizesCentresAndTriggerFlagsAreSeenByTheNextQuery) {
    const Case cases[] = {
        {"sphere radius",
         [](eng::GameObject& o) -> eng::Collider& {
             auto& c = o.addComponent<eng::SphereCollider>();
             c.radius = 0.5f;
             return c;
         },
         [](eng::Collider& c) { static_cast<eng::SphereCollider&>(c).radius = 1.5f; }},
        {"sphere centre",
         [](eng::GameObject& o) -> eng::Collider& {
             auto& c = o.addComponent<eng::SphereCollider>();
             c.radius = 0.5f;
             return c;
         },
         [](eng::Collider& c) {
             static_cast<eng::SphereCollider&>(c).center = {0, 1, 0};
         }},
        {"box size",
         [](eng::GameObject& o) -> eng::Collider& {
             auto& c = o.addComponent<eng::BoxCollider>();
             c.size = {1, 1, 1};
             return c;
         },
         [](eng::Collider& c) {
             static_cast<eng::BoxCollider&>(c).size = {1, 3, 1};
         }},
        {"capsule height",
         [](eng::GameObject& o) -> eng::Collider& {
             auto& c = o.addComponent<eng::CapsuleCollider>();
             c.radius = 0.2f;
             c.height = 1.0f;
             return c;
         },
         [](eng::Collider& c) { static_cast<eng::CapsuleCollider&>(c).height = 3.0f; }},
        {"capsule direction",
         [](eng::GameObject& o) -> eng::Collider& {
             auto& c = o.addComponent<eng::CapsuleCollider>();
             c.radius = 0.2f;
             c.height = 3.0f;
             // Lying along x, the capsule is only its radius high, 0.2 m, however long it is.
             // Turned to direction 1 it stands upright and reaches 3 / 2 = 1.5 m.
             c.direction = 0;
             return c;
         },
         [](eng::Collider& c) { static_cast<eng::CapsuleCollider&>(c).direction = 1; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh engine for each case leaves no earlier target for the ray to hit.
        eng::Engine engine;
        auto& o = engine.createObject("target");
        o.transform().setPosition({0, 0, 10});
        eng::Collider& collider = c.make(o);
        auto& physics = engine.service<eng::Physics>();
        engine.runFrames(1, 0.02);
        const glm::vec3 from(0, 1.0f, 0), along(0, 0, 1);
        // Without this miss first, the hit below would not show that the change caused it.
        EXPECT_FALSE(physics.raycast(from, along));
        c.change(collider);
        EXPECT_TRUE(physics.raycast(from, along));

        // A collider turned into a trigger drops out of queries that do not see triggers.
        physics.setQueriesHitTriggers(false);
        collider.isTrigger = true;
        EXPECT_FALSE(physics.raycast(from, along));
        // Switching back shows that the flag alone hid the collider, and that the change is seen
        // in both directions.
        collider.isTrigger = false;
        EXPECT_TRUE(physics.raycast(from, along));
    }
}
