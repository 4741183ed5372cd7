// Thermal mode: the button, the see-through materials, the organ markers and the 60 s period.
#include <gtest/gtest.h>

#include "HuntSceneFixture.h"
#include "engine/animation/Animation.h"

namespace {

// The button pointer is null until enterLevel7() has run, so each test calls that first.
class Thermal : public hunttest::HuntSceneTest {
protected:
    // Level 7 asks for a lungs shot; two animals of template 7.
    void enterLevel7(bool challenge) {
        options.templates = 8;
        options.targetCount[7] = 2;
        // The first material is the one worn while thermal mode runs, the second the one put on
        // when it ends. The animals start with neither: their skin is "fur" until a press in
        // challenge mode.
        options.dummy[7] = "xray";
        options.standard[7] = "zebra";
        GlobalScripts::CurrLevelIndex = 7;
        // This flag decides whether the thermal button is shown, so it is set before the level is
        // entered.
        Game_Controller_GZ1::challenge = challenge;
        enter();
        button = s.infraButton->getComponent<eng::Button>();
    }
    std::string skin(std::size_t animal) const {
        return s.controller->Animals[animal]
            ->transform()
            .child(0)
            ->gameObject()
            .getComponent<SkinnedMeshRenderer>()
            ->material;
    }
    // Finds the organ by name among the animal's direct children and reads its first child, which
    // is the marker. False can mean a hidden marker or an animal without that organ.
    bool marker(std::size_t animal, const char* organ) const {
        for (eng::Transform* child : s.controller->Animals[animal]->transform().children()) {
            if (child->gameObject().name() == organ) return child->child(0)->gameObject().activeSelf();
        }
        return false;
    }
    bool tint() { return engine.find("FPSCamera")->getComponent<eng::ColorTint>()->enabled(); }
    bool animalCamera() { return engine.find("AnimalCamera")->getComponent<eng::Camera>()->enabled(); }
    eng::Button* button = nullptr;
};

TEST_F(Thermal, InChallengeItShowsMaterialsAndMarkersForSixtySeconds) {
    enterLevel7(true);
    EXPECT_TRUE(s.infraButton->activeSelf());
    confirm();
    // Added before the press so that there is an animation for Infra_Active to switch off.
    s.infraButton->addComponent<eng::Animation>();
    s.controller->Infra_Active(*button);
    EXPECT_FALSE(button->interactable);
    EXPECT_FALSE(s.infraButton->getComponent<eng::Animation>()->enabled());
    EXPECT_EQ(store.getInt("Pressed"), 1);
    EXPECT_TRUE(tint());
    EXPECT_TRUE(animalCamera());
    EXPECT_FALSE(RenderSettings::fog);
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_EQ(skin(k), "xray");
        EXPECT_TRUE(marker(k, "Lungs"));
        EXPECT_FALSE(marker(k, "Heart"));
    }
    // The fill shows the share of time left: 30 of 60 seconds gives 0.5.
    run(30.0);
    EXPECT_NEAR(s.infraImage->fillAmount(), 0.5f, 0.01f);
    EXPECT_TRUE(s.controller->isInfrared);
    // Brings the total to 60.1 seconds, just past the period, so infraTime is back at 60 for the
    // next press.
    run(30.1);
    EXPECT_FALSE(s.controller->isInfrared);
    EXPECT_FLOAT_EQ(s.controller->infraTime, 60.0f);
    EXPECT_TRUE(button->interactable);
    EXPECT_FALSE(tint());
    EXPECT_FALSE(animalCamera());
    EXPECT_TRUE(RenderSettings::fog);
    // The end applies the level's standard material and does not restore the "fur" the animal wore
    // before the press.
    EXPECT_EQ(skin(0), "zebra");
    EXPECT_TRUE(marker(0, "Lungs"));  // markers stay shown
}

TEST_F(Thermal, OutsideChallengeOnlyThePressAndTheCountdownHappen) {
    enterLevel7(false);
    EXPECT_FALSE(s.infraButton->activeSelf());
    s.controller->Infra_Active(*button);
    EXPECT_EQ(store.getInt("Pressed"), 1);
    EXPECT_FALSE(tint());
    EXPECT_EQ(skin(0), "fur");
    EXPECT_FALSE(marker(0, "Lungs"));
    run(60.1);
    EXPECT_FALSE(s.controller->isInfrared);
    EXPECT_TRUE(button->interactable);
    // Neither the start nor the end of the period touches the material here; otherwise the skin
    // would now be "zebra".
    EXPECT_EQ(skin(0), "fur");
}

TEST_F(Thermal, DestroyedAnimalsAndMissingMarkersAreSkipped) {
    enterLevel7(true);
    engine.destroy(*s.controller->Animals[0]);
    // One lungs object fewer than animals: its marker is skipped, not read past the array.
    s.controller->AnimalLungs.pop_back();
    engine.tick(kFrame);
    s.controller->Infra_Active(*button);
    // The destroyed animal keeps its place in the list, so the survivor is still at index 1, and
    // the log line below still speaks of 2 animals.
    EXPECT_EQ(skin(1), "xray");
    EXPECT_TRUE(engine.log().contains("organ markers for 2 animals"));
    run(60.1);
    EXPECT_EQ(skin(1), "zebra");
}

TEST_F(Thermal, TheButtonWorksFromContentByPath) {
    enterLevel7(true);
    // The operation gets the button as a text path and has to resolve it to the same component the
    // other tests pass directly.
    EXPECT_TRUE(engine.callOperation(*s.controller, "Infra_Active", eng::Value(std::string("InfraredBtn"))));
    EXPECT_TRUE(s.controller->isInfrared);
    EXPECT_EQ(s.controller->infra_btn.get(), button);
}

}  // namespace
