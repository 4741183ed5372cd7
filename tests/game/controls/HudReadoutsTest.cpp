// The HUD's ammo readout follows the rifle in hand; the key help lists every binding, opens by
// itself once per save and toggles with F1.
#include "game/controls/HudReadouts.h"

#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "tests/game/weapon/rifle/RifleRig.h"

namespace {

class Readouts : public RifleRig {
protected:
    // Each test gets a fresh, empty store, and the scope makes Prefs use it, so "once per save"
    // starts anew. The store is declared first because the scope refers to it and must end before
    // it.
    eng::KeyValueStore store;
    eng::Prefs::Scope scope{store};

    void SetUp() override {
        RifleRig::SetUp();
        game::registerControlsKinds();
    }

    eng::Text& text(const char* name) { return engine.createObject(name).addComponent<eng::Text>(); }
};

TEST_F(Readouts, TheAmmoReadoutShowsTheMagazineOfTheRifleInHand) {
    auto& readout = engine.createObject("Ammo").addComponent<AmmoReadout>();
    readout.readout = &text("Count");
    frames(1);
    EXPECT_EQ(readout.readout->text, "- / -") << "no rig";
    readout.rifles = handler;
    gun->Clip = 5;
    gun->ClipSize = 5;
    frames(1);
    EXPECT_EQ(readout.readout->text, "5 / 5");
    // Lets the rifle's fire-rate gate pass, since a shot taken too early would not go off.
    frames(16);
    gun->Shoot();
    frames(128);  // the bolt moves the next cartridge in
    EXPECT_EQ(readout.readout->text, "4 / 5");

    auto& other = engine.createObject("Other Rifle", &mainCam->gameObject()).addComponent<Gun>();
    other.Clip = 12;
    other.ClipSize = 15;
    // With the first rifle's object hidden, the handler's current rifle becomes the other one, and
    // the readout has to follow without being told.
    handler->Guns = {gun, &other};
    gun->gameObject().setActive(false);
    frames(1);
    EXPECT_EQ(readout.readout->text, "12 / 15") << "the rifle now in hand";
}

TEST_F(Readouts, TheKeyHelpOpensOnceAndF1TogglesIt) {
    // Each call sets up another help with its own panel and runs one frame, in which it decides
    // whether to open. Both helps share the store, so the second finds the mark left by the first.
    const auto help = [&] {
        auto& panel = engine.createObject("Panel");
        auto& h = engine.createObject("Help").addComponent<KeyHelp>();
        h.panel = &panel;
        h.lines = &text("Lines");
        frames(1);
        return &h;
    };
    KeyHelp* first = help();
    EXPECT_TRUE(first->panel->activeSelf()) << "the first hunt of a save shows it";
    EXPECT_EQ(eng::Prefs::getInt(KeyHelp::kShownKey), 1);
    EXPECT_EQ(first->lines->text, game::keyHelpText());
    KeyHelp* later = help();
    EXPECT_FALSE(later->panel->activeSelf()) << "later hunts do not";
    // The key is released at 0.1 because a key still held does not count as a new press. Two
    // frames take in the first press, and the 14 after them reach past the second at 0.2.
    ASSERT_EQ(engine.service<eng::Input>().loadScript("0 key down F1\n0.1 key up F1\n0.2 key down F1\n", "f1"), 0);
    frames(2);
    EXPECT_TRUE(later->panel->activeSelf());
    EXPECT_FALSE(first->panel->activeSelf()) << "F1 toggles each help";
    frames(14);
    EXPECT_FALSE(later->panel->activeSelf()) << "and a second F1 hides it again";
}

// Every key, button and axis the game's controls read has its line in the help.
TEST(KeyHelpText, NamesEveryBinding) {
    const std::string help = game::keyHelpText();
    // The single letters carry their colon so that they match a line's label and not a letter
    // inside some word.
    for (const char* key :
         {"Mouse",       "W A S D",    "Left Shift", "Space", "Left button", "Right button", "Wheel",
          "Right Shift", "R:",         "Q:",         "Z X",   "C V",         "Esc",          "F1",
          "right stick", "left stick", "RT",         "LT",    "LB RB",       "Start",        "Back"}) {
        EXPECT_NE(help.find(key), std::string::npos) << key;
    }
}

}  // namespace
