// Removal closes over what it causes: objects and components that an OnDestroy creates or
// removes are handled in the same removal, with a bound on the rounds.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Engine.h"

namespace {

// Runs a piece of code from its OnDestroy.
class OnGone : public eng::Component {
public:
    // Gets the component itself, so the code can reach the engine and the object being removed.
    std::function<void(OnGone&)> action;
    void OnDestroy() override {
        // Calling an empty std::function throws, and the bystander's component is given no action.
        if (action) action(*this);
    }
};

// Every removal of one of these creates another and asks for it to go: a chain without end.
class Hydra : public eng::Component {
public:
    // Static because every link of the chain is a new component; one switch has to stop whichever
    // link is alive at the time.
    static inline bool spawning = true;
    void OnDestroy() override {
        if (!spawning) return;
        auto& next = engine().createObject("hydra");
        // The request is made from inside a removal, so it adds one more round to the removal
        // already running.
        engine().destroy(next.addComponent<Hydra>().gameObject());
    }
};

// One way for an OnDestroy to change the scene, with the log line expected from it.
struct RemovalCase {
    const char* label;
    bool immediate;  // destroyImmediate from the test, else destroy + tick
    // The action points the reference at what it made or touched, so the test can see afterwards
    // whether that is still alive.
    std::function<void(OnGone&, eng::Ref<eng::GameObject>& made)> action;
    const char* logged;  // a log line the case must write, "" when none
};

}  // namespace

TEST(Removal, WhatOnDestroyMakesOrRemovesGoesInTheSameRemoval) {
    const RemovalCase cases[] = {
        {"a child made under the object goes with it", false,
         [](OnGone& g, eng::Ref<eng::GameObject>& made) { made = &g.engine().createObject("loot", &g.gameObject()); },
         "'victim' is being removed; the new object 'loot' goes with it"},
        {"the same under destroyImmediate", true,
         [](OnGone& g, eng::Ref<eng::GameObject>& made) { made = &g.engine().createObject("loot", &g.gameObject()); },
         "goes with it"},
        {"a copy spawned under the object goes with it", false,
         [](OnGone& g, eng::Ref<eng::GameObject>& made) {
             // The copy reaches the dying object by another call than createObject, so this path
             // needs its own case and its own log text.
             made = &g.engine().instantiate(g.engine().createTemplate("shell"), &g.gameObject());
         },
         "instantiate: 'victim' is being removed"},
        {"re-parenting under the object is refused", false,
         [](OnGone& g, eng::Ref<eng::GameObject>& made) {
             auto& stray = g.engine().createObject("stray");
             stray.transform().setParent(&g.transform());
             // A refused setParent leaves the stray at the root, where it would outlive the
             // victim. Removing it here lets this case share the check that the reference reads
             // empty.
             if (!stray.transform().parent()) g.engine().destroy(stray);  // refused: clean up
             made = &stray;
         },
         "cannot go under it"},
        {"an object removed from OnDestroy goes in the same frame", false,
         [](OnGone& g, eng::Ref<eng::GameObject>& made) {
             // The reference is set before the removal is asked for, so it follows the object
             // through its end.
             made = g.engine().find("bystander");
             g.engine().destroy(*made);
         },
         ""},
        {"a component removed from OnDestroy goes in the same frame", false,
         [](OnGone& g, eng::Ref<eng::GameObject>& made) {
             eng::GameObject* bystander = g.engine().find("bystander");
             g.engine().destroy(*bystander->getComponent<OnGone>());
             made = bystander;  // the object stays; its component goes
         },
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        eng::Engine engine;
        auto& victim = engine.createObject("victim");
        // Carries a component so that the last case has one to remove without removing its object.
        engine.createObject("bystander").addComponent<OnGone>();
        eng::Ref<eng::GameObject> made;
        victim.addComponent<OnGone>().action = [&](OnGone& g) { c.action(g, made); };
        // One frame runs first, so the removal meets components that have already started.
        engine.tick(0.02);
        if (c.immediate) {
            engine.destroyImmediate(victim);
        } else {
            engine.destroy(victim);
            // A deferred removal is carried out during this tick, and whatever OnDestroy adds must
            // be gone by its end too.
            engine.tick(0.02);
        }
        // The label picks the checks: a case whose label contains "component" expects the object
        // to survive. Keep that word out of the labels of other cases.
        if (std::string(c.label).find("component") != std::string::npos) {
            // Must hold before the next line reads through the reference.
            ASSERT_TRUE(made);
            EXPECT_EQ(made->getComponent<OnGone>(), nullptr) << "removed in the frame it was asked for";
        } else {
            EXPECT_FALSE(made) << "read empty right after the removal";
        }
        EXPECT_EQ(engine.find("loot"), nullptr);
        EXPECT_EQ(engine.find("victim"), nullptr);
        if (*c.logged) {
            EXPECT_TRUE(engine.log().contains(c.logged));
        }
        engine.runFrames(2, 0.02);  // frame end frees the memory: ASan sees any stale pointer
        // The object list and the lookup by name must agree after the removal. This needs distinct
        // names among the survivors, since a lookup returns one object.
        for (eng::GameObject* o : engine.objects()) EXPECT_EQ(engine.find(o->name()), o);
    }
}

TEST(Removal, ObjectsMadeWhileASceneUnloadsGoWithIt) {
    eng::Engine engine;
    eng::Ref<eng::GameObject> leftover;
    engine.scenes().add("Hunt", [&](eng::Engine& e) {
        // The action is set while the scene is built but runs only when the deer is removed,
        // during the change to the other scene.
        e.createObject("deer").addComponent<OnGone>().action = [&](OnGone& g) {
            leftover = &g.engine().createObject("carcass");  // a root object made mid-unload
        };
    });
    engine.scenes().add("Menu", [](eng::Engine& e) { e.createObject("title"); });
    engine.scenes().load("Hunt");
    engine.tick(0.02);
    // The change of scene is complete by the end of the next tick, which is where the deer's
    // OnDestroy creates the carcass.
    engine.scenes().load("Menu");
    engine.tick(0.02);
    EXPECT_FALSE(leftover);
    EXPECT_EQ(engine.find("carcass"), nullptr);
    ASSERT_NE(engine.find("title"), nullptr);
    // Only the title may remain; a carcass that slipped into the new scene would make this 2.
    EXPECT_EQ(engine.objectCount(), 1u);
}

TEST(Removal, AChainWithoutEndIsCutAfterABoundAndLogged) {
    eng::Engine engine;
    // The switch is static and ends this test as false, so it is set again in case the test is
    // repeated in the same process.
    Hydra::spawning = true;
    engine.destroy(engine.createObject("hydra").addComponent<Hydra>().gameObject());
    engine.tick(0.02);
    EXPECT_TRUE(engine.log().contains("removals still cause removals after"));
    // Each link makes one successor, so at most one object can be left over when the rounds are
    // cut.
    EXPECT_LE(engine.objectCount(), 1u) << "the rest waits for the next frame";
    // With the switch off, the leftover's OnDestroy makes nothing new, so one more frame empties
    // the engine.
    Hydra::spawning = false;
    engine.tick(0.02);
    EXPECT_EQ(engine.objectCount(), 0u);
}
