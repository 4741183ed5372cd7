/*
 * Runs small state tables through the animator and checks which state it is in after each frame. A
 * test adds states and transitions, sets float, bool or trigger parameters, and calls frame(),
 * where the transitions are evaluated. The fixture keeps a batch open until the first frame, so
 * tables must be filled before that call. Later tests cover disabling and re-enabling, parameters
 * used as the wrong kind, and tables set through the component registry.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/animation/AnimationKinds.h"
#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"

namespace {

using Mode = eng::AnimatorCondition::Mode;

// Shorthand for one table row. With an exit time of 0 the transition does not wait, and with no
// conditions it fires on the next frame.
eng::AnimatorTransition when(std::string from, std::string to, std::vector<eng::AnimatorCondition> conditions,
                             float exitTime = 0.0f) {
    return eng::AnimatorTransition{std::move(from), std::move(to), std::move(conditions), exitTime};
}

// As scene content does, the table is filled before the animator wakes: the first frame
// closes the batch the animator was made in.
struct AnimatorFixture {
    eng::Engine engine{5};
    // The comma expression opens the batch as a side effect of initialising the flag. It has to
    // sit between engine and animator: placed lower, the animator would be created outside the
    // batch and wake with an empty table.
    bool batchOpen = (engine.beginBatch(), true);
    eng::Animator& animator = engine.createObject("Lion").addComponent<eng::Animator>();
    void frame() {
        // Reads the flag and clears it in one step, so the batch is closed once and later frames
        // only tick.
        if (std::exchange(batchOpen, false)) engine.endBatch();
        engine.tick(0.1);
    }
};

TEST(Animator, ATriggerIsConsumedByTheTransitionItFires) {
    AnimatorFixture f;
    f.animator.addState("Idle", "idle");
    f.animator.addState("Hit", "hit");
    // "*" as the source lets the transition fire from whatever state is current.
    f.animator.addTransition(when("*", "Hit", {{"Hit", Mode::If, 0.0f}}));
    f.animator.addTransition(when("Hit", "Idle", {}));

    f.frame();
    EXPECT_EQ(f.animator.currentState(), "Idle");
    f.animator.SetTrigger("Hit");
    EXPECT_TRUE(f.animator.isTriggerSet("Hit"));
    f.frame();
    EXPECT_EQ(f.animator.currentState(), "Hit");
    EXPECT_EQ(f.animator.currentClip(), "hit");
    EXPECT_FALSE(f.animator.isTriggerSet("Hit"));
    f.frame();  // back to Idle; the spent trigger does not send it to Hit again
    f.frame();
    EXPECT_EQ(f.animator.currentState(), "Idle");
}

TEST(Animator, AnUnusedTriggerWaitsAndResetTriggerClearsIt) {
    AnimatorFixture f;
    f.animator.addState("Run");
    f.animator.addState("Attack");
    f.animator.addState("Done");
    // Frames last 0.1 s, so the third, at 0.3 s, is the first to pass the exit time of 0.25.
    f.animator.addTransition(when("Run", "Attack", {{"Attack", Mode::If, 0.0f}}, 0.25f));
    // Waits on the same trigger as the transition before it, so a trigger that survived its first
    // use would carry the animator on to Done.
    f.animator.addTransition(when("Attack", "Done", {{"Attack", Mode::If, 0.0f}}));
    f.animator.SetTrigger("Attack");
    f.frame();
    f.frame();
    EXPECT_EQ(f.animator.currentState(), "Run");  // exit time not reached; the trigger waits
    f.frame();
    EXPECT_EQ(f.animator.currentState(), "Attack");
    f.frame();
    EXPECT_EQ(f.animator.currentState(), "Attack");  // consumed: Attack -> Done needs a new one

    f.animator.SetTrigger("Attack");
    f.animator.ResetTrigger("Attack");
    f.frame();
    EXPECT_EQ(f.animator.currentState(), "Attack");
}

TEST(Animator, FloatAndBoolConditionsDriveTheStates) {
    AnimatorFixture f;
    f.animator.addState("Idle");
    f.animator.addState("Walk");
    f.animator.addState("Eat");
    f.animator.addTransition(when("Idle", "Walk", {{"Speed", Mode::Greater, 0.1f}}));
    f.animator.addTransition(when("Walk", "Idle", {{"Speed", Mode::Less, 0.1f}}));
    f.animator.addTransition(when("Idle", "Eat", {{"Eat", Mode::If, 0.0f}, {"Speed", Mode::Less, 0.1f}}));
    f.animator.addTransition(when("Eat", "Idle", {{"Eat", Mode::IfNot, 0.0f}}));

    // The rows run in order on one animator, so each starts from the state the last one left. One
    // transition at most is taken per frame: when Speed drops to 0 with Eat already set, the first
    // frame goes from Walk to Idle and only the repeated row reaches Eat.
    const struct {
        const char* parameter;
        float value;  // bools: 0 or 1
        const char* expected;
    } steps[] = {
        {"Speed", 0.05f, "Idle"}, {"Speed", 1.0f, "Walk"}, {"Eat", 1.0f, "Walk"},   // eating needs Idle
        {"Speed", 0.0f, "Idle"},  {"Speed", 0.0f, "Eat"},  {"Speed", 2.0f, "Eat"},  // Eat leaves on the bool only
        {"Eat", 0.0f, "Idle"},    {"Speed", 2.0f, "Walk"},
    };
    for (const auto& s : steps) {
        if (std::string(s.parameter) == "Eat") {
            f.animator.SetBool(s.parameter, s.value != 0.0f);
        } else {
            f.animator.SetFloat(s.parameter, s.value);
        }
        f.frame();
        EXPECT_EQ(f.animator.currentState(), s.expected) << s.parameter << " = " << s.value;
    }
    EXPECT_FLOAT_EQ(f.animator.GetFloat("Speed"), 2.0f);
    EXPECT_FALSE(f.animator.GetBool("Eat"));
}

TEST(Animator, DisabledAnimatorHoldsAndReentersItsDefaultStateWhenEnabled) {
    AnimatorFixture f;
    f.animator.addState("Lock");
    f.animator.addState("Idle");
    // Needed because Lock was added first, and without a default the first state added is the one
    // entered.
    f.animator.setDefaultState("Idle");
    f.animator.addTransition(when("Idle", "Lock", {{"On", Mode::If, 0.0f}}));
    f.animator.setEnabled(false);
    f.animator.SetBool("On", true);
    f.frame();
    EXPECT_EQ(f.animator.currentState(), "Idle");
    f.animator.setEnabled(true);
    f.frame();
    EXPECT_EQ(f.animator.currentState(), "Lock");
    f.animator.setEnabled(false);
    f.animator.SetBool("On", false);
    // Enabling enters the default state at once, with no frame in between. On was cleared while
    // disabled, so nothing pulls the animator back to Lock.
    f.animator.setEnabled(true);
    EXPECT_EQ(f.animator.currentState(), "Idle");
    EXPECT_FALSE(f.animator.GetBool("On"));
}

TEST(Animator, MisusedParametersAndBrokenTablesAreReported) {
    AnimatorFixture f;
    // This first use makes "speed" a float. The bool and trigger calls after it are each reported
    // and leave 0.5 in place, while reading it as a bool gives false and adds no report.
    f.animator.SetFloat("speed", 0.5f);
    f.animator.SetBool("speed", true);
    f.animator.SetTrigger("speed");
    EXPECT_FLOAT_EQ(f.animator.GetFloat("speed"), 0.5f);
    EXPECT_FALSE(f.animator.GetBool("speed"));
    EXPECT_EQ(f.engine.log().count("parameter 'speed' is a float"), 2u);
    EXPECT_FLOAT_EQ(f.animator.GetFloat("never set"), 0.0f);

    // Closes the fixture's own batch before a second one is opened for the dog.
    f.frame();
    eng::registerAnimationKinds();
    const auto& registry = eng::ComponentRegistry::global();
    f.engine.beginBatch();
    auto& dog = f.engine.createObject("Dog").addComponent<eng::Animator>();
    EXPECT_EQ(registry.setField(dog, "states", nlohmann::json::parse(R"([{"name": "Idle"}, {"name": "Bite"}])")), "");
    // The unknown state Sleep is not refused here. It is reported once the batch ends, and the
    // valid row beside it still works.
    EXPECT_EQ(registry.setField(dog, "transitions", nlohmann::json::parse(R"([
        {"from": "Idle", "to": "Bite", "conditions": [{"parameter": "Attack", "mode": "if"}]},
        {"from": "Idle", "to": "Sleep"}])")),
              "");
    // An unknown mode, by contrast, is refused at once, and the table set before it stays: the dog
    // still reaches Bite below.
    const auto err = registry.setField(dog, "transitions", nlohmann::json::parse(R"([
        {"to": "Bite", "conditions": [{"parameter": "Attack", "mode": "equals"}]}])"));
    EXPECT_NE(err.find("'equals' is not one of"), std::string::npos) << err;
    f.engine.endBatch();
    EXPECT_EQ(f.engine.log().count("transition 'Idle' -> 'Sleep' names a state"), 1u);

    dog.SetTrigger("Attack");
    f.frame();
    EXPECT_EQ(dog.currentState(), "Bite");
}

}  // namespace
