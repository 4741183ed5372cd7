/*
 * Presses one button and checks the effects in four places: the calls recorded by the receiver on
 * Menu, the code listeners held in clicked, the current selection and the log. The fixture builds
 * the receiver and a button already bound to it, and the tests add bindings or listeners before
 * calling press(). A binding names an operation on a target object, while a listener is a callable
 * tied to an owner whose removal silences it. The last tests load bindings from JSON and clone a
 * template to see which object the copied binding calls.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"

namespace {

class ButtonTest : public uitest::UiFixture {
protected:
    // The body runs after the members below are built, so play and menu exist here. Every test
    // therefore starts with one Ping binding, which comes first in receiver.calls unless the test
    // replaces or clears onClick.
    ButtonTest() { play.bind(menu, "Ping"); }
    // Members are built in declaration order: receiver needs menu, and play needs canvas as its
    // parent. Keep this order.
    eng::GameObject& menu = engine.createObject("Menu");
    uitest::Receiver& receiver = menu.addComponent<uitest::Receiver>();
    eng::GameObject& canvas = element("Canvas", {0, 0}, {800, 600});
    eng::Button& play = button("Play", {10, 10}, {100, 40}, &canvas);
};

TEST_F(ButtonTest, PressReachesTheBoundOperationsThenTheListeners) {
    std::vector<std::string> order;
    play.bind(menu, "Take", 3);
    play.clicked.add(hud, [&] { order.push_back("listener"); });
    EXPECT_TRUE(play.press());
    EXPECT_EQ(receiver.calls, (std::vector<std::string>{"Ping", "Take"}));
    // Two operations ran but only one value was recorded, so Ping leaves none and the 3 belongs to
    // Take.
    EXPECT_EQ(receiver.values, (std::vector<float>{3.0f}));
    EXPECT_EQ(order, (std::vector<std::string>{"listener"}));
}

TEST_F(ButtonTest, ThePressedButtonIsSelectedBeforeItsOperationsRun) {
    play.press();
    // The receiver notes the selection while its operation runs, so this fails if press() selects
    // the button only afterwards.
    EXPECT_EQ(receiver.selectedDuringCall, &play.gameObject());
    EXPECT_EQ(engine.service<eng::EventSystem>().currentSelected(), &play.gameObject());
}

TEST_F(ButtonTest, PressIsRefusedWhenTheButtonCannotTakeInput) {
    auto& group = canvas.addComponent<eng::CanvasGroup>();
    // set(true) puts the obstacle in place and set(false) takes it away again; blocks says whether
    // a press must fail in between.
    struct Case {
        const char* what;
        std::function<void(bool)> set;
        bool blocks;
    };
    const Case cases[] = {
        {"not interactable", [&](bool on) { play.interactable = !on; }, true},
        {"button disabled", [&](bool on) { play.setEnabled(!on); }, true},
        {"object inactive", [&](bool on) { play.gameObject().setActive(!on); }, true},
        {"parent inactive", [&](bool on) { canvas.setActive(!on); }, true},
        {"group not interactable", [&](bool on) { group.interactable = !on; }, true},
        {"a disabled group not interactable",
         [&](bool on) {
             // The flag forbids input, but the group carrying it is disabled and so has no say:
             // the press goes through.
             group.interactable = !on;
             group.setEnabled(!on);
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The closing press of the previous case left a call behind, which would spoil the count
        // below.
        receiver.calls.clear();
        c.set(true);
        EXPECT_EQ(play.press(), !c.blocks);
        EXPECT_EQ(receiver.calls.size(), c.blocks ? 0u : 1u);
        // All cases share one button, so each undoes its obstacle. The press that follows also
        // proves that nothing else was holding the button back.
        c.set(false);
        EXPECT_TRUE(play.press());
    }
}

TEST_F(ButtonTest, AListenerRunsOnlyWhileItsOwnerIsThereOrUntilItIsRemoved) {
    // The HUD that listened closes with its scene; the menu's own listener is taken out.
    auto& closing = engine.createObject("Pause").addComponent<uitest::Hud>();
    int hudCalls = 0, closingCalls = 0, immediateCalls = 0;
    auto& gone = engine.createObject("Gone").addComponent<uitest::Hud>();
    const eng::ListenerToken mine = play.clicked.add(hud, [&] { ++hudCalls; });
    play.clicked.add(closing, [&] { ++closingCalls; });
    play.clicked.add(gone, [&] { ++immediateCalls; });
    // The owner goes before any press, so its listener never runs and only those of hud and
    // closing are left to count.
    engine.destroyImmediate(gone.gameObject());
    play.press();
    EXPECT_EQ(immediateCalls, 0) << "removed at once: dropped at once";
    EXPECT_EQ(play.clicked.size(), 2u);

    engine.destroy(closing.gameObject());
    // Unlike destroyImmediate above, destroy() is given a frame to take effect before the next
    // press.
    engine.tick(1.0 / 60);
    play.press();
    EXPECT_EQ(closingCalls, 1) << "only the press before its removal";
    EXPECT_EQ(hudCalls, 2);

    EXPECT_TRUE(play.clicked.remove(mine));
    EXPECT_FALSE(play.clicked.remove(mine)) << "a token removes once";
    EXPECT_FALSE(play.clicked.remove(eng::ListenerToken{}));
    play.press();
    EXPECT_EQ(hudCalls, 2);
    // The hud listener went by its token and the other two with their owners, which leaves none.
    EXPECT_EQ(play.clicked.size(), 0u);
}

TEST_F(ButtonTest, AListenerRemovedDuringAPressDoesNotRunInIt) {
    // The first listener closes the HUD the second one belongs to, in the same click.
    auto& pause = engine.createObject("Pause").addComponent<uitest::Hud>();
    int pauseCalls = 0, laterCalls = 0;
    // Declared ahead of the first listener, which captures it by reference and reads it only when
    // pressed, after the token has been assigned below.
    eng::ListenerToken later;
    bool closed = false;
    play.clicked.add(hud, [&] {
        // This listener runs again on the second press, when pause no longer exists; the flag
        // keeps it from touching that object twice.
        if (closed) return;
        closed = true;
        engine.destroyImmediate(pause.gameObject());
        play.clicked.remove(later);
        play.clicked.add(hud, [&] { ++laterCalls; });
    });
    play.clicked.add(pause, [&] { ++pauseCalls; });
    later = play.clicked.add(hud, [&] { ++laterCalls; });
    play.press();
    EXPECT_EQ(pauseCalls, 0);
    EXPECT_EQ(laterCalls, 0) << "the removed one is skipped; the one added waits for the next press";
    play.press();
    // A count of 2 would mean that the removed listener had come back as well.
    EXPECT_EQ(laterCalls, 1) << "the one added during the first press";
}

TEST_F(ButtonTest, BindingProblemsAreReportedAndTheRestStillRuns) {
    auto& doomed = engine.createObject("Doomed");
    // Drops the fixture's own Ping, so the single call counted at the end can only come from the
    // last binding.
    play.onClick.clear();
    play.bind(doomed, "Ping");
    play.bind(menu, "NoSuchOperation");
    // This binding carries a path instead of an object, and nothing in the scene lies at that
    // path.
    eng::OperationBinding byPath;
    byPath.targetPath = "Nowhere/Child";
    byPath.operation = "Ping";
    play.onClick.push_back(byPath);
    play.bind(menu, "Ping");
    // Destroyed after binding and before the press, so the binding outlives its target.
    engine.destroyImmediate(doomed);

    // Three of the four bindings fail, yet the press counts as taken and the fourth still reaches
    // the receiver.
    EXPECT_TRUE(play.press());
    EXPECT_TRUE(logged("button 'Play': cannot call 'Ping': its target is gone"));
    EXPECT_TRUE(logged("no component on 'Menu' takes operation 'NoSuchOperation'"));
    EXPECT_TRUE(logged("no object at 'Nowhere/Child'"));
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
    // setField returns an error text, empty on success. Loading replaces the list: the calls below
    // are Take and Ping, without the fixture's earlier Ping in front.
    ASSERT_EQ(registry.setField(play, "onClick", content, &resolver), "");
    play.press();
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
    // Each message must contain the expected fragment and also name the field, so that an author
    // can find the bad value.
    for (const auto& b : bad) {
        const auto error = registry.setField(play, "onClick", nlohmann::json::parse(b.json), &resolver);
        EXPECT_NE(error.find(b.error), std::string::npos) << error;
        EXPECT_NE(error.find("onClick"), std::string::npos) << error;
    }
    // The two entries are those of the good content loaded first.
    EXPECT_EQ(play.onClick.size(), 2u) << "a bad value leaves the field as it was";
}

TEST_F(ButtonTest, ASpawnedCopyCallsIntoItsOwnCopy) {
    // A template whose button calls an operation inside the same template.
    auto& templ = engine.createTemplate("Row");
    auto& inner = engine.createTemplate("Inner");
    inner.transform().setParent(&templ.transform(), false);
    inner.addComponent<uitest::Receiver>();
    auto& rowButton = templ.addComponent<eng::Button>();
    // The target is the original Inner. Instantiating has to redirect it to the copied child, or
    // every row would call into the template.
    rowButton.bind(inner, "Ping");
    rowButton.clicked.add(hud, [] { FAIL() << "code listeners stay with the original"; });

    auto& copy = engine.instantiate(templ);
    copy.getComponent<eng::Button>()->press();
    // Inner is the only child of Row, so child 0 of the copy is its counterpart.
    auto* copiedReceiver = copy.transform().child(0)->gameObject().getComponent<uitest::Receiver>();
    EXPECT_EQ(copiedReceiver->calls.size(), 1u);
    EXPECT_TRUE(inner.getComponent<uitest::Receiver>()->calls.empty());
}

}  // namespace
