#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "game/ui/RandomActivation.h"
#include "game/ui/RandomActivationRectangle.h"

namespace uitest {
namespace {

// Counts how often its object is shown: a switch always shows the chosen child once, even when
// it is the child already shown.
class ShowCounter : public eng::Component {
public:
    int shows = 0;
    void OnEnable() override { ++shows; }
};

template <class Kind>
class RandomSwitching : public UiFixture {
protected:
    RandomSwitching() {
        for (int i = 0; i < 3; ++i) {
            auto& child = engine.createObject("Child" + std::to_string(i), &parent);
            child.setActive(false);
            counters.push_back(&child.addComponent<ShowCounter>());
        }
        switcher = &parent.addComponent<Kind>();
    }
    int shows() const {
        int n = 0;
        for (const ShowCounter* c : counters) n += c->shows;
        return n;
    }
    int shownChildren() const {
        int n = 0;
        for (const ShowCounter* c : counters) n += c->gameObject().activeSelf() ? 1 : 0;
        return n;
    }
    // One frame with `passes` interface passes: the engine's own two (layout, drawing), then
    // extra ones (input events).
    void frame(int passes = eng::FrameLoop::kInterfacePassesPerFrame) {
        engine.tick(kFrame);
        for (int i = eng::FrameLoop::kInterfacePassesPerFrame; i < passes; ++i) switcher->OnGUI();
    }

    eng::GameObject& parent = engine.createObject("Blinkers");
    std::vector<ShowCounter*> counters;
    Kind* switcher = nullptr;
};

using Kinds = testing::Types<RandomActivation, RandomActivationRectangle>;
TYPED_TEST_SUITE(RandomSwitching, Kinds);

TYPED_TEST(RandomSwitching, TheFirstPassShowsOneChildThenTheWaitCountsPassesOfRealTime) {
    struct Case {
        int passesPerFrame;
        int framesToSwitch;  // waitTime 15 s of real time summed over the passes
    };
    // The counter must pass 15 s: 961 counted passes of 1/64 s after the one that showed the
    // first child. The engine's two passes a frame make that 7.5 s (the pause tips' default);
    // an input event's extra pass each frame, 5 s.
    const Case cases[] = {{2, 481}, {3, 321}, {4, 241}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.passesPerFrame);
        this->engine.destroyImmediate(*this->switcher);  // a fresh switcher each case
        this->switcher = &this->parent.template addComponent<TypeParam>();
        for (ShowCounter* counter : this->counters) {
            counter->gameObject().setActive(false);
            counter->shows = 0;
        }
        this->frame(c.passesPerFrame);
        EXPECT_EQ(this->shows(), 1);
        EXPECT_EQ(this->shownChildren(), 1);
        for (int f = 1; f < c.framesToSwitch - 1; ++f) this->frame(c.passesPerFrame);
        EXPECT_EQ(this->shows(), 1);
        this->frame(c.passesPerFrame);
        EXPECT_EQ(this->shows(), 2);
        EXPECT_EQ(this->shownChildren(), 1);
        EXPECT_TRUE(this->counters[static_cast<std::size_t>(this->switcher->LastObject())]->gameObject().activeSelf());
    }
}

TYPED_TEST(RandomSwitching, KeepsSwitchingWhileGameTimeStands) {
    this->engine.time().setTimeScale(0.0f);
    this->switcher->waitTime = 1.0f;
    for (int f = 0; f < 64 * 10; ++f) this->frame();  // 10 s of real time: a switch every 65 passes
    EXPECT_EQ(this->shows(), 1 + (64 * 10 * 2 - 1) / 65);
    EXPECT_EQ(this->shownChildren(), 1);
}

TYPED_TEST(RandomSwitching, TheChoiceComesFromTheEnginesSeededRandomSource) {
    auto sequence = [](std::uint64_t seed) {
        eng::Engine e;
        e.random().reseed(seed);
        auto& blinkers = e.createObject("Blinkers");
        for (int i = 0; i < 4; ++i) e.createObject("Child", &blinkers).setActive(false);
        auto& blinker = blinkers.addComponent<TypeParam>();
        blinker.waitTime = 0.0f;  // a switch on every pass
        std::vector<int> picks;
        for (int f = 0; f < 40; ++f) {
            e.tick(kFrame);
            picks.push_back(blinker.LastObject());
        }
        return picks;
    };
    const std::vector<int> first = sequence(7);
    EXPECT_EQ(first, sequence(7));
    EXPECT_NE(first, sequence(8));
    for (int pick : first) {
        EXPECT_GE(pick, 0);
        EXPECT_LT(pick, 4);
    }
}

TEST(RandomSwitchingAlone, ChildrenRemovedUnderTheShownIndexAreSkipped) {
    eng::Engine engine;
    engine.random().reseed(3);
    auto& parent = engine.createObject("Blinkers");
    std::vector<eng::GameObject*> children;
    for (int i = 0; i < 6; ++i) children.push_back(&engine.createObject("Child", &parent));
    auto& switcher = parent.addComponent<RandomActivation>();
    switcher.waitTime = 0.0f;
    while (switcher.LastObject() < 2) engine.tick(kFrame);  // showing one of the last four
    for (int i = 5; i >= 1; --i) engine.destroyImmediate(*children[static_cast<std::size_t>(i)]);
    engine.runFrames(3, kFrame);
    EXPECT_EQ(switcher.LastObject(), 0);  // the one child left
    EXPECT_TRUE(children[0]->activeSelf());
    EXPECT_EQ(engine.log().count("RandomActivation on 'Blinkers': no child "), 1u);
}

TEST(RandomSwitchingAlone, WithoutChildrenNothingIsShownOrHidden) {
    eng::Engine engine;
    auto& switcher = engine.createObject("Empty").addComponent<RandomActivation>();
    switcher.waitTime = 0.0f;
    engine.runFrames(10, kFrame);
    EXPECT_EQ(switcher.LastObject(), 0);
    EXPECT_TRUE(engine.log().lines().empty());
}

}  // namespace
}  // namespace uitest
