// The aim ray: crosshair colour and lock animation, the aimed zone's word, the distance text
// and the lock-on flag.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/weapon/ballistics/camRAy.h"
#include "game/weapon/ballistics/follow.h"
#include "tests/game/weapon/ballistics/BallisticsScene.h"

namespace {

// Frame length for the aim tests. The ray works on the current frame's view, so a single tick
// after each change is enough to read the result.
constexpr double kFrame = 1.0 / 60.0;
const glm::vec4 kGreen(0, 1, 0, 1);
const glm::vec4 kRed(1, 0, 0, 1);

// The player's view at the origin looking along +z, with its crosshair and two texts.
struct Aim : range::Range {
    camRAy& ray = engine.createObject("view").addComponent<camRAy>();
    eng::Image& cross = engine.createObject("crosshair").addComponent<eng::Image>();
    // Sits on the crosshair's own object, so it must be declared after the crosshair it is added
    // to.
    eng::Animator& lockLook = cross.gameObject().addComponent<eng::Animator>();
    eng::Text& distance = engine.createObject("distance").addComponent<eng::Text>();
    eng::Text& zone = engine.createObject("zone").addComponent<eng::Text>();

    Aim() {
        ray.simpleAim = &cross;
        ray.showDistance = &distance;
        ray.BodyDetectiontext = &zone;
        // Despite its name the mask lists the layers the ray can strike; a layer whose bit is
        // cleared is looked through.
        ray.ignoreMask = static_cast<int>(eng::kDefaultRaycastLayers);
        lockLook.setEnabled(false);
        // A marker no zone tag produces, so a test can tell a text that was never written from one
        // written with a zone's word.
        zone.text = "none";
    }
    // Turns the view to look along `direction`.
    void look(glm::vec3 direction) { ray.transform().setForward(direction); }
};

}  // namespace

TEST(camRAyTest, TargetUnderTheCrosshairLocksAndReadsItsDistance) {
    Aim a;
    // The node stands 236.6 units away; its front face (the hit point) only 235.6.
    a.target("deer", {0, 0, 236.6f}, {2, 2, 2}, "Head");
    a.engine.tick(kFrame);
    EXPECT_EQ(a.cross.color, kGreen);
    EXPECT_TRUE(a.lockLook.enabled());
    EXPECT_TRUE(follow::followChk);
    EXPECT_TRUE(a.distance.enabled());
    // The face at 235.6 would read 236M, so 237M shows that the distance is taken to the node and
    // rounded to the nearest unit.
    EXPECT_EQ(a.distance.text, "237M");
    EXPECT_TRUE(a.zone.enabled());
    EXPECT_EQ(a.zone.text, "HEAD");
    EXPECT_EQ(camRAy::instance.get(), &a.ray);
}

TEST(camRAyTest, ZoneWordComesFromTheNearestColliderTag) {
    struct Case {
        const char* tag;
        const char* word;
    };
    // Tail and Leg keep their spelling while the others turn to capitals. Brain has no word at
    // all, so the text keeps the fixture's marker.
    const Case cases[] = {{"Head", "HEAD"},   {"Tail", "Tail"}, {"Leg", "Leg"},
                          {"Lungs", "LUNGS"}, {"Body", "BODY"}, {"Brain", "none"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        Aim a;
        a.target("animal", {0, 0, 40}, {3, 3, 3}, "Body");
        // The zone's face is at 37.5 and the animal's at 38.5. If the farther collider were read,
        // each row would show BODY.
        a.target("zone", {0, 0, 38}, {1, 1, 1}, c.tag);  // in front of the animal: the list's last
        a.engine.tick(kFrame);
        EXPECT_EQ(a.zone.text, c.word);
        EXPECT_EQ(a.cross.color, kGreen) << "the struck collider is the zone, a target";
    }
}

TEST(camRAyTest, ObstacleTurnsRedAndTheSkyChangesNothing) {
    Aim a;
    a.target("deer", {0, 0, 50}, {2, 2, 2}, "Body");
    a.box("tree", {10, 0, 10}, {2, 2, 2});
    a.engine.tick(kFrame);
    ASSERT_EQ(a.cross.color, kGreen);

    a.look(glm::normalize(glm::vec3(1, 0, 1)));
    // Set by hand so that the check after the tick proves the obstacle did not clear it. Dropping
    // the lock is left to the bullet's look-ahead.
    follow::followChk = true;
    a.engine.tick(kFrame);
    EXPECT_EQ(a.cross.color, kRed);
    EXPECT_FALSE(a.lockLook.enabled());
    EXPECT_FALSE(a.distance.enabled());
    EXPECT_FALSE(a.zone.enabled());
    EXPECT_TRUE(follow::followChk) << "the aim ray never clears the lock";

    a.look({0, 1, 0});  // the sky
    a.engine.tick(kFrame);
    // A ray that strikes nothing writes nothing, so the red and the hidden texts from the tree
    // carry over.
    EXPECT_EQ(a.cross.color, kRed);
    EXPECT_FALSE(a.zone.enabled());
}

TEST(camRAyTest, LayersOutsideTheMaskAreLookedThrough) {
    Aim a;
    a.target("deer", {0, 0, 50}, {2, 2, 2}, "Body");
    a.box("bush", {0, 0, 10}, {2, 2, 2}).setLayer(4);
    // Only bit 4 is removed. With it set, the bush at 10 units would be struck first and the
    // crosshair would turn red.
    a.ray.ignoreMask = static_cast<int>(eng::kDefaultRaycastLayers & ~eng::layerBit(4));
    a.engine.tick(kFrame);
    EXPECT_EQ(a.cross.color, kGreen);
    EXPECT_EQ(a.distance.text, "50M");

    // All three references are emptied together, and the tick must still run to its end with the
    // deer in view.
    a.ray.simpleAim = nullptr;  // missing texts and crosshair are skipped
    a.ray.showDistance = nullptr;
    a.ray.BodyDetectiontext = nullptr;
    a.engine.tick(kFrame);
    EXPECT_TRUE(follow::followChk);
}
