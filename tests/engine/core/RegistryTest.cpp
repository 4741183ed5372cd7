/*
 * Tests how component kinds registered by name take field values from JSON and receive messages.
 * The helper kinds are added to one global registry, which the first two tests then read to set
 * fields by name, with a path resolver turning text into object references. Setting a field
 * returns a text: empty on success, otherwise the message that names the kind and field. The last
 * test sends operations by name through an object and its parent, and checks which receivers
 * accept the argument.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"

namespace {

// Has one registered field for each value type under test. The last two members are not
// registered; they only record which operations arrived.
class Lamp : public eng::Component {
public:
    float interval = 0.5f;
    int level = 1;
    bool lit = false;
    std::string label = "lamp";
    glm::vec3 offset{0.0f};
    eng::Ref<eng::GameObject> bulb;
    std::vector<float> steps;
    float damageTaken = 0.0f;
    int toggles = 0;

    void Toggle() { ++toggles; }
    void ApplyDamage(float d) { damageTaken += d; }
};

// A receiver whose operation takes a text: a number message does not reach it.
class Sign : public eng::Component {
public:
    std::string shown;
    void ApplyDamage(const std::string& s) { shown = s; }
};

// Stands in for a scene's path lookup. A path missing from the map gives null, which the registry
// reports as "no object at path".
class Resolver : public eng::ReferenceResolver {
public:
    std::map<std::string, eng::GameObject*> objects;
    eng::GameObject* resolveObject(std::string_view path) override {
        auto it = objects.find(std::string(path));
        return it == objects.end() ? nullptr : it->second;
    }
};

// Each test calls this on the same global registry, so in one process the kinds are added more
// than once under the same names.
void registerKinds() {
    eng::ComponentRegistry::global()
        .add<Lamp>("TestLamp")
        .field("interval", &Lamp::interval)
        .field("level", &Lamp::level)
        .field("lit", &Lamp::lit)
        .field("label", &Lamp::label)
        .field("offset", &Lamp::offset)
        .field("bulb", &Lamp::bulb)
        .field("steps", &Lamp::steps)
        .op("Toggle", &Lamp::Toggle)
        .op("ApplyDamage", &Lamp::ApplyDamage);
    // Shares its operation name with the lamp but takes text, so a message has to be matched by
    // argument type as well as by name.
    eng::ComponentRegistry::global().add<Sign>("TestSign").op("ApplyDamage", &Sign::ApplyDamage);
}

}  // namespace

TEST(Registry, FieldsReportTheirDefaultsAndTakeContentValues) {
    registerKinds();
    const eng::KindInfo* kind = eng::ComponentRegistry::global().find("TestLamp");
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->field("interval")->defaultValue, 0.5);
    EXPECT_EQ(kind->field("label")->defaultValue, "lamp");

    eng::Engine engine;
    auto& bulb = engine.createObject("Bulb");
    Resolver resolver;
    resolver.objects["Room/Bulb"] = &bulb;
    // The cast is unchecked and relies on the name being registered for this type. A null result
    // stays null, so the assertion below still catches a failed add.
    auto* lamp = static_cast<Lamp*>(engine.createObject("lamp").addComponent("TestLamp"));
    ASSERT_NE(lamp, nullptr);
    const auto& reg = eng::ComponentRegistry::global();
    EXPECT_EQ(reg.setField(*lamp, "interval", 2.5, &resolver), "");
    // Whole JSON numbers must be accepted where floats are stored.
    EXPECT_EQ(reg.setField(*lamp, "offset", nlohmann::json::array({1, 2, 3}), &resolver), "");
    EXPECT_EQ(reg.setField(*lamp, "bulb", "Room/Bulb", &resolver), "");
    EXPECT_EQ(reg.setField(*lamp, "steps", nlohmann::json::array({0.5, 1}), &resolver), "");
    EXPECT_FLOAT_EQ(lamp->interval, 2.5f);
    EXPECT_EQ(lamp->offset, glm::vec3(1, 2, 3));
    EXPECT_EQ(lamp->bulb.get(), &bulb);
    EXPECT_EQ(lamp->steps, (std::vector<float>{0.5f, 1.0f}));
}

TEST(Registry, BadContentValuesNameTheFieldAndLeaveItAlone) {
    registerKinds();
    eng::Engine engine;
    Resolver resolver;
    auto& lamp = engine.createObject("lamp").addComponent<Lamp>();
    const auto& reg = eng::ComponentRegistry::global();
    struct Case {
        const char* field;
        nlohmann::json value;
        const char* message;
    };
    // 1e12 is held as a floating-point JSON number, so it fails as "number", while 5000000000 is
    // an integer and fails on the 32-bit limit of 2147483647. Array elements are counted from 0,
    // so the text in second place is element 1.
    const Case cases[] = {
        {"level", "three", "TestLamp.level: expected a whole number, got string"},
        {"level", 1e12, "TestLamp.level: expected a whole number, got number"},
        {"level", 5000000000LL, "TestLamp.level: whole number out of the 32-bit range"},
        {"lit", 1, "TestLamp.lit: expected true or false, got number"},
        {"offset", nlohmann::json::array({1, 2}), "TestLamp.offset: expected an array of 3 numbers"},
        {"bulb", "Nowhere", "TestLamp.bulb: no object at path 'Nowhere'"},
        {"steps", nlohmann::json::array({1, "x"}), "TestLamp.steps: element 1: expected a number, got string"},
        {"colour", 1, "TestLamp.colour: no such field"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(reg.setField(lamp, c.field, c.value, &resolver), c.message) << c.field;
    }
    EXPECT_EQ(lamp.level, 1);
    EXPECT_FALSE(lamp.lit);
    // The first element of the bad array was valid, so an empty list shows that nothing is stored
    // until the whole array converts.
    EXPECT_TRUE(lamp.steps.empty());
}

TEST(Registry, MessagesReachMatchingOperationsUpThroughParents) {
    registerKinds();
    eng::Engine engine;
    auto& body = engine.createObject("body");
    auto& lamp = body.addComponent<Lamp>();
    auto& sign = body.addComponent<Sign>();
    auto& zone = engine.createObject("head", &body);
    // The number reaches the float operation (on the parent) but not the text one.
    EXPECT_EQ(zone.sendMessageUpwards("ApplyDamage", 40.0f), 1);
    EXPECT_FLOAT_EQ(lamp.damageTaken, 40.0f);
    EXPECT_EQ(sign.shown, "");
    EXPECT_EQ(zone.sendMessageUpwards("Missing"), 0);
    // The result counts the operations that ran: the 3 is dropped for the lamp's operation, and
    // the sign has none of that name.
    EXPECT_EQ(body.sendMessage("Toggle", 3), 1) << "an operation without a parameter takes any message";
    EXPECT_EQ(lamp.toggles, 1);
    EXPECT_TRUE(engine.callOperation(lamp, "Toggle"));
    // A direct call to one component answers with a bool, and a refused argument is also logged.
    EXPECT_FALSE(engine.callOperation(lamp, "ApplyDamage", std::string("x")));
    EXPECT_TRUE(engine.log().contains("cannot take the argument \"x\""));
}
