/*
 * Builds small menus in code and checks which faults are found in their draw lists, from poor
 * contrast and small targets to overlaps and missing backdrops. faults() lays the tree out at two
 * text scales and passes both lists to findScreenFaults; the table expects a certain fault from
 * each scene, while the sound menus expect none. Another test installs the running audit and ticks
 * the engine, because that one reports through a callback and waits for a fault to settle. The
 * last reads the legibility of a single text directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "LayoutFixture.h"
#include "engine/ui/Legibility.h"
#include "engine/ui/ScreenAudit.h"
#include "engine/ui/Slider.h"

namespace {

class ScreenAuditTest : public uitest::LayoutFixture {
protected:
    // A dark full-screen menu to put things on.
    eng::GameObject& menu() { return panel("Menu", {0, 0}, {1280, 720}, {0.1f, 0.12f, 0.1f, 1}); }

    // The second list is the same screen with text at twice the size, so one call sees both
    // scales. Both lists live until the search returns.
    std::vector<eng::ScreenFault> faults() {
        const eng::DrawList list = layout();
        const eng::DrawList wide = layout({1280, 720}, 2.0f);
        return eng::findScreenFaults(list, &wide);
    }
    // One line for each fault and an empty string for none, so a comparison with "" prints the
    // whole list when it fails.
    static std::string describe(const std::vector<eng::ScreenFault>& faults) {
        std::string all;
        for (const auto& f : faults) all += f.path + ": " + f.what + " (" + f.figures + ")\n";
        return all;
    }
};

TEST_F(ScreenAuditTest, ALegibleMenuHasNoFault) {
    auto& m = menu();
    labelledButton("Hunt", {100, 300}, {240, 80}, "HUNT", &m);
    labelledButton("Shop", {100, 200}, {240, 80}, "SHOP", &m);
    auto& title = element("Title", {100, 500}, {600, 100}, &m);
    auto& t = title.addComponent<eng::Text>();
    t.text = "SELECT LEVEL";
    t.fontSize = 40;
    auto& volume = element("Volume", {600, 300}, {300, 50}, &m);
    volume.addComponent<eng::Slider>();
    label(volume, "VOLUME", uitest::kWhite);
    EXPECT_EQ(describe(faults()), "");
}

// A scene to build and the fault it must show. Path and fault have to match exactly, while figures
// need only occur within the reported ones.
struct FaultCase {
    const char* what;
    std::function<void(ScreenAuditTest&, eng::GameObject& menu)> build;
    std::string path;
    std::string fault;
    std::string figures;  // a part of them
};

// One scene per fault, each with the one mistake the issue saw in the game.
const FaultCase kFaults[] = {
    {"white on white",
     [](auto& f, auto& m) {
         // The same scene appears twice in the table because it produces two faults: one on the
         // label for its contrast, one on the button for having nothing readable.
         auto& b = f.panel("Hunt", {100, 300}, {240, 80}, uitest::kWhite, &m);
         // The lambda's parameters are auto, so the type of b is dependent and the call needs the
         // template keyword.
         b.template addComponent<eng::Button>();
         // The label's default size of 24 puts its floor at 3.0, and white on white has a ratio of
         // 1.00.
         f.label(b, "HUNT", uitest::kWhite);
     },
     "Menu/Hunt/Label", "text below the contrast floor", "1.00:1, floor 3.0:1, text #FFFFFF on #FFFFFF"},
    {"the same button has no readable label",
     [](auto& f, auto& m) {
         auto& b = f.panel("Hunt", {100, 300}, {240, 80}, uitest::kWhite, &m);
         b.template addComponent<eng::Button>();
         f.label(b, "HUNT", uitest::kWhite);
     },
     "Menu/Hunt", "no readable label", "button"},
    {"tiny print",
     [](auto& f, auto& m) {
         f.label(f.panel("Note", {100, 100}, {300, 40}, uitest::kNavy, &m), "fine print", uitest::kWhite, 10);
     },
     "Menu/Note/Label", "text below 12 px", "10.0 px high"},
    {"a HUD text with no rectangle",
     [](auto& f, auto& m) { f.engine.createObject("Clock", &m).template addComponent<eng::Text>().text = "1:30"; },
     "Menu/Clock", "text drawn nowhere", "no RectTransform"},
    {"a title too long for its box",
     [](auto& f, auto& m) {
         f.label(f.panel("Box", {100, 100}, {80, 40}, uitest::kNavy, &m), "LEVEL COMPLETE", uitest::kWhite, 20);
     },
     "Menu/Box/Label", "text does not fit its box", "at text size 1.0"},
    {"an object name as label",
     [](auto& f, auto& m) {
         auto& b = f.panel("ScopeButton", {100, 100}, {240, 80}, uitest::kNavy, &m);
         b.template addComponent<eng::Button>();
         f.label(b, "ScopeButton", uitest::kWhite);
     },
     "Menu/ScopeButton/Label", "stand-in label", "\"ScopeButton\""},
    {"the pause button cut at the right edge",
     [](auto& f, auto& m) {
         // 1200 + 96 = 1296, which is 16 px past the right edge at 1280.
         f.labelledButton("Pause", {1200, 600}, {96, 60}, "II", &m);
     },
     "Menu/Pause", "partly outside the window", "1200,600 to 1296,660 on 1280 x 720"},
    {"a small target",
     [](auto& f, auto& m) {
         f.labelledButton("Close", {100, 100}, {30, 30}, "X", &m);
     },
     "Menu/Close", "target below 44 x 44 px", "30 x 30 px"},
    {"two scope buttons overlapping",
     [](auto& f, auto& m) {
         f.labelledButton("Scope", {1000, 200}, {160, 60}, "SCOPE", &m);
         // The first button covers y 200 to 260 and this one 230 to 290, so they share 30 px over
         // the full width of 160. The fault goes to the later of the two.
         f.labelledButton("Unscope", {1000, 230}, {160, 60}, "BACK", &m);
     },
     "Menu/Unscope", "overlaps", "'Menu/Scope' by 160 x 30 px"},
    {"an invisible veil over a button",
     [](auto& f, auto& m) {
         auto& b = f.labelledButton("Missions", {100, 300}, {240, 80}, "MISSIONS", &m);
         // Fully transparent, but its image still catches hits. As a child of the button it is
         // drawn above it and covers it exactly.
         f.panel("Veil", {0, 0}, {240, 80}, {0, 0, 0, 0}, &b);
     },
     "Menu/Missions", "cannot be pressed at its middle", "'Menu/Missions/Veil' takes the press"},
    {"a modal group with no dimmer",
     [](auto& f, auto& m) {
         auto& d = f.panel("Pause", {400, 200}, {480, 320}, uitest::kNavy, &m);
         // The group declares itself modal, but the scene has no image with the backdrop role.
         d.template addComponent<eng::CanvasGroup>().modal = true;
         f.labelledButton("Home", {40, 40}, {200, 80}, "HOME", &d);
     },
     "Menu/Pause", "modal panel without a backdrop", "no dimmer"},
    {"a see-through shop over the level selection",
     [](auto& f, auto& m) {
         f.labelledButton("Start", {500, 100}, {240, 80}, "START", &m);
         // Nothing marks this panel as modal. It counts as one by what it does: at alpha 0.6 it
         // spans x 300 to 1000 and y 50 to 550, with the whole Start button behind it.
         f.panel("Shop", {300, 50}, {700, 500}, {0.1f, 0.1f, 0.3f, 0.6f}, &m);
     },
     "Menu/Shop", "modal panel without a backdrop", "it covers 'Menu/Start'"},
};

TEST_F(ScreenAuditTest, EachFaultIsFoundWithItsPlaceAndFigures) {
    eng::GameObject* last = nullptr;
    for (const auto& c : kFaults) {
        SCOPED_TRACE(c.what);
        // The previous menu has to go at once, since no frame runs between cases and its faults
        // would show up in the next search.
        if (last) engine.destroyImmediate(*last);
        last = &menu();
        c.build(*this, *last);
        const std::vector<eng::ScreenFault> found = faults();
        // A scene may show further faults besides the expected one, so a single match among them
        // is enough.
        bool seen = false;
        for (const auto& f : found)
            seen = seen || (f.path == c.path && f.what == c.fault && f.figures.find(c.figures) != std::string::npos);
        EXPECT_TRUE(seen) << "found:\n" << describe(found);
    }
}

TEST_F(ScreenAuditTest, ABackdropMakesAModalPanelRightAndDimsWhatIsBehind) {
    auto& m = menu();
    labelledButton("Start", {500, 100}, {240, 80}, "START", &m);
    auto& dim = panel("Dim", {0, 0}, {1280, 720}, {0, 0, 0, 0.6f}, &m);
    // The role is what makes this image count as a dimmer. The dialog is its child and is
    // therefore drawn above it, undimmed.
    dim.getComponent<eng::Image>()->role = "backdrop";
    dim.addComponent<eng::CanvasGroup>().modal = true;
    auto& dialog = panel("Dialog", {300, 50}, {700, 500}, uitest::kNavy, &dim);
    labelledButton("Ok", {100, 100}, {200, 80}, "OK", &dialog);
    // START is dimmed behind the backdrop: not a fault of contrast, nor of a label.
    EXPECT_EQ(describe(faults()), "");
}

TEST_F(ScreenAuditTest, TheAuditReportsEachFaultOnceWithItsScene) {
    auto& m = menu();
    auto& clock = engine.createObject("Clock", &m);
    auto& text = clock.addComponent<eng::Text>();
    text.text = "1:30";
    std::vector<std::string> lines;
    auto& audit = eng::installScreenAudit(engine, [&](const std::string& line) { lines.push_back(line); });
    // The clock's fault holds still; it is reported once, however long it lasts.
    for (int i = 0; i < 100; ++i) {
        // The words change every frame, from 1:10 to 1:59, so the audit must recognise the fault
        // by something other than the text shown.
        text.text = "1:" + std::to_string(10 + i % 50);
        engine.tick();
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("screen audit: "), std::string::npos);
    EXPECT_NE(lines[0].find(": Menu/Clock: text drawn nowhere (it has no RectTransform)"), std::string::npos);
    // A fault that shows for less than the settling time is a passing moment.
    auto& flash = panel("Flash", {100, 100}, {200, 60}, uitest::kWhite, &m);
    label(flash, "PLAY", uitest::kWhite);
    // One frame short of the settling time; the panel is then hidden, so its unreadable label is
    // never reported.
    for (int i = 0; i < eng::ScreenAudit::kSettleFrames - 1; ++i) engine.tick();
    flash.setActive(false);
    // A panel fading out for a long while: its figures change every frame.
    auto& out = labelledButton("Out", {400, 100}, {200, 60}, "GONE", &m);
    auto& group = out.addComponent<eng::CanvasGroup>();
    for (int i = 0; i < 3 * eng::ScreenAudit::kSettleFrames; ++i) {
        // The alpha drops by 0.003 a frame, so the measured contrast keeps moving and the fault
        // does not settle, although the loop lasts three settling times.
        group.alpha = 0.3f - 0.003f * static_cast<float>(i);
        engine.tick();
    }
    EXPECT_EQ(lines.size(), 1u) << lines.back();
    // Where it comes to rest, unreadable, it is a fault.
    for (int i = 0; i < eng::ScreenAudit::kSettleFrames; ++i) engine.tick();
    // The alpha now holds still, and two lines join the clock's: one for the label's contrast and
    // one for the button left without a readable label.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[1].find("Menu/Out/Label: text below the contrast floor"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("Menu/Out: no readable label (button, its best text 1.0"), std::string::npos) << lines[2];
    EXPECT_EQ(audit.faultCount(), 3u);
}

TEST_F(ScreenAuditTest, LegibilityTakesTheWorstWorldBehindASeeThroughPanel) {
    // Placed without a menu behind it, so the game world shows through the plate.
    auto& plate = panel("Plate", {100, 100}, {300, 60}, {0, 0, 0, 0.3f});
    label(plate, "KILLS 1/3", uitest::kWhite, 20);
    eng::DrawList list = layout();
    // Entry 0 is the plate and entry 1 its label. White seen through black at alpha 0.3 becomes a
    // 0.7 grey, and white text on that reaches only about 2.1:1.
    eng::TextLegibility read = eng::readLegibility(list, 1);
    // Over a white world the plate barely darkens it: white text is unreadable there.
    EXPECT_LT(read.contrast, 3.0f);
    EXPECT_FALSE(read.legible());
    // The same white world now comes through as a 0.15 grey, which gives white text about 15:1.
    plate.getComponent<eng::Image>()->color.a = 0.85f;  // a solid text plate
    list = layout();
    read = eng::readLegibility(list, 1);
    EXPECT_GE(read.contrast, 4.5f);
    EXPECT_TRUE(read.legible());
    // Created later and so drawn above the plate; it spans x 150 to 450 and hides the middle of
    // the label, which is centred at 250.
    auto& cover = panel("Cover", {150, 100}, {300, 60}, uitest::kNavy);
    list = layout();
    read = eng::readLegibility(list, 1);
    EXPECT_TRUE(read.covered);
    EXPECT_EQ(read.coveredBy->object, &cover);
}

}  // namespace
