/*
 * Checks a table that reads and writes static members by name, using JSON values. The table and
 * the statics both outlive a single test, so what one test changes stays until resetAll puts the
 * first registered values back. Singletons are entries of a different sort: they read as the path
 * of the object they refer to and refuse to be set.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Statics.h"

namespace {

struct Holder : eng::Component {
    static int count;
    static bool flag;
    static float speed;
    static std::string label;
    static eng::Ref<Holder> instance;
};
int Holder::count = 3;
bool Holder::flag = false;
float Holder::speed = 1.5f;
std::string Holder::label = "start";
eng::Ref<Holder> Holder::instance;

// Runs at the start of each test, so the same names are registered repeatedly against one global
// table.
eng::StaticsTable& table() {
    auto& t = eng::StaticsTable::global();
    t.add("Holder.count", &Holder::count);
    t.add("Holder.flag", &Holder::flag);
    t.add("Holder.speed", &Holder::speed);
    t.add("Holder.label", &Holder::label);
    t.addSingleton("Holder.instance", &Holder::instance);
    return t;
}

}  // namespace

TEST(Statics, SetsByNameChecksTypesAndResetsToInitialValues) {
    auto& t = table();
    struct Case {
        const char* name;
        nlohmann::json value;
        bool ok;
    };
    // Types are matched strictly, except that a whole number may fill a float. 5000000000 is whole
    // but does not fit a 32-bit int, and 1 does not pass for true.
    const Case cases[] = {
        {"Holder.count", 7, true},       {"Holder.count", 1.5, false}, {"Holder.count", 5000000000LL, false},
        {"Holder.flag", true, true},     {"Holder.flag", 1, false},    {"Holder.speed", 2, true},
        {"Holder.label", "hello", true}, {"Holder.label", 3, false},   {"Holder.instance", "x", false},
        {"Holder.nothing", 1, false},
    };
    for (const auto& c : cases) {
        // set returns an error text, so an empty result means the value was accepted.
        EXPECT_EQ(t.set(c.name, c.value).empty(), c.ok) << c.name << " = " << c.value.dump();
    }
    EXPECT_EQ(Holder::count, 7);
    EXPECT_TRUE(Holder::flag);
    EXPECT_FLOAT_EQ(Holder::speed, 2.0f);
    EXPECT_EQ(Holder::label, "hello");

    // Registering again (as a second test would) keeps the first initial values.
    table();
    // Count is 7 when the second registration happens; getting 3 back proves it did not become the
    // new initial value.
    t.resetAll();
    EXPECT_EQ(Holder::count, 3);
    EXPECT_FALSE(Holder::flag);
    EXPECT_FLOAT_EQ(Holder::speed, 1.5f);
    EXPECT_EQ(Holder::label, "start");
}

TEST(Statics, SingletonReadsAsItsObjectPathUntilRemoved) {
    auto& t = table();
    eng::Engine engine;
    auto& parent = engine.createObject("Hud");
    auto& child = engine.createObject("Panel", &parent);
    Holder::instance = &child.addComponent<Holder>();
    EXPECT_EQ(t.snapshot()["Holder.instance"], "Hud/Panel");
    engine.destroyImmediate(child);
    EXPECT_TRUE(t.snapshot()["Holder.instance"].is_null());
    EXPECT_EQ(t.find("Holder.instance")->typeName, "singleton");
}
