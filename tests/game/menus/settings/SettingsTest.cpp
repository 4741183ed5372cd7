// The settings panel and the tutorial on their own.
#include <optional>

#include <gtest/gtest.h>

#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/core/Statics.h"
#include "engine/services/Platform.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/menus/settings/PlayerOptions.h"
#include "game/menus/settings/SettingPanel.h"
#include "game/menus/settings/SettingsKinds.h"
#include "game/menus/settings/TutorialHandler.h"

namespace {

// Gives each test an engine, an empty preference store and one panel with no sliders or label
// attached, so a test wires up just the controls it needs. The sound and music flags and the
// tutorial's instance are static and would outlive a test, which is why the statics are reset at
// both ends.
class Settings : public ::testing::Test {
protected:
    // The members, panel included, are built before this body runs, so the reset happens with the
    // panel already in place.
    Settings() {
        game::registerSettingsKinds();
        eng::StaticsTable::global().resetAll();
    }
    // This body runs before the members are destroyed, so the statics are cleared while the engine
    // still exists.
    ~Settings() override { eng::StaticsTable::global().resetAll(); }

    bool audioPaused() { return engine.service<eng::AudioService>().paused(); }

    eng::Engine engine{3};
    eng::KeyValueStore store;
    // Takes the store by reference, so it has to be declared after it and is destroyed before it.
    // While it lives, the tests see the panel's saved options in this store.
    eng::Prefs::Scope scope{store};
    // The initialiser uses the engine, so this member must stay below it.
    SettingPanel& panel = engine.createObject("Settings").addComponent<SettingPanel>();
};

TEST_F(Settings, QualityIsTheSliderValueWithoutItsFraction) {
    auto& slider = engine.createObject("Quality").addComponent<eng::Slider>();
    // The range is set before the values, since the loop goes up to 3.0.
    slider.setMaxValue(3.0f);
    panel.MySLider = &slider;
    // The fraction is cut, not rounded: 2.9 gives level 2 and 0.5 gives 0, while the top of the
    // slider, 3.0, still reaches level 3.
    for (const auto& [value, level] : {std::pair{2.9f, 2}, std::pair{0.5f, 0}, std::pair{3.0f, 3}}) {
        slider.setValue(value);
        panel.QualityFun();
        EXPECT_EQ(engine.service<eng::Platform>().qualityLevel(), level) << value;
    }
}

TEST_F(Settings, WithoutASliderTheQualityStaysAndTheGapIsReported) {
    const int before = engine.service<eng::Platform>().qualityLevel();
    panel.QualityFun();
    EXPECT_EQ(engine.service<eng::Platform>().qualityLevel(), before);
    EXPECT_TRUE(engine.log().contains("MySLider"));
}

TEST_F(Settings, TheSoundButtonPausesThenResumesAllAudio) {
    panel.Soundfun();
    EXPECT_TRUE(SettingPanel::issound);
    EXPECT_TRUE(audioPaused());
    panel.Soundfun();
    EXPECT_FALSE(SettingPanel::issound);
    EXPECT_FALSE(audioPaused());
}

// The button acts on its own flag and not on the real audio state. Here the flag is still set
// after the audio was resumed elsewhere, so the second press clears the flag with nothing left to
// resume, and it takes a third press to pause again.
TEST_F(Settings, AfterAHuntResumedTheAudioTheNextPressOnlyClearsTheFlag) {
    panel.Soundfun();
    engine.service<eng::AudioService>().setPaused(false);  // the hunt scene controller does this
    panel.Soundfun();
    EXPECT_FALSE(SettingPanel::issound);
    EXPECT_FALSE(audioPaused());
    panel.Soundfun();
    EXPECT_TRUE(audioPaused());
}

TEST_F(Settings, TheMusicButtonOnlyFlipsItsFlag) {
    panel.Musicfun();
    EXPECT_TRUE(SettingPanel::ismusic);
    EXPECT_FALSE(audioPaused());
    panel.Musicfun();
    EXPECT_FALSE(SettingPanel::ismusic);
}

TEST_F(Settings, QualityPickedOnThePanelIsSavedAsTheLevelItBecame) {
    auto& slider = engine.createObject("Quality").addComponent<eng::Slider>();
    slider.setMaxValue(5.0f);
    panel.MySLider = &slider;
    // Before the first pick the level reads as absent, which differs from a saved level 0.
    EXPECT_FALSE(PlayerOptions::read().qualityLevel.has_value());
    slider.setValue(1.7f);
    panel.QualityFun();
    EXPECT_EQ(store.getInt("Quality"), 1);
    slider.setValue(5.0f);  // beyond the last of the four levels: clamped, and saved so
    panel.QualityFun();
    EXPECT_EQ(store.getInt("Quality"), engine.service<eng::Platform>().qualityLevelCount() - 1);
    EXPECT_EQ(PlayerOptions::read().qualityLevel, std::optional<int>(3));
}

// Factors are stored as whole percents, rounded to the nearest: 0.456 becomes 46, where cutting
// would give 45. Reading divides by 100 again, so the value comes back as 0.46 and not as the
// 0.456 that was set.
TEST_F(Settings, OptionSlidersSaveTheirFactorAsPercent) {
    auto& sensitivity = engine.createObject("Sensitivity").addComponent<eng::Slider>();
    auto& textSize = engine.createObject("TextSize").addComponent<eng::Slider>();
    sensitivity.setMaxValue(3.0f);
    textSize.setMaxValue(3.0f);
    panel.SensitivitySlider = &sensitivity;
    panel.TextSizeSlider = &textSize;
    sensitivity.setValue(0.456f);
    textSize.setValue(1.5f);
    panel.SensitivityFun();
    panel.TextSizeFun();
    EXPECT_EQ(store.getInt("Sensitivity"), 46);
    EXPECT_EQ(store.getInt("TextSize"), 150);
    const PlayerOptions::Values read = PlayerOptions::read();
    EXPECT_FLOAT_EQ(read.sensitivity, 0.46f);
    EXPECT_FLOAT_EQ(read.textScale, 1.5f);
}

TEST_F(Settings, OptionOperationsWithoutTheirSliderReportAndSaveNothing) {
    panel.SensitivityFun();
    panel.TextSizeFun();
    EXPECT_TRUE(engine.log().contains("SensitivitySlider"));
    EXPECT_TRUE(engine.log().contains("TextSizeSlider"));
    // No key may appear at all: a stored 0 would later be read as the lowest allowed factor.
    EXPECT_FALSE(store.hasKey("Sensitivity"));
    EXPECT_FALSE(store.hasKey("TextSize"));
}

TEST_F(Settings, InvertLookFlipsTheSavedOptionAndRelabelsItsButton) {
    auto& label = engine.createObject("InvertLabel").addComponent<eng::Text>();
    panel.InvertText = &label;
    panel.InvertFun();
    EXPECT_EQ(store.getInt("InvertLook"), 1);
    EXPECT_TRUE(PlayerOptions::read().invertLook);
    EXPECT_EQ(label.text, "INVERT LOOK: ON");
    panel.InvertFun();
    EXPECT_EQ(store.getInt("InvertLook"), 0);
    EXPECT_EQ(label.text, "INVERT LOOK: OFF");
    panel.InvertText = {};
    panel.InvertFun();  // no label: the option still flips
    EXPECT_EQ(store.getInt("InvertLook"), 1);
}

// Limits are applied on reading, so whatever number is in the store gives a usable factor.
// Sensitivity is held to 0.05 to 20 and text scale to 0.5 to 3: a stored text size of 20 would be
// 0.2 and reads as 0.5, while 250 and 125 lie inside and pass as 2.5 and 1.25.
TEST_F(Settings, StoredOptionsAreReadWithinTheirRanges) {
    struct Case {
        int sensitivity, textSize;
        float wantSensitivity, wantText;
    };
    for (const Case& c : {Case{100, 100, 1.0f, 1.0f}, Case{0, 0, 0.05f, 0.5f}, Case{-7, 20, 0.05f, 0.5f},
                          Case{99999, 99999, 20.0f, 3.0f}, Case{250, 125, 2.5f, 1.25f}}) {
        store.setInt("Sensitivity", c.sensitivity);
        store.setInt("TextSize", c.textSize);
        const PlayerOptions::Values v = PlayerOptions::read();
        EXPECT_FLOAT_EQ(v.sensitivity, c.wantSensitivity) << c.sensitivity;
        EXPECT_FLOAT_EQ(v.textScale, c.wantText) << c.textSize;
    }
    store.setInt("InvertLook", -3);
    EXPECT_TRUE(PlayerOptions::read().invertLook) << "any non-zero value";
}

TEST_F(Settings, ThePanelOpensShowingTheSavedOptionsWithoutWritingThem) {
    store.setInt("Sensitivity", 250);
    store.setInt("TextSize", 140);
    store.setInt("InvertLook", 1);
    // Set on the platform and not in the store, so the quality slider has to take its position
    // from the level in force.
    engine.service<eng::Platform>().setQualityLevel(1);
    // The batch holds back the new panel's start until its sliders and label are attached;
    // otherwise it would open with nothing to fill in.
    engine.beginBatch();
    auto& object = engine.createObject("Panel");
    auto& opened = object.addComponent<SettingPanel>();
    auto& sensitivity = engine.createObject("S").addComponent<eng::Slider>();
    auto& textSize = engine.createObject("T").addComponent<eng::Slider>();
    auto& quality = engine.createObject("Q").addComponent<eng::Slider>();
    auto& label = engine.createObject("L").addComponent<eng::Text>();
    for (eng::Slider* s : {&sensitivity, &textSize, &quality}) s->setMaxValue(5.0f);
    int announced = 0;
    // The listeners are attached before the batch ends, so a change announced while the panel
    // opens would be counted. An announcement could call the save operations and write options
    // nobody touched.
    for (eng::Slider* s : {&sensitivity, &textSize, &quality}) s->changed.add(opened, [&](float) { ++announced; });
    opened.SensitivitySlider = &sensitivity;
    opened.TextSizeSlider = &textSize;
    opened.MySLider = &quality;
    opened.InvertText = &label;
    engine.endBatch();
    engine.tick(0.02);
    EXPECT_FLOAT_EQ(sensitivity.value(), 2.5f);
    EXPECT_FLOAT_EQ(textSize.value(), 1.4f);
    EXPECT_FLOAT_EQ(quality.value(), 1.0f);
    EXPECT_EQ(label.text, "INVERT LOOK: ON");
    EXPECT_EQ(announced, 0);
    EXPECT_FALSE(store.hasKey("Quality"));
}

// Adds a tutorial handler and its hint objects to the settings fixture, whose store holds the
// "Tutorial" done mark.
class Tutorial : public Settings {
protected:
    // Builds the handler with the given number of hints and ticks once, so that it has started
    // when the test gets it. Anything the start depends on, such as the stored done mark, must be
    // set before this call.
    TutorialHandler& make(int hints) {
        engine.beginBatch();
        auto& t = engine.createObject("Tutorial").addComponent<TutorialHandler>();
        for (int k = 0; k < hints; ++k) {
            auto& hint = engine.createObject("Hint" + std::to_string(k));
            // Hints begin switched off, so one that is on was switched on by the handler.
            hint.setActive(false);
            objects.push_back(&hint);
            t.TutorialObjects.emplace_back(&hint);
        }
        engine.endBatch();
        engine.tick(0.02);
        return t;
    }
    // The hints' own active flags, in the order they were made, so a whole step can be compared at
    // once.
    std::vector<bool> shown() const {
        std::vector<bool> out;
        for (auto* o : objects) out.push_back(o->activeSelf());
        return out;
    }
    std::vector<eng::GameObject*> objects;
};

// The start shows the first hint. Each wait then moves one step on: the second and third hints
// appear together, then the fourth, the fifth, and finally none.
TEST_F(Tutorial, HintsFollowEachOtherEveryFiveRealSeconds) {
    auto& t = make(5);
    EXPECT_EQ(TutorialHandler::instsnce.get(), &t);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false, false}));
    t.startRoutine("Tutorialss");
    engine.time().setTimeScale(0.0f);  // a paused game does not hold the hints
    const std::vector<std::vector<bool>> steps = {
        {false, true, true, false, false},
        {false, false, false, true, false},
        {false, false, false, false, true},
        {false, false, false, false, false},
    };
    for (const auto& step : steps) {
        // The done mark stays 0 up to the last step, so a tutorial left halfway is not counted as
        // done.
        EXPECT_EQ(store.getInt("Tutorial"), 0);
        // 251 frames of 0.02 s are 5.02 s, just past one wait and well short of the next.
        engine.runFrames(251, 0.02);
        EXPECT_EQ(shown(), step);
    }
    EXPECT_EQ(store.getInt("Tutorial"), 1);
}

TEST_F(Tutorial, ADoneTutorialShowsNothingAtStart) {
    store.setInt("Tutorial", 1);
    make(5);
    EXPECT_EQ(shown(), (std::vector<bool>(5, false)));
}

// With two hints of five the routine still runs its full length and marks the tutorial done. 1001
// frames are 20.02 s, just past four waits of 5 s.
TEST_F(Tutorial, MissingHintsAreSkipped) {
    auto& t = make(2);
    EXPECT_TRUE(engine.log().contains("2 hint objects of 5"));
    t.startRoutine("Tutorialss");
    engine.runFrames(1001, 0.02);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false}));
    EXPECT_EQ(store.getInt("Tutorial"), 1);
}

}  // namespace
