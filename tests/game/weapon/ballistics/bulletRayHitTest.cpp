// The locked bullet's look-ahead: confirming the target, dropping the lock at obstacles,
// scoring the zone once, the zone flags and the slow motion near the target.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/hunt/level/GamePlay_UI_Handler_GZ1.h"
#include "game/weapon/ballistics/TimeManager.h"
#include "game/weapon/ballistics/bulletDetector.h"
#include "game/weapon/ballistics/bulletRayHit.h"
#include "game/weapon/ballistics/bulletRayHit1.h"
#include "game/weapon/ballistics/bulletRayHit2.h"
#include "game/weapon/ballistics/follow.h"
#include "game/weapon/rifle/Gun.h"
#include "tests/game/weapon/ballistics/BallisticsScene.h"

namespace {

// Equal to the physics step at normal time, so one tick of this length carries the look-ahead
// through a full step before any slow motion shortens it.
constexpr double kStep = 0.02;

// A range with the scene's detector and time manager, a hunt HUD with its five zone labels,
// and a locked bullet at the origin looking along +z (its look-ahead only; it does not fly).
struct LookAhead : range::Range {
    // Members initialise in declaration order, so the manager exists before the constructor body
    // hands its address to the detector.
    TimeManager& manager = engine.createObject("TimeManager").addComponent<TimeManager>();
    GamePlay_UI_Handler_GZ1& hud;
    eng::GameObject& bullet = engine.createObject("bullet");

    LookAhead() : hud(engine.createObject("HUD").addComponent<GamePlay_UI_Handler_GZ1>()) {
        auto& detector = engine.createObject("detector").addComponent<bulletDetector>();
        detector.time = &manager;
        eng::GameObject& labels = engine.createObject("hitText");
        // The leftover word lets a test see that scoring clears the parent's text to an empty one.
        labels.addComponent<eng::Text>().text = "old";
        // The order is the contract: zones are addressed by child index, body 0, head 1, brain 2,
        // heart 3 and lungs 4, and the score table below relies on it.
        for (const char* zone : {"body", "head", "brain", "heart", "lungs"})
            engine.createObject(zone, &labels).setActive(false);
        labels.setActive(false);
        eng::GameObject& score = engine.createObject("ScoreText");
        score.addComponent<eng::Text>();
        score.setActive(false);
        hud.hitText = &labels;
        hud.ScoreText = &score;
        engine.tick(kStep);  // the HUD and the detector start
        // The lock goes on last, before a look-ahead component exists, so the first tick of a test
        // already runs with a locked bullet.
        follow::followChk = true;
    }
    template <class T>
    T& lookAhead() {
        // The component is added by the test and not by the fixture, so targets and obstacles can
        // be placed before its first step.
        return bullet.addComponent<T>();
    }
    // The look-ahead asked the time manager for `scale` with recovery length 400 this step; the
    // manager's own recovery has since climbed one frame's worth (0.0025 per real second).
    void expectSlowMotion(float scale) {
        EXPECT_FLOAT_EQ(manager.slowDownFactor, scale);
        EXPECT_FLOAT_EQ(manager.slowDownLength, 400.0f);
        EXPECT_FLOAT_EQ(engine.time().fixedDeltaTime(), scale * 0.02f);
        // For a scale of 0.015 this expects 0.01505. The physics step above is compared without
        // that gain, because recovery does not touch it.
        EXPECT_NEAR(engine.time().timeScale(), scale + 0.0025f * kStep, 1e-6f);
    }
    bool labelShown(std::size_t child) const {
        // Reads the label's own switch, so the answer does not depend on whether the parent is
        // hidden.
        return hud.hitText->transform().child(child)->gameObject().activeSelf();
    }
};

}  // namespace

TEST(bulletRayHitTest, ZoneScoreTableByTheTagOfTheNearestCollider) {
    struct Case {
        const char* tag;
        int child;  // -1: nothing scored
        const char* score;
        int coins;
    };
    // The last row is the counterpart: Tail is a target too but has no score, so no label, coin or
    // Bullet_hitted may follow from it.
    const Case cases[] = {
        {"Head", 1, "$100", 100},  {"Brain", 2, "$200", 200}, {"Heart", 3, "$150", 150},
        {"Lungs", 4, "$150", 150}, {"Body", 0, "$50", 50},    {"Tail", -1, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        LookAhead s;
        // Starting from 7 coins shows that the score is added to the purse and does not replace
        // it: Brain must give 207, not 200.
        s.store.setInt("Coins", 7);
        s.target("animal", {0, 0, 3}, {2, 2, 2});          // the body around the zone
        // The centre is at 1.2 and the box is 1 deep, so its front face is at 0.7, inside the
        // scoring reach of 1. The body's face is at 2, so taking the farther collider would score
        // nothing.
        s.target("zone", {0, 0, 1.2f}, {1, 1, 1}, c.tag);  // 0.7 units ahead: the nearest
        auto& look = s.lookAhead<bulletRayHit>();
        s.engine.tick(kStep);
        EXPECT_TRUE(look.firstDetecte);
        EXPECT_TRUE(look.runningDetect);
        EXPECT_EQ(s.store.getInt("Coins"), 7 + c.coins);
        EXPECT_EQ(bulletRayHit::Bullet_hitted, c.child >= 0);
        EXPECT_EQ(s.hud.ScoreText->getComponent<eng::Text>()->text, c.score);
        // A child of -1 matches no index, so the Tail row demands that all five labels stay
        // hidden.
        for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(s.labelShown(k), static_cast<int>(k) == c.child) << k;
        if (c.child < 0) continue;
        EXPECT_TRUE(s.hud.hitText->activeSelf());
        EXPECT_EQ(s.hud.hitText->getComponent<eng::Text>()->text, "");

        s.engine.runFrames(5, kStep);
        EXPECT_EQ(s.store.getInt("Coins"), 7 + c.coins) << "paid once while Bullet_hitted is set";
        s.runFor(1.6);
        EXPECT_FALSE(s.hud.hitText->activeSelf()) << "the HUD hides the labels again";
        // Bullet_hitted is the only guard against paying twice. Clearing it with the zone still
        // ahead pays again on the next step, so Brain goes from 207 to 407.
        bulletRayHit::Bullet_hitted = false;  // the rifle's CamReset
        s.engine.tick(kStep);
        EXPECT_EQ(s.store.getInt("Coins"), 7 + 2 * c.coins);
    }
}

TEST(bulletRayHitTest, MissingZoneLabelIsSaidOnceAndTheScoreStillPays) {
    LookAhead s;
    eng::GameObject& labels = *s.hud.hitText;
    // Removed from the highest index down, because taking child 2 first would shift the later
    // ones. Body and head remain, and Brain's index 2 points past the end.
    s.engine.destroyImmediate(labels.transform().child(4)->gameObject());
    s.engine.destroyImmediate(labels.transform().child(3)->gameObject());
    s.engine.destroyImmediate(labels.transform().child(2)->gameObject());
    s.target("zone", {0, 0, 0.8f}, {1, 1, 0.5f}, "Brain");
    s.lookAhead<bulletRayHit>();
    s.engine.tick(kStep);
    EXPECT_EQ(s.store.getInt("Coins"), 200);
    EXPECT_EQ(s.hud.ScoreText->getComponent<eng::Text>()->text, "$200");
    EXPECT_EQ(s.engine.log().count("has no child 2"), 1u);
    s.engine.runFrames(5, kStep);
    EXPECT_EQ(s.engine.log().count("has no child 2"), 1u) << "scored once, said once";
}

TEST(bulletRayHitTest, ZoneFlagsComeFromObjectNamesAndTagsAndSlowTimeDown) {
    struct Case {
        const char* name;
        const char* tag;
        bool* flag;  // null: no flag
    };
    // The first three flags follow the object's name and the next two its tag. The last row
    // separates the two: a Heart tag on an object with another name sets no flag, yet time still
    // slows.
    const Case cases[] = {
        {"LungAnim", "Untagged", &bulletRayHit::lung_s},
        {"Heart", "Untagged", &bulletRayHit::Heart_s},
        {"Brain Prefeb", "Untagged", &bulletRayHit::brain_s},
        {"skull", "Head", &bulletRayHit::Head_s},
        {"flank", "Body", &bulletRayHit::Body_s},
        {"organ", "Heart", nullptr},
    };
    bool* const all[] = {&bulletRayHit::lung_s, &bulletRayHit::Heart_s, &bulletRayHit::brain_s, &bulletRayHit::Head_s,
                         &bulletRayHit::Body_s};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LookAhead s;
        s.target(c.name, {0, 0, 6}, {1, 1, 1}, c.tag);  // within 10 units, beyond 1: no score yet
        s.lookAhead<bulletRayHit>();
        s.engine.tick(kStep);
        // Comparing all five flags also catches one that is set in addition to the expected one.
        // For the null row no address matches, so each must be false.
        for (bool* flag : all) EXPECT_EQ(*flag, flag == c.flag);
        s.expectSlowMotion(0.015f);
        EXPECT_FALSE(bulletRayHit::Bullet_hitted);
    }
}

TEST(bulletRayHitTest, LungFlagIsClearedByTheNextBulletTheOthersStay) {
    LookAhead s;
    // These are statics shared by all bullets, set here as an earlier bullet would have left them,
    // so the checks show which ones a new bullet's start resets.
    bulletRayHit::lung_s = bulletRayHit::Head_s = true;
    Gun::camDetachChk = true;
    eng::GameObject& next = s.engine.createObject("next bullet");
    next.addComponent<bulletRayHit>();
    s.engine.tick(kStep);
    EXPECT_FALSE(bulletRayHit::lung_s);
    EXPECT_TRUE(bulletRayHit::Head_s);
    EXPECT_FALSE(Gun::camDetachChk);
    EXPECT_EQ(bulletRayHit::instance.get(), next.getComponent<bulletRayHit>());
}

TEST(bulletRayHitTest, ObstacleAheadDropsTheLock) {
    struct Case {
        const char* what;
        bool firstDetecte;
        bool runningDetect;
        float obstacle;  // units ahead
        bool releasesFollowCamera;
    };
    const Case cases[] = {
        {"long look-ahead", false, false, 100.0f, false},
        {"running look-ahead", true, false, 20.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LookAhead s;
        s.target("deer", {0, 0, 400}, {2, 2, 2});
        // Adding half the box's depth puts its front face exactly at the listed distance. The
        // deer's face is at 399, so the tree is the first thing struck.
        s.box("tree", {0, 0, c.obstacle + 0.5f}, {1, 1, 1});
        auto& look = s.lookAhead<bulletRayHit>();
        s.engine.tick(kStep);  // Start clears camDetachChk
        // The first tick has already run a look-ahead against the tree and may have dropped the
        // lock, so both the lock and the detection state are set again for the step under test.
        follow::followChk = true;
        look.firstDetecte = c.firstDetecte;
        look.runningDetect = c.runningDetect;
        s.engine.tick(kStep);
        EXPECT_FALSE(follow::followChk);
        // Both look-aheads drop the lock, but only the running one asks for the follow camera to
        // be released.
        EXPECT_EQ(Gun::camDetachChk, c.releasesFollowCamera);
        EXPECT_FLOAT_EQ(s.engine.time().timeScale(), 1.0f);

        // The tree is still ahead, so a look-ahead that ignored the lock would raise this flag
        // again on the next tick.
        Gun::camDetachChk = false;  // with the lock down the detection stops
        s.engine.tick(kStep);
        EXPECT_FALSE(Gun::camDetachChk);
    }
}

TEST(bulletRayHitTest, ReducedVariantsSlowTimeNearTheTarget) {
    {
        LookAhead s;
        // The front face is at 34 units, and this variant already slows time there; the other
        // variant below is tried at 8 units.
        s.target("deer", {0, 0, 35}, {2, 2, 2});
        auto& look = s.lookAhead<bulletRayHit1>();
        s.engine.tick(kStep);
        EXPECT_TRUE(look.runningDetect);
        s.expectSlowMotion(0.01f);
    }
    {
        LookAhead s;
        s.target("deer", {0, 0, 9}, {2, 2, 2});
        auto& look = s.lookAhead<bulletRayHit2>();
        s.engine.tick(kStep);
        EXPECT_TRUE(look.hitTarget);
        s.expectSlowMotion(0.05f);
        // Writing the clock by hand also ends the manager's hold on it, so the scale can leave 1.0
        // only through a new request from the bullet.
        s.engine.time().setTimeScale(1.0f);
        s.engine.runFrames(3, kStep);
        EXPECT_FLOAT_EQ(s.engine.time().timeScale(), 1.0f) << "once per bullet";
    }
    for (bool first : {true, false}) {
        LookAhead s;
        s.box("rock", {0, 0, 5}, {2, 2, 2});
        // The component type is a template argument, so the loop's flag has to choose between two
        // separate calls.
        if (first) {
            s.lookAhead<bulletRayHit1>();
        } else {
            s.lookAhead<bulletRayHit2>();
        }
        s.engine.tick(kStep);
        EXPECT_FALSE(follow::followChk);
    }
}

TEST(bulletRayHitTest, DetectorGoneSkipsTheSlowMotion) {
    LookAhead s;
    s.target("deer", {0, 0, 6}, {1, 1, 1}, "Body");
    // Reached through the singleton because the fixture keeps no reference to the detector. The
    // manager itself stays alive, which shows that bullets ask for slow motion through the
    // detector alone.
    s.engine.destroyImmediate(bulletDetector::instance->gameObject());
    s.lookAhead<bulletRayHit>();
    s.engine.tick(kStep);
    EXPECT_TRUE(bulletRayHit::Body_s);
    EXPECT_FLOAT_EQ(s.engine.time().timeScale(), 1.0f);
}
