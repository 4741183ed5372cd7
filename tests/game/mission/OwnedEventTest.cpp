/*
 * Checks that handlers on an event belong to the component they were added with, and that the list
 * may change while the event is being raised. Each handler writes its name to a shared list, which
 * the tests compare with the expected calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/mission/OwnedEvent.h"

namespace {

class OwnedEventTest : public testing::Test {
protected:
    eng::Component& owner(const std::string& name) { return engine.createObject(name).addComponent<eng::Component>(); }
    eng::Engine engine;
    OwnedEvent event;
    std::vector<std::string> calls;
};

TEST_F(OwnedEventTest, HandlersGoWithTheirOwners) {
    auto& a = owner("A");
    auto& b = owner("B");
    event.add(a, [this] { calls.push_back("a"); });
    event.add(b, [this] { calls.push_back("b"); });
    EXPECT_TRUE(event.hasSubscribers());
    // A is destroyed without a remove(), so the first raise reaches only b. B is then removed by
    // hand and the second raise adds nothing.
    engine.destroyImmediate(a.gameObject());
    event.raise();
    event.remove(b);
    event.raise();
    EXPECT_EQ(calls, std::vector<std::string>{"b"});
    EXPECT_FALSE(event.hasSubscribers());
}

TEST_F(OwnedEventTest, ChangesDuringARaiseTakeEffectSafely) {
    auto& first = owner("First");
    auto& second = owner("Second");
    auto& late = owner("Late");
    // The first handler removes the second and adds a new one, as an animal removing itself
    // and another taking its place would.
    event.add(first, [&] {
        calls.push_back("first");
        event.remove(second);
        event.add(late, [this] { calls.push_back("late"); });
    });
    event.add(second, [this] { calls.push_back("second"); });
    event.raise();
    // The removed handler no longer runs, although its turn was still to come, and the added one
    // waits for the next raise.
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    calls.clear();
    event.remove(first);
    event.raise();
    EXPECT_EQ(calls, std::vector<std::string>{"late"});
}

}  // namespace
