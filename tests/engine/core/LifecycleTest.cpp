#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "Recorder.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"

using testing_support::Journal;
using testing_support::Recorder;

namespace {

constexpr double kFrame = 1.0 / 50.0;  // one fixed step of 0.02 s per frame

Journal framePart(const Journal& j, const std::string& label) {
    Journal out;
    for (const auto& e : j) {
        if (e.rfind(label + ":", 0) == 0) out.push_back(e.substr(label.size() + 1));
    }
    return out;
}

// Runs a piece of code from inside a chosen pass of the loop.
class Hook : public eng::Component {
public:
    std::function<void()> onUpdate;
    void Update() override {
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
};

}  // namespace

TEST(Lifecycle, OneComponentRunsItsCallbacksInOrder) {
    Journal j;  // outlives the engine, which still reports to it while shutting down
    eng::Engine engine;
    auto& obj = engine.createObject("a");
    obj.addComponent<Recorder>(j, "a");
    EXPECT_EQ(j, (Journal{"a:Awake", "a:OnEnable"}));

    j.clear();
    engine.tick(kFrame);
    // The interface runs two passes a frame: its layout pass, then its drawing pass.
    EXPECT_EQ(j, (Journal{"a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate", "a:OnGUI", "a:OnGUI"}));

    j.clear();
    obj.setActive(false);
    obj.setActive(true);
    engine.tick(kFrame);
    // Start runs once only; re-activation goes through OnEnable.
    EXPECT_EQ(
        j, (Journal{"a:OnDisable", "a:OnEnable", "a:FixedUpdate", "a:Update", "a:LateUpdate", "a:OnGUI", "a:OnGUI"}));

    j.clear();
    engine.destroy(obj);
    EXPECT_EQ(j, Journal{});  // removal waits for the end of the frame
    engine.tick(kFrame);
    EXPECT_EQ(
        j, (Journal{"a:FixedUpdate", "a:Update", "a:LateUpdate", "a:OnGUI", "a:OnGUI", "a:OnDisable", "a:OnDestroy"}));
}

TEST(Lifecycle, PassesRunInActivationOrderAndStayStable) {
    Journal j;  // outlives the engine, which still reports to it while shutting down
    eng::Engine engine;
    auto& a = engine.createObject("a");
    auto& b = engine.createObject("b");
    a.addComponent<Recorder>(j, "a");
    b.addComponent<Recorder>(j, "b");
    engine.tick(kFrame);
    a.setActive(false);
    a.setActive(true);  // a became active again after b: it now runs after b
    j.clear();
    engine.tick(kFrame);
    Journal updates;
    std::copy_if(j.begin(), j.end(), std::back_inserter(updates),
                 [](const std::string& e) { return e.ends_with(":Update"); });
    EXPECT_EQ(updates, (Journal{"b:Update", "a:Update"}));
}

TEST(Lifecycle, ObjectsCreatedDuringAPassRunFromTheNextFrame) {
    Journal j;  // outlives the engine, which still reports to it while shutting down
    eng::Engine engine;
    auto& host = engine.createObject("host");
    auto& hook = host.addComponent<Hook>();
    hook.onUpdate = [&] { engine.createObject("late").addComponent<Recorder>(j, "late"); };
    engine.tick(kFrame);
    // Created during Update: awake and enabled at once, but no Start or frame handlers this frame.
    EXPECT_EQ(j, (Journal{"late:Awake", "late:OnEnable"}));
    j.clear();
    engine.tick(kFrame);
    EXPECT_EQ(framePart(j, "late"), (Journal{"Start", "FixedUpdate", "Update", "LateUpdate", "OnGUI", "OnGUI"}));
}

TEST(Lifecycle, DeactivatingAParentDisablesTheSubtreeAndInactiveObjectsWaitForAwake) {
    Journal j;  // outlives the engine, which still reports to it while shutting down
    eng::Engine engine;
    auto& parent = engine.createObject("parent");
    auto& child = engine.createObject("child", &parent);
    child.addComponent<Recorder>(j, "child");
    parent.setActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());

    // A component added to an inactive object is not awake until the object is active.
    auto& sleeper = engine.createObject("sleeper");
    sleeper.setActive(false);
    sleeper.addComponent<Recorder>(j, "sleeper");
    engine.tick(kFrame);
    EXPECT_EQ(j, (Journal{"child:Awake", "child:OnEnable", "child:OnDisable"}));

    j.clear();
    sleeper.setActive(true);
    parent.setActive(true);
    engine.tick(kFrame);
    EXPECT_EQ(framePart(j, "sleeper").front(), "Awake");
    EXPECT_EQ(framePart(j, "child").front(), "OnEnable");
    EXPECT_EQ(engine.find("child"), &child);
}

TEST(Lifecycle, RemovedObjectsLeaveEmptyHandlesAndTakeTheirChildren) {
    Journal j;  // outlives the engine, which still reports to it while shutting down
    eng::Engine engine;
    auto& parent = engine.createObject("parent");
    auto& child = engine.createObject("child", &parent);
    auto& rec = child.addComponent<Recorder>(j, "child");
    eng::Ref<eng::GameObject> parentRef(&parent), childRef(&child);
    eng::Ref<Recorder> recRef(&rec);

    engine.destroy(parent);
    EXPECT_TRUE(parentRef) << "deferred: still there until the frame ends";
    engine.tick(kFrame);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(recRef);
    EXPECT_EQ(engine.find("child"), nullptr);
    EXPECT_EQ(engine.objectCount(), 0u);
    EXPECT_EQ(framePart(j, "child").back(), "OnDestroy");
}

TEST(Lifecycle, RemovalAtOnceMidFrameEmptiesHandlesAtOnce) {
    Journal j;  // outlives the engine, which still reports to it while shutting down
    eng::Engine engine;
    auto& victim = engine.createObject("victim");
    auto& victimRec = victim.addComponent<Recorder>(j, "victim");
    auto& pup = engine.createObject("pup", &victim);
    auto& pupRec = pup.addComponent<Recorder>(j, "pup");
    auto& killer = engine.createObject("killer");
    auto& hook = killer.addComponent<Hook>();
    auto& shield = engine.createObject("shield");  // runs after the killer in every pass
    auto& shieldRec = shield.addComponent<Recorder>(j, "shield");
    engine.tick(kFrame);
    j.clear();
    eng::Ref<eng::GameObject> victimRef(&victim), pupRef(&pup), shieldRef(&shield);
    eng::Ref<Recorder> victimRecRef(&victimRec), pupRecRef(&pupRec), shieldRecRef(&shieldRec);
    bool checked = false;
    hook.onUpdate = [&] {
        engine.destroyImmediate(victim);
        engine.destroyImmediate(shieldRec);  // a component alone: its object stays
        // Read in the same pass, before any frame end: a plain build sees a stale handle here.
        EXPECT_FALSE(victimRef);
        EXPECT_FALSE(pupRef) << "the child goes with its parent";
        EXPECT_FALSE(victimRecRef);
        EXPECT_FALSE(pupRecRef);
        EXPECT_FALSE(shieldRecRef);
        EXPECT_TRUE(shieldRef);
        EXPECT_EQ(shield.getComponent<Recorder>(), nullptr);
        EXPECT_EQ(engine.find("victim"), nullptr);
        EXPECT_EQ(engine.find("pup"), nullptr);
        EXPECT_EQ(engine.findObjectOfType<Recorder>(), nullptr);
        checked = true;
    };
    engine.tick(kFrame);
    ASSERT_TRUE(checked);
    EXPECT_FALSE(victimRef) << "and they stay empty once the memory goes at frame end";
    EXPECT_FALSE(shieldRecRef);
    EXPECT_EQ(engine.objectCount(), 2u);
    EXPECT_EQ(framePart(j, "victim"), (Journal{"FixedUpdate", "Update", "OnDisable", "OnDestroy"}));
    EXPECT_EQ(framePart(j, "shield"), (Journal{"FixedUpdate", "OnDisable", "OnDestroy"}))
        << "removed before its Update";
}

TEST(Lifecycle, DelayedRemovalFollowsGameTime) {
    eng::Engine engine;
    auto& obj = engine.createObject("shell");
    eng::Ref<eng::GameObject> ref(&obj);
    engine.destroy(obj, 1.0);
    engine.time().setTimeScale(0.5f);
    engine.runFrames(99, 0.02);  // 0.99 game seconds
    EXPECT_TRUE(ref);
    engine.runFrames(2, 0.02);
    EXPECT_FALSE(ref);
}

namespace {
class Turret : public eng::Component {
public:
    eng::Ref<eng::GameObject> barrel;  // inside the template: points at the copy's barrel
    eng::Ref<eng::GameObject> target;  // outside: stays
    int ammo = 3;
    int awakeAmmo = -1;
    void Awake() override { awakeAmmo = ammo; }
};
}  // namespace

TEST(Lifecycle, SpawnedCopiesCarryFieldsChildrenAndInnerHandles) {
    eng::ComponentRegistry::global()
        .add<Turret>("TestTurret")
        .field("barrel", &Turret::barrel)
        .field("target", &Turret::target)
        .field("ammo", &Turret::ammo);
    eng::Engine engine;
    auto& enemy = engine.createObject("enemy");
    auto& tmpl = engine.createTemplate("turret");
    auto& tmplBarrel = engine.createTemplate("barrel");
    tmplBarrel.transform().setParent(&tmpl.transform(), false);
    tmplBarrel.transform().setLocalPosition({0, 1, 0});
    auto& t = tmpl.addComponent<Turret>();
    t.barrel = &tmplBarrel;
    t.target = &enemy;
    t.ammo = 7;
    EXPECT_EQ(t.awakeAmmo, -1) << "templates never run";

    auto& copy = engine.instantiate(tmpl, glm::vec3(5, 0, 0), glm::quat(1, 0, 0, 0));
    auto* ct = copy.getComponent<Turret>();
    ASSERT_NE(ct, nullptr);
    EXPECT_EQ(ct->ammo, 7);
    EXPECT_EQ(ct->awakeAmmo, 7) << "fields are in place before Awake";
    ASSERT_EQ(copy.transform().childCount(), 1u);
    EXPECT_EQ(ct->barrel.get(), &copy.transform().child(0)->gameObject());
    EXPECT_EQ(ct->target.get(), &enemy);
    EXPECT_NEAR(ct->barrel->transform().position().y, 1.0f, 1e-6f);
    EXPECT_NEAR(copy.transform().position().x, 5.0f, 1e-6f);
}

TEST(Lifecycle, FindsByNameTagAndKindAmongActiveObjectsOnly) {
    Journal j;  // outlives the engine, which still reports to it while shutting down
    eng::Engine engine;
    auto& a = engine.createObject("deer");
    a.setTag("Animal");
    a.addComponent<Recorder>(j, "a");
    auto& b = engine.createObject("deer");
    b.setTag("Animal");
    b.setActive(false);
    EXPECT_EQ(engine.find("deer"), &a);
    EXPECT_EQ(engine.findObjectsWithTag("Animal").size(), 1u);
    EXPECT_EQ(engine.findObjectOfType<Recorder>(), a.getComponent<Recorder>());
    a.setLayer(40);
    EXPECT_EQ(a.layer(), 0);
    EXPECT_TRUE(engine.log().contains("outside 0..31"));
}

TEST(Lifecycle, DisabledComponentsSkipThePassesButKeepTheirRoutines) {
    Journal j;
    eng::Engine engine;
    auto& obj = engine.createObject("a");
    auto& rec = obj.addComponent<Recorder>(j, "a");
    rec.setEnabled(false);
    engine.tick(kFrame);
    EXPECT_EQ(j, (Journal{"a:Awake", "a:OnEnable", "a:OnDisable"})) << "no Start while disabled";
    j.clear();
    rec.setEnabled(true);
    engine.tick(kFrame);
    EXPECT_EQ(j, (Journal{"a:OnEnable", "a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate", "a:OnGUI", "a:OnGUI"}));
    EXPECT_TRUE(rec.isActiveAndEnabled());
}

namespace {
struct Helper : eng::Component {};
// Changes its own object's component list while the object is being removed.
struct Meddler : eng::Component {
    eng::Component* sibling = nullptr;
    void OnDestroy() override {
        if (sibling) engine().destroyImmediate(*sibling);
        for (int i = 0; i < 8; ++i) gameObject().addComponent<Helper>();  // forces the list to move
    }
};
struct LateService : eng::EngineService {
    explicit LateService(eng::Engine&) {}
};
template <int N>
struct Filler : eng::EngineService {
    explicit Filler(eng::Engine&) {}
};
// Makes services on first use from inside a physics step, as a trigger callback might.
struct StepService : eng::EngineService {
    eng::Engine& engine;
    explicit StepService(eng::Engine& e) : engine(e) {}
    void fixedStep() override {
        engine.service<LateService>();
        engine.service<Filler<1>>();
        engine.service<Filler<2>>();
        engine.service<Filler<3>>();
    }
};
}  // namespace

TEST(Lifecycle, CallbacksMayChangeTheListsTheEngineIsWalking) {
    eng::Engine engine;
    auto& o = engine.createObject("o");
    auto& meddler = o.addComponent<Meddler>();
    meddler.sibling = &o.addComponent<Helper>();
    eng::Ref<eng::Component> last(&o.addComponent<Helper>());
    engine.service<StepService>();
    engine.service<Filler<0>>();
    engine.tick(0.02);  // services made during the step: ASan sees any stale walk
    engine.destroy(o);
    engine.tick(0.02);
    EXPECT_FALSE(last) << "every component of a removed object reads empty";
    EXPECT_EQ(engine.objectCount(), 0u);
}

TEST(Lifecycle, CurrentEngineIsNeverOneThatIsGone) {
    auto first = std::make_unique<eng::Engine>();
    auto second = std::make_unique<eng::Engine>();
    EXPECT_EQ(eng::Engine::current(), second.get());
    second.reset();
    EXPECT_EQ(eng::Engine::current(), first.get());
    first = std::make_unique<eng::Engine>();  // the new one is made before the old one goes
    EXPECT_NE(eng::Engine::current(), nullptr);
    first.reset();
    EXPECT_EQ(eng::Engine::current(), nullptr);
}

TEST(Lifecycle, CopiesStandWhereTheOriginalStandsOrRelativeToTheirParent) {
    eng::Engine engine;
    auto& parent = engine.createObject("parent");
    parent.transform().setPosition({10, 0, 0});
    auto& child = engine.createObject("child", &parent);
    child.transform().setLocalPosition({1, 0, 0});
    EXPECT_EQ(engine.instantiate(child).transform().position(), glm::vec3(11, 0, 0));

    auto& tmpl = engine.createTemplate("crate");
    tmpl.transform().setLocalPosition({1, 2, 3});
    auto& under = engine.instantiate(tmpl, &parent);
    EXPECT_EQ(under.transform().localPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(under.transform().position(), glm::vec3(11, 2, 3));
    auto& placed = engine.instantiate(tmpl, glm::vec3(0, 5, 0), glm::quat(1, 0, 0, 0), &parent);
    EXPECT_EQ(placed.transform().position(), glm::vec3(0, 5, 0));
    // An object hung under a template is part of the template, not of the running scene.
    auto& stray = engine.createObject("stray", &tmpl);
    EXPECT_FALSE(stray.activeInHierarchy());
}

namespace {
struct Health : eng::Component {
    int id = 0;
};
struct Zone : eng::Component {};
}  // namespace

// A hit zone deep in an animal finds the animal's health above it; an animal finds its zones
// below it. The nearest one wins, the object itself comes first, siblings are never searched.
TEST(Lifecycle, ComponentsAreFoundInParentsAndChildren) {
    eng::Engine engine;
    auto& herd = engine.createObject("herd");
    herd.addComponent<Health>().id = 1;
    auto& deer = engine.createObject("deer", &herd);
    deer.addComponent<Health>().id = 2;
    auto& body = engine.createObject("body", &deer);
    auto& head = engine.createObject("head", &body);
    auto& headZone = head.addComponent<Zone>();
    auto& leg = engine.createObject("leg", &body);
    auto& legZone = leg.addComponent<Zone>();
    auto& hoof = engine.createObject("hoof", &leg);
    auto& hoofZone = hoof.addComponent<Zone>();
    auto& stray = engine.createObject("stray");

    ASSERT_NE(head.getComponentInParent<Health>(), nullptr);
    EXPECT_EQ(head.getComponentInParent<Health>()->id, 2) << "the nearest above";
    EXPECT_EQ(deer.getComponentInParent<Health>()->id, 2) << "the object itself first";
    EXPECT_EQ(head.getComponentInParent<Zone>(), &headZone);
    EXPECT_EQ(body.getComponentInParent<Zone>(), nullptr) << "children are not parents";
    EXPECT_EQ(stray.getComponentInParent<Health>(), nullptr);

    EXPECT_EQ(deer.getComponentInChildren<Zone>(), &headZone) << "depth first, in child order";
    EXPECT_EQ(leg.getComponentInChildren<Zone>(), &legZone) << "the object itself first";
    EXPECT_EQ(head.getComponentInChildren<Health>(), nullptr) << "parents are not children";
    EXPECT_EQ(deer.getComponentsInChildren<Zone>(), (std::vector<Zone*>{&headZone, &legZone, &hoofZone}));

    leg.setActive(false);  // inactive objects are left out unless asked for
    EXPECT_EQ(deer.getComponentsInChildren<Zone>(), (std::vector<Zone*>{&headZone}));
    EXPECT_EQ(leg.getComponentInChildren<Zone>(), nullptr);
    EXPECT_EQ(leg.getComponentInChildren<Zone>(true), &legZone);
    EXPECT_EQ(deer.getComponentsInChildren<Zone>(true).size(), 3u);
    leg.setActive(true);

    engine.destroyImmediate(headZone);  // a removed component is not found, even before frame end
    EXPECT_EQ(deer.getComponentInChildren<Zone>(), &legZone);
    EXPECT_EQ(head.getComponentInParent<Zone>(), nullptr);
    engine.destroy(deer);
    engine.tick(kFrame);
    EXPECT_EQ(herd.getComponentInChildren<Zone>(), nullptr);
    EXPECT_EQ(herd.getComponentsInChildren<Health>().size(), 1u);
}
