// The settings panel and the tutorial on their own.
#include <gtest/gtest.h>

#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/core/Statics.h"
#include "engine/services/Platform.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Slider.h"
#include "game/menus/settings/SettingPanel.h"
#include "game/menus/settings/SettingsKinds.h"
#include "game/menus/settings/TutorialHandler.h"

namespace {

class Settings : public ::testing::Test {
protected:
    Settings() {
        game::registerSettingsKinds();
        eng::StaticsTable::global().resetAll();
    }
    ~Settings() override { eng::StaticsTable::global().resetAll(); }

    bool audioPaused() { return engine.service<eng::AudioService>().paused(); }

    eng::Engine engine{3};
    eng::KeyValueStore store;
    eng::Prefs::Scope scope{store};
    SettingPanel& panel = engine.createObject("Settings").addComponent<SettingPanel>();
};

TEST_F(Settings, QualityIsTheSliderValueWithoutItsFraction) {
    auto& slider = engine.createObject("Quality").addComponent<eng::Slider>();
    slider.setMaxValue(3.0f);
    panel.MySLider = &slider;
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

class Tutorial : public Settings {
protected:
    TutorialHandler& make(int hints) {
        engine.beginBatch();
        auto& t = engine.createObject("Tutorial").addComponent<TutorialHandler>();
        for (int k = 0; k < hints; ++k) {
            auto& hint = engine.createObject("Hint" + std::to_string(k));
            hint.setActive(false);
            objects.push_back(&hint);
            t.TutorialObjects.emplace_back(&hint);
        }
        engine.endBatch();
        engine.tick(0.02);
        return t;
    }
    std::vector<bool> shown() const {
        std::vector<bool> out;
        for (auto* o : objects) out.push_back(o->activeSelf());
        return out;
    }
    std::vector<eng::GameObject*> objects;
};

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
        EXPECT_EQ(store.getInt("Tutorial"), 0);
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

TEST_F(Tutorial, MissingHintsAreSkipped) {
    auto& t = make(2);
    EXPECT_TRUE(engine.log().contains("2 hint objects of 5"));
    t.startRoutine("Tutorialss");
    engine.runFrames(1001, 0.02);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false}));
    EXPECT_EQ(store.getInt("Tutorial"), 1);
}

}  // namespace
