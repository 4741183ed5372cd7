/*
 * Checks how damage reaches the health bar, the voice and the failed dialog, and how the blood
 * flash pulses and ends. The health tests use the whole mission scene, the flash tests a bare
 * object holding an image. Time moves only when a test steps the engine, so durations are counted
 * in frames.
 */
#include <gtest/gtest.h>

#include "MissionScene.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/Image.h"
#include "game/mission/MBloodImage.h"

namespace missiontest {
namespace {

class PlayerHealth : public MissionScene {
protected:
    // One frame passes before the first bite, so damage meets a scene that is already running.
    PlayerHealth() { engine.tick(0.02); }
    float bar() { return at("HUD/HealthBar").getComponent<eng::Image>()->fillAmount(); }
    eng::AudioSource& voice() { return *player().getComponent<eng::AudioSource>(); }
};

TEST_F(PlayerHealth, TwoBitesOfFiftyFailTheMissionOnTheSecondWithTheDieSound) {
    health().Damage(50.0f);
    EXPECT_FLOAT_EQ(bar(), 0.5f);
    EXPECT_TRUE(voice().clip.name == "hit1" || voice().clip.name == "hit2");
    EXPECT_TRUE(voice().isPlaying());
    EXPECT_FALSE(shown("HUD/FailedDialog"));

    // Health starts at 100, so this bite brings it to exactly 0, which already counts as death.
    health().Damage(50.0f);
    EXPECT_FLOAT_EQ(health().playerHealth, 0.0f);
    EXPECT_FLOAT_EQ(bar(), 0.0f);
    EXPECT_EQ(voice().clip.name, "die");
    EXPECT_TRUE(shown("HUD/FailedDialog"));
}

TEST_F(PlayerHealth, EveryBiteAfterDeathFailsAgainAndHealthIsNotClamped) {
    int raised = 0;
    // The wolf serves as the listener's owner in the static playerDead event.
    auto& wolf = engine.createObject("Wolf").addComponent<eng::Component>();
    MGameController::playerDead.add(wolf, [&raised] { ++raised; });
    health().Damage(120.0f);
    health().Damage(10.0f);
    // 100 - 120 - 10 = -30: health runs on below zero while the bar stops at empty, and both bites
    // raise playerDead.
    EXPECT_FLOAT_EQ(health().playerHealth, -30.0f);
    EXPECT_FLOAT_EQ(bar(), 0.0f);
    EXPECT_EQ(raised, 2);
}

TEST_F(PlayerHealth, WithoutClipsTheDamageStillLands) {
    health().hitClips.clear();
    health().dieClip.clear();
    health().Damage(100.0f);
    EXPECT_FALSE(voice().isPlaying());
    EXPECT_TRUE(shown("HUD/FailedDialog"));
}

// The blood flash on a bare object: an image with its rectangle.
class BloodFlash : public MissionStatics {
protected:
    // The object stays inactive until the image and its rectangle are attached and assigned, so
    // the flash does not wake half wired.
    BloodFlash() {
        flashObject.setActive(false);
        flashObject.addComponent<eng::RectTransform>();
        image = &flashObject.addComponent<eng::Image>();
        image->setAlpha(0.0f);
        flash = &flashObject.addComponent<MBloodImage>();
        flash->bloodImage = flashObject.getComponent<eng::RectTransform>();
        engine.tick(0.05);
    }
    eng::GameObject& flashObject = engine.createObject("BloodImage");
    eng::Image* image = nullptr;
    MBloodImage* flash = nullptr;
};

TEST_F(BloodFlash, PulsesForThreeSecondsThenHidesAndStops) {
    flashObject.setActive(true);
    engine.runFrames(15, 0.05);  // 0.75 s: at the top of the pulse
    EXPECT_NEAR(image->alpha(), 0.5f, 1e-4f);
    engine.runFrames(15, 0.05);  // and back
    EXPECT_NEAR(image->alpha(), 0.0f, 1e-4f);
    // 59 frames make 2.95 s, just short of the end; two more reach 3.05 s, which steps clear of
    // rounding at exactly 3 s.
    engine.runFrames(29, 0.05);
    EXPECT_TRUE(flashObject.activeSelf());
    engine.runFrames(2, 0.05);
    EXPECT_FALSE(flashObject.activeSelf());
    // Another half second must leave the alpha alone: hiding also ends the tween, so nothing keeps
    // running on a hidden image.
    const float frozen = image->alpha();
    engine.runFrames(10, 0.05);
    EXPECT_EQ(image->alpha(), frozen);
    EXPECT_EQ(engine.service<eng::TweenService>().runningCount(), 0u);
}

TEST_F(BloodFlash, ABiteWhileShowingDoesNotRestartTheFlash) {
    flashObject.setActive(true);
    // A restart here would keep the flash up until 5 s; hidden at 61 frames, it still counts from
    // the first bite.
    engine.runFrames(40, 0.05);  // 2 s in, a second bite
    flashObject.setActive(true);
    engine.runFrames(21, 0.05);  // 3.05 s after the first
    EXPECT_FALSE(flashObject.activeSelf());
}

}  // namespace
}  // namespace missiontest
