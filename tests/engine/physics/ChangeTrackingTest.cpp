// The service takes again only the colliders under scene nodes that changed. Whatever code
// changes, at any moment of the frame, the world it queries must read as a fresh look at
// every collider would: each case below changes one thing and then compares the world with
// the colliders' own placement, layer, trigger flag and body, through a query (no step) and
// again after a frame.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsKinds.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"

namespace {

// Adds and removes colliders from inside the physics step (its trigger callbacks) and from
// FixedUpdate, as game code does when a bullet strikes.
class StepChanger : public eng::Component {
public:
    std::function<void()> onFixed;
    std::function<void()> onEnter;
    void FixedUpdate() override {
        if (onFixed) std::exchange(onFixed, nullptr)();
    }
    void OnTriggerEnter(eng::Collider& /*other*/) override {
        if (onEnter) std::exchange(onEnter, nullptr)();
    }
};

// A herd of two animals (body, head, a deep tail chain), a crate with a body, a trigger zone
// and the ground.
struct Herd {
    bool registered = (eng::registerPhysicsKinds(), true);  // before the colliders, which take their kind
    eng::Engine engine;
    eng::Physics& physics = engine.service<eng::Physics>();
    eng::GameObject& deer = engine.createObject("deer");
    eng::GameObject& head = engine.createObject("head", &deer);
    eng::GameObject& boar = engine.createObject("boar");
    eng::GameObject& crate = engine.createObject("crate");
    eng::GameObject& zone = engine.createObject("zone");
    eng::GameObject* tailTip = nullptr;

    Herd() {
        engine.time().setFixedDeltaTime(0.02f);
        deer.transform().setPosition({0, 1, 20});
        deer.addComponent<eng::BoxCollider>().size = {0.7f, 0.8f, 1.8f};
        head.transform().setLocalPosition({0, 0.4f, 1.1f});
        head.addComponent<eng::SphereCollider>().radius = 0.22f;
        // A chain deeper than the service's remembered node chains.
        eng::GameObject* link = &deer;
        for (int i = 0; i < 6; ++i) {
            link = &engine.createObject("tail" + std::to_string(i), link);
            link->transform().setLocalPosition({0, 0, -0.2f});
            link->transform().setLocalRotation(glm::angleAxis(0.1f, glm::vec3(1, 0, 0)));
        }
        auto& tip = link->addComponent<eng::CapsuleCollider>();
        tip.radius = 0.05f;
        tip.height = 0.3f;
        tailTip = link;
        boar.transform().setPosition({5, 0.5f, 15});
        boar.addComponent<eng::SphereCollider>().radius = 0.5f;
        crate.transform().setPosition({-5, 0.5f, 10});
        crate.addComponent<eng::BoxCollider>();
        crate.addComponent<eng::Rigidbody>().useGravity = false;
        zone.transform().setPosition({0, 0.5f, 5});
        zone.addComponent<eng::BoxCollider>().isTrigger = true;
        zone.addComponent<StepChanger>();
        engine.createObject("ground").addComponent<eng::TerrainCollider>();
        engine.tick(0.02);
    }
};

bool sameShape(const eng::Shape& a, const eng::Shape& b) {
    return a.type == b.type && a.radius == b.radius && a.centre == b.centre && a.halfExtents == b.halfExtents &&
           a.halfAxis == b.halfAxis && a.axes == b.axes && a.field == b.field;
}

// Compares the service's world with what every active collider says of itself now.
void expectCurrent(Herd& h, const std::string& when) {
    SCOPED_TRACE(when);
    h.physics.raycast({0, 100, 0}, {0, -1, 0});  // any query brings the world up to date
    std::size_t active = 0, bodied = 0, triggers = 0, still = 0;
    for (eng::Collider* c : h.engine.findObjectsOfType<eng::Collider>()) {
        if (!c->isActiveAndEnabled()) continue;
        ++active;
        SCOPED_TRACE(c->gameObject().name());
        ASSERT_TRUE(c->attached());
        const eng::ColliderId id = c->worldId();
        EXPECT_TRUE(sameShape(h.physics.world().shape(id), c->worldShape()));
        EXPECT_EQ(h.physics.world().layer(id), c->gameObject().layer());
        EXPECT_EQ(h.physics.world().trigger(id), c->isTrigger);
        if (c->attachedRigidbody()) ++bodied;
        if (c->isTrigger) ++triggers;
        if (!c->isTrigger && !c->attachedRigidbody()) ++still;
    }
    EXPECT_EQ(h.physics.colliderCount(), active);
    EXPECT_EQ(h.physics.bodyColliderCount(), bodied);
    EXPECT_EQ(h.physics.triggerCount(), triggers);
    EXPECT_EQ(h.physics.staticColliderCount(), still);
}

struct Change {
    const char* what;
    std::function<void(Herd&)> make;
};

}  // namespace

TEST(ChangeTracking, EveryKindOfChangeIsSeenByTheNextQueryAndTheNextStep) {
    const Change changes[] = {
        {"the root of an animal moves",
         [](Herd& h) {
             h.deer.transform().setPosition({3, 1, 25});
         }},
        {"a child node moves alone",
         [](Herd& h) {
             h.head.transform().setLocalPosition({0.3f, 0.5f, 1.0f});
         }},
        {"the root turns",
         [](Herd& h) {
             h.deer.transform().rotate({0, 35, 0});
         }},
        {"the root scales",
         [](Herd& h) {
             h.deer.transform().setLocalScale({1.5f, 1.5f, 1.5f});
         }},
        {"a node of a deep chain turns",
         [](Herd& h) {
             h.tailTip->transform().parent()->transform().rotate({20, 0, 0});
         }},
        {"a node goes under another parent, keeping its local placement",
         [](Herd& h) { h.head.transform().setParent(&h.boar.transform(), false); }},
        {"a node goes under a body", [](Herd& h) { h.boar.transform().setParent(&h.crate.transform()); }},
        {"a node leaves its body", [](Herd& h) { h.boar.transform().setParent(nullptr); }},
        {"a body is disabled", [](Herd& h) { h.crate.getComponent<eng::Rigidbody>()->setEnabled(false); }},
        {"a body is enabled on a parent",
         [](Herd& h) {
             h.crate.getComponent<eng::Rigidbody>()->setEnabled(true);
             h.deer.addComponent<eng::Rigidbody>().useGravity = false;
         }},
        {"an object is deactivated", [](Herd& h) { h.boar.setActive(false); }},
        {"it moves while inactive and comes back",
         [](Herd& h) {
             h.boar.transform().setPosition({8, 0.5f, 12});
             h.boar.setActive(true);
         }},
        {"a collider is disabled", [](Herd& h) { h.head.getComponent<eng::SphereCollider>()->setEnabled(false); }},
        {"a size changes", [](Herd& h) { h.boar.getComponent<eng::SphereCollider>()->radius = 1.25f; }},
        {"a centre changes",
         [](Herd& h) {
             h.boar.getComponent<eng::SphereCollider>()->center = {0, 1, 0};
         }},
        {"a size written through the kind's fields, as content does",
         [](Herd& h) {
             auto& box = *h.crate.getComponent<eng::BoxCollider>();
             EXPECT_TRUE(eng::ComponentRegistry::global().setField(box, "size", {2, 1, 2}).empty());
             EXPECT_TRUE(eng::ComponentRegistry::global().setField(box, "isTrigger", true).empty());
         }},
        {"a copy's size changes (its fields tell the copy, not the original)",
         [](Herd& h) {
             auto& copy = h.engine.instantiate(h.boar, glm::vec3(12, 0.5f, 12), glm::quat(1, 0, 0, 0));
             copy.getComponent<eng::SphereCollider>()->radius = 3.0f;
             h.boar.getComponent<eng::SphereCollider>()->center = {0, 0.5f, 0};
         }},
        {"a capsule turns its axis", [](Herd& h) { h.tailTip->getComponent<eng::CapsuleCollider>()->direction = 2; }},
        {"a collider becomes a trigger", [](Herd& h) { h.boar.getComponent<eng::SphereCollider>()->isTrigger = true; }},
        {"and solid again", [](Herd& h) { h.boar.getComponent<eng::SphereCollider>()->isTrigger = false; }},
        {"a layer changes", [](Herd& h) { h.head.setLayer(2); }},
        {"a collider is added",
         [](Herd& h) {
             h.boar.addComponent<eng::BoxCollider>().size = {2, 2, 2};
         }},
        {"an object is made and moved at once",
         [](Herd& h) {
             auto& rock = h.engine.createObject("rock");
             rock.addComponent<eng::BoxCollider>();
             rock.transform().setPosition({-9, 0.5f, 3});
         }},
        {"a moved object is removed at once",
         [](Herd& h) {
             h.boar.transform().setPosition({1, 1, 1});
             h.engine.destroyImmediate(h.boar);
         }},
        {"a collider is added and one removed inside FixedUpdate",
         [](Herd& h) {
             h.zone.getComponent<StepChanger>()->onFixed = [&h] {
                 h.engine.createObject("dropped", &h.deer).addComponent<eng::SphereCollider>();
                 h.engine.destroyImmediate(*h.deer.getComponent<eng::BoxCollider>());
             };
         }},
        {"a collider is added, one moved and one removed by a trigger callback inside the step",
         [](Herd& h) {
             h.zone.getComponent<StepChanger>()->onEnter = [&h] {
                 h.engine.createObject("marker").addComponent<eng::SphereCollider>().radius = 0.1f;
                 h.deer.transform().setPosition({0, 3, 3});  // (the head went with the boar)
                 h.engine.destroyImmediate(*h.tailTip->getComponent<eng::CapsuleCollider>());
             };
             h.crate.transform().setPosition({0, 0.5f, 5});  // into the zone: the callback runs in the step
         }},
    };
    Herd h;
    expectCurrent(h, "at the start");
    for (const Change& change : changes) {
        change.make(h);
        expectCurrent(h, std::string(change.what) + ", before a step");
        h.engine.tick(0.02);
        expectCurrent(h, std::string(change.what) + ", after a frame");
    }
    EXPECT_EQ(h.engine.find("marker") != nullptr, true) << "the trigger callback ran";
}

// The same changes made one at a time between two queries of a frame (no step between):
// each is seen by a ray aimed at where the collider went.
TEST(ChangeTracking, AMovedNodeIsFoundByTheNextRayWithinTheFrame) {
    Herd h;
    eng::RaycastHit hit;
    const glm::vec3 down(0, -1, 0);
    h.deer.transform().setPosition({40, 1, 40});
    ASSERT_TRUE(h.physics.raycast({40, 10, 40}, down, hit));
    EXPECT_EQ(hit.gameObject(), &h.deer);
    h.head.transform().setParent(nullptr);
    h.head.transform().setPosition({-40, 1, 40});
    ASSERT_TRUE(h.physics.raycast({-40, 10, 40}, down, hit));
    EXPECT_EQ(hit.gameObject(), &h.head);
    h.head.transform().setParent(&h.deer.transform(), false);  // back under the deer, at (40, 1, 40) + local
    ASSERT_TRUE(h.physics.raycast({-40, 10, 40}, down, hit));
    EXPECT_EQ(hit.gameObject()->name(), "ground");
}
