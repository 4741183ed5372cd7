/*
 * Presses a button in code and checks which bound operations and listeners run, when a press is
 * refused, and how bindings behave when they are broken, loaded from JSON or copied with a
 * template. A press goes from the button through its list of bindings to a receiver component,
 * which records the operation names, arguments and current selection for the tests to compare. The
 * bindings run in list order, and the fixture puts one "Ping" on the menu in front of whatever a
 * test adds.
 */
#include <gtest/gtest.h>

#include <map>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"

namespace {

class ButtonTest : public uitest::UiFixture {
protected:
    // The body runs after all the members below are initialised, so play and menu can be used here
    // although they are declared later.
    ButtonTest() { play.bind(menu, "Ping"); }
    eng::GameObject& menu = engine.createObject("Menu");
    uitest::Receiver& receiver = menu.addComponent<uitest::Receiver>();
    eng::GameObject& canvas = element("Canvas", {0, 0}, {800, 600});
    eng::Button& play = button("Play", {10, 10}, {100, 40}, &canvas);
};

TEST_F(ButtonTest, PressReachesTheBoundOperationsThenTheListeners) {
    std::vector<std::string> order;
    play.bind(menu, "Take", 3);
    play.clicked.add([&] { order.push_back("listener"); });
    EXPECT_TRUE(play.press());
    EXPECT_EQ(receiver.calls, (std::vector<std::string>{"Ping", "Take"}));
    // Only "Take" was bound with an argument, so "Ping" leaves no value behind.
    EXPECT_EQ(receiver.values, (std::vector<float>{3.0f}));
    EXPECT_EQ(order, (std::vector<std::string>{"listener"}));
}

TEST_F(ButtonTest, ThePressedButtonIsSelectedBeforeItsOperationsRun) {
    play.press();
    // The receiver noted the selection while the operation ran. The check after the press alone
    // could not tell whether selecting came first.
    EXPECT_EQ(receiver.selectedDuringCall, &play.gameObject());
    EXPECT_EQ(engine.service<eng::EventSystem>().currentSelected(), &play.gameObject());
}

TEST_F(ButtonTest, PressIsRefusedWhenTheButtonCannotTakeInput) {
    auto& group = canvas.addComponent<eng::CanvasGroup>();
    // Each entry sets up one obstacle when given true and removes it when given false. The map
    // runs them in order of their names, which is harmless as long as each one undoes itself
    // fully.
    const std::map<std::string, std::function<void(bool)>> blockers = {
        {"not interactable", [&](bool on) { play.interactable = !on; }},
        {"button disabled", [&](bool on) { play.setEnabled(!on); }},
        {"object inactive", [&](bool on) { play.gameObject().setActive(!on); }},
        {"parent inactive", [&](bool on) { canvas.setActive(!on); }},
        {"group not interactable", [&](bool on) { group.interactable = !on; }},
    };
    for (const auto& [what, block] : blockers) {
        SCOPED_TRACE(what);
        // Clears the calls of the previous round, so that the count of 1 below stands for this
        // round's press only.
        receiver.calls.clear();
        block(true);
        EXPECT_FALSE(play.press());
        EXPECT_TRUE(receiver.calls.empty());
        block(false);
        // Pressing again after the obstacle is lifted shows that it was the cause of the refusal
        // and that nothing lingers into the next round.
        EXPECT_TRUE(play.press());
        EXPECT_EQ(receiver.calls.size(), 1u);
    }
}

TEST_F(ButtonTest, ADisabledGroupDoesNotBlock) {
    auto& group = canvas.addComponent<eng::CanvasGroup>();
    group.interactable = false;
    // The same setting on an enabled group refuses the press, so the group's enabled state is what
    // makes the difference here.
    group.setEnabled(false);
    EXPECT_TRUE(play.press());
}

TEST_F(ButtonTest, BindingProblemsAreReportedAndTheRestStillRuns) {
    auto& doomed = engine.createObject("Doomed");
    // Drops the fixture's own "Ping", so the one call counted at the end must come from the last
    // binding.
    play.onClick.clear();
    play.bind(doomed, "Ping");
    play.bind(menu, "NoSuchOperation");
    eng::OperationBinding byPath;
    // This binding has only a path, and a path that leads nowhere is reported when the button is
    // pressed.
    byPath.targetPath = "Nowhere/Child";
    byPath.operation = "Ping";
    play.onClick.push_back(byPath);
    play.bind(menu, "Ping");
    // Destroyed after binding and without waiting for a frame, so the binding still exists at the
    // press but its target does not.
    engine.destroyImmediate(doomed);

    EXPECT_TRUE(play.press());
    EXPECT_TRUE(logged("button 'Play': cannot call 'Ping': its target is gone"));
    EXPECT_TRUE(logged("no component on 'Menu' takes operation 'NoSuchOperation'"));
    EXPECT_TRUE(logged("no object at 'Nowhere/Child'"));
    // The working binding comes last, so its call shows that the three failures before it did not
    // stop the run.
    EXPECT_EQ(receiver.calls.size(), 1u);
}

// A resolver over the fixture's objects, as the scene loader supplies one.
class ByName : public eng::ReferenceResolver {
public:
    explicit ByName(eng::Engine& e) : engine(e) {}
    eng::GameObject* resolveObject(std::string_view path) override { return eng::findObjectByPath(engine, path); }
    eng::Engine& engine;
};

TEST_F(ButtonTest, BindingsLoadFromContent) {
    ByName resolver(engine);
    auto& registry = eng::ComponentRegistry::global();
    const auto content = nlohmann::json::parse(R"([{"target": "Menu", "op": "Take", "arg": 2.5},
                                                    {"target": "Menu", "op": "Ping"}])");
    // An empty string means success; otherwise the result is the error text.
    ASSERT_EQ(registry.setField(play, "onClick", content, &resolver), "");
    play.press();
    // Loading replaces the list: had it been added to, the fixture's "Ping" would come first and
    // there would be three calls.
    EXPECT_EQ(receiver.calls, (std::vector<std::string>{"Take", "Ping"}));
    EXPECT_EQ(receiver.values, (std::vector<float>{2.5f}));

    const struct {
        const char* json;
        const char* error;
    } bad[] = {
        {R"([{"target": "Menu"}])", "\"op\" must name an operation"},
        {R"([{"target": "Canvas/Missing", "op": "Ping"}])", "no object at path 'Canvas/Missing'"},
        {R"([{"target": "Menu", "op": "Ping", "arg": [1]}])", "\"arg\" must be"},
        {R"(["Menu.Ping"])", "expected {\"target\", \"op\"}"},
    };
    for (const auto& b : bad) {
        const auto error = registry.setField(play, "onClick", nlohmann::json::parse(b.json), &resolver);
        // Looks for a fragment only, so the wording around it may change, but the message must
        // also name the field.
        EXPECT_NE(error.find(b.error), std::string::npos) << error;
        EXPECT_NE(error.find("onClick"), std::string::npos) << error;
    }
    EXPECT_EQ(play.onClick.size(), 2u) << "a bad value leaves the field as it was";
}

TEST_F(ButtonTest, ASpawnedCopyCallsIntoItsOwnCopy) {
    // A template whose button calls an operation inside the same template.
    auto& templ = engine.createTemplate("Row");
    auto& inner = engine.createTemplate("Inner");
    inner.transform().setParent(&templ.transform(), false);
    inner.addComponent<uitest::Receiver>();
    auto& rowButton = templ.addComponent<eng::Button>();
    // The target lies inside the template, so instantiating has to point the copied binding at the
    // copied child and not at this one.
    rowButton.bind(inner, "Ping");
    // Runs only if the listener was wrongly copied along, since the original button is never
    // pressed.
    rowButton.clicked.add([] { FAIL() << "code listeners stay with the original"; });

    auto& copy = engine.instantiate(templ);
    copy.getComponent<eng::Button>()->press();
    auto* copiedReceiver = copy.transform().child(0)->gameObject().getComponent<uitest::Receiver>();
    EXPECT_EQ(copiedReceiver->calls.size(), 1u);
    // An empty record on the original shows that the copy's press did not reach back into the
    // template.
    EXPECT_TRUE(inner.getComponent<uitest::Receiver>()->calls.empty());
}

}  // namespace
