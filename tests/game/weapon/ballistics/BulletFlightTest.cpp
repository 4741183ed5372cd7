// The bullet's flight: launch cast, swept flight casts, nearest-first processing, pushes,
// particles, messages, the look-aheads that report to the preset, and its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/weapon/ballistics/bulletRotate.h"
#include "game/weapon/ballistics/follow.h"
#include "game/weapon/rifle/Gun.h"
#include "tests/game/weapon/ballistics/BallisticsScene.h"

namespace {

using range::journal;

// Every shot in these tests runs along +z, so a box centred at z with depth d offers its near face
// at z minus d/2, and the expected hit points are worked out that way.
const glm::vec3 kAhead(0, 0, 1);

// Matches by prefix, because a test may know only how a name begins (the laser names carry a
// length and direction). Templates are left out: a template called "spark" would otherwise be
// counted along with the sparks spawned from it.
std::vector<eng::GameObject*> named(const eng::Engine& engine, const std::string& name) {
    std::vector<eng::GameObject*> out;
    for (eng::GameObject* object : engine.objects()) {
        if (object->name().rfind(name, 0) == 0 && !object->isTemplate()) out.push_back(object);
    }
    return out;
}

}  // namespace

// The wall lies within the 20 units of the launch cast, so the hit is complete when fire()
// returns, before any tick. What still needs a frame is the push reaching the body's velocity and
// the removal of the bullet object.
TEST(BulletFlightTest, WallFiveUnitsAheadTakesParticleAndPushAndEndsTheBulletThatFrame) {
    range::Range r;
    eng::GameObject& wall = r.box("wall", {0, 0, 5}, {4, 4, 0.2f});
    auto& body = wall.addComponent<eng::Rigidbody>();
    body.useGravity = false;
    body.mass = 100.0f;
    eng::GameObject& spark = r.engine.createTemplate("spark");
    BulletFlight& flight = r.fire({0, 0, 0}, kAhead, [&](BulletFlight& f) { f.ParticleHit = &spark; });
    // Once the bullet's object is removed, the flight reference dangles. The Ref reads as false
    // instead, so checks after a tick go through it and not through flight.
    eng::Ref<eng::GameObject> bullet = &flight.gameObject();

    EXPECT_TRUE(flight.firsthited);
    EXPECT_TRUE(flight.destroyed);
    EXPECT_EQ(flight.hitcount, 1);
    const auto sparks = named(r.engine, "spark");
    ASSERT_EQ(sparks.size(), 1u);
    eng::Ref<eng::GameObject> particle = sparks[0];
    // The wall is centred at 5 and 0.2 deep, so its near face is at 5 - 0.1 = 4.9.
    EXPECT_NEAR(particle->transform().position().z, 4.9f, 1e-4f);
    EXPECT_NEAR(particle->transform().forward().z, -1.0f, 1e-4f) << "faces the wall's normal";

    r.engine.tick(0.02);
    EXPECT_FALSE(bullet) << "gone at the end of the frame that found the wall";
    // The force acts for one step of 0.02 s on a mass of 100: 3000 / 100 * 0.02 = 0.6 units per
    // second.
    EXPECT_NEAR(body.velocity().z, 3000.0f / 100.0f * 0.02f, 1e-3f) << "pushed along the flight with 3000";
    // With the tick above this makes 341 frames, or 6.82 s. The next 20 frames bring it to 7.22 s,
    // so the two checks bracket the 7 s.
    r.engine.runFrames(340, 0.02);
    EXPECT_TRUE(particle) << "still there before 7 s";
    r.engine.runFrames(20, 0.02);
    EXPECT_FALSE(particle) << "removed 7 s after the hit";
}

TEST(BulletFlightTest, OverlappingZonesAreBothHitNearestFirstEachWithItsOwnMessages) {
    range::Range r;
    // The cast-all lists the farther zone first; the bullet must still take the nearer one first.
    r.target("lungs", {0, 0, 10.5f}, {1, 1, 1});
    // The near faces are at 9.5 for the heart and 10.0 for the lungs, so the zones overlap and one
    // launch cast meets both. The expected position of 10.0 is therefore the lungs' face, not the
    // heart's centre.
    r.target("heart", {0, 0, 10.0f}, {1, 1, 1});
    BulletFlight& flight = r.fire({0, 0, 0}, kAhead);

    EXPECT_EQ(flight.hitcount, 2) << "DestroyWhenHit only stops later casts";
    const std::vector<std::string> expected{"hit heart", "damage heart 10.000000", "hit lungs",
                                            "damage lungs 10.000000"};
    // The order of the journal is the point here: each zone's receiver is called and its damage
    // sent before the next zone is touched.
    EXPECT_EQ(journal(), expected);
    EXPECT_NEAR(flight.transform().position().z, 10.0f, 1e-4f) << "the bullet stands at the last zone's hit point";
}

// All plates stand within the launch cast, so each case is settled inside fire() by a single cast.
// Ending the bullet does not cut that cast short: the destroyer tag and DestroyWhenHit cases still
// count all three plates.
TEST(BulletFlightTest, HitCountAndDestroyerTagsDecideWhenTheBulletEnds) {
    struct Case {
        const char* what;
        int plates;
        bool destroyWhenHit;
        const char* tag;
        int hitcount;
        bool destroyed;
    };
    const Case cases[] = {
        {"12 candidates, at most 10", 12, false, "Untagged", 10, true},
        {"passes through without a destroyer tag", 3, false, "Untagged", 3, false},
        {"a destroyer tag ends it", 3, false, "scene", 3, true},
        {"DestroyWhenHit ends it", 3, true, "Untagged", 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new range for each case clears the journal and statics and leaves no plates or sparks
        // from the case before.
        range::Range r;
        eng::GameObject& spark = r.engine.createTemplate("spark");
        for (int i = 0; i < c.plates; ++i) r.box("plate", {0, 0, 2.0f + static_cast<float>(i)}, {2, 2, 0.1f}, c.tag);
        BulletFlight& flight = r.fire({0, 0, 0}, kAhead, [&](BulletFlight& f) {
            f.DestroyWhenHit = c.destroyWhenHit;
            f.ParticleHit = &spark;
        });
        EXPECT_EQ(flight.hitcount, c.hitcount);
        EXPECT_EQ(flight.destroyed, c.destroyed);
        // The list of candidates is not capped the way hitcount is: with 12 plates it holds 12
        // while only 10 are hit.
        EXPECT_EQ(flight.hittedList.size(), static_cast<std::size_t>(c.plates)) << "every candidate is counted";
        const auto sparks = named(r.engine, "spark");
        ASSERT_EQ(sparks.size(), static_cast<std::size_t>(c.hitcount));
        float farthest = 0.0f;
        for (auto* s : sparks) farthest = std::max(farthest, s->transform().position().z);
        // Plate i has its near face at 2 + i - 0.05. With 10 hits the farthest spark must be at
        // 1.95 + 9 = 10.95; a spark beyond that would mean a nearer plate was passed over.
        EXPECT_NEAR(farthest, 1.95f + static_cast<float>(c.hitcount - 1), 1e-4f) << "the nearest plates are taken";
    }
}

TEST(BulletFlightTest, DistantTargetIsReportedFarCloseAndHitOnceEachAndTakesTheDamage) {
    range::Range r;
    // The camera has to exist before the shot, because Shoot and the first detection are reported
    // while fire() is still running.
    r.recordingCamera();
    r.target("deer", {0, 0, 1500}, {2, 2, 2});
    r.target("player", {0, 0, 700}, {2, 2, 2}, "Player");  // in the way, but never hit or reported
    BulletFlight& flight = r.fire({0, 0, 0}, kAhead);
    eng::Ref<eng::GameObject> bullet = &flight.gameObject();
    EXPECT_EQ(journal(), (std::vector<std::string>{"Shoot bullet", "FirstDetected deer"}));

    // The deer's near face at 1499 is reached after about 1.9 s, inside the bullet's 3 s life, so
    // End follows from the hit and not from old age.
    r.engine.runFrames(150, 0.02);  // 3 s at 790 units per second: far past the target
    const std::vector<std::string> expected{"Shoot bullet",
                                            "FirstDetected deer",
                                            "TargetDetected deer",
                                            "TargetHited deer",
                                            "hit deer",
                                            "damage deer 10.000000",
                                            "End"};
    EXPECT_EQ(journal(), expected);
    EXPECT_FALSE(bullet);
}

// The boar is only 0.3 high and centred at -0.71, so it spans -0.86 to -0.56. A look-ahead along
// the straight line at height 0 passes over it, and only one that follows the drop finds it.
TEST(BulletFlightTest, FallingBulletPredictsItsArcAndAStraightOneLooksAlongTheLine) {
    // 300 units ahead a bullet at 790 units per second has dropped about 0.71 units.
    struct Case {
        const char* what;
        bool gravity;
        bool movedInThisFrame;  // the boar steps onto the arc just before the shot
        bool reported;
    };
    const Case cases[] = {
        {"gravity", true, false, true},
        {"no gravity", false, false, false},
        {"gravity, the boar just moved there", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        range::Range r;
        r.recordingCamera();
        auto& boar = r.target("boar", {0, c.movedInThisFrame ? 50.0f : -0.71f, 300}, {2, 0.3f, 0.5f});
        r.engine.tick(0.02);
        // No tick runs between this move and the shot, so the look-ahead has to work with the
        // boar's new place and not the one at height 50 from the last frame.
        if (c.movedInThisFrame) boar.transform().setPosition({0, -0.71f, 300});
        r.fire({0, 0, 0}, kAhead, {}, c.gravity);
        const bool seen = std::find(journal().begin(), journal().end(), "FirstDetected boar") != journal().end();
        EXPECT_EQ(seen, c.reported);
    }
}

TEST(BulletFlightTest, BulletThatMeetsNothingEndsAfterItsLifeTimeAndDropsTheLock) {
    range::Range r;
    // Set after the range is built, since its constructor resets the statics. Nothing is in the
    // scene to raise the lock, so the test raises it by hand to see it dropped.
    follow::followChk = true;
    BulletFlight& flight = r.fire({0, 0, 0}, kAhead);
    eng::Ref<eng::GameObject> bullet = &flight.gameObject();
    // 149 frames are 2.98 s and two more make 3.02 s, one check on either side of the 3 s life.
    r.engine.runFrames(149, 0.02);
    ASSERT_TRUE(bullet);
    EXPECT_TRUE(follow::followChk);
    r.engine.runFrames(2, 0.02);
    EXPECT_FALSE(bullet) << "destroyed 3 s after launch";
    EXPECT_FALSE(follow::followChk) << "handed back with no rifle in the scene";
}

TEST(BulletFlightTest, FlightCastCoversTheStretchJustTravelled) {
    range::Range r;
    // A thin plate far enough that the launch cast (20 units) misses it: only a swept flight
    // cast can find it, since at 15.8 units per step the bullet jumps over it.
    range::RecordingReceiver& plate = r.target("plate", {0, 0, 50.3f}, {2, 2, 0.05f});
    eng::Ref<eng::GameObject> bullet = &r.fire({0, 0, 0}, kAhead).gameObject();
    // Steps of 15.8 units put the bullet at 47.4 after three and 63.2 after four. The plate's near
    // face at 50.275 lies between them, so no step ends on the plate.
    r.engine.runFrames(5, 0.02);
    EXPECT_EQ(journal(), (std::vector<std::string>{"hit plate", "damage plate 10.000000"}));
    EXPECT_TRUE(plate.bulletHited) << "a flight cast, not the launch cast";
    EXPECT_NEAR(plate.bulletStretch, 15.8f, 1e-3f) << "the stretch of one physics step";
    EXPECT_FALSE(bullet);
}

TEST(BulletFlightTest, DebugLineMarksEveryHitCastForTenSeconds) {
    range::Range r;
    eng::GameObject& line = r.engine.createTemplate("line");
    r.fire({0, 0, 0}, kAhead, [&](BulletFlight& f) { f.lineRenderer = &line; });
    const auto lines = named(r.engine, "laser ");
    ASSERT_EQ(lines.size(), 1u) << "the launch cast";
    eng::Ref<eng::GameObject> first = lines[0];
    // The name begins with the length of the cast, here the 20 units of the launch cast.
    EXPECT_EQ(first->name().rfind("laser 20 direction ", 0), 0u) << first->name();
    EXPECT_EQ(first->transform().position(), glm::vec3(0, 0, 0));
    r.engine.runFrames(3, 0.02);
    EXPECT_EQ(named(r.engine, "laser ").size(), 4u) << "one more per physics step";
    // Together with the 3 frames above this is 500 frames, exactly 10 s. The bullet itself is gone
    // after 3 s, so its lines have to outlast it.
    r.engine.runFrames(497, 0.02);
    EXPECT_FALSE(first) << "each goes 10 s after its cast";
}

// The bullet model's spin: about its own flight axis, on game time.
TEST(BulletFlightTest, BulletModelSpinsAboutItsFlightAxisOnGameTime) {
    range::Range r;
    eng::GameObject& model = r.engine.createObject("model");
    model.transform().setForward(glm::vec3(1, 0, 0));
    model.addComponent<bulletRotate>();
    // Half speed tells game time from real time: a spin on real time would turn 100 degrees in the
    // tick below, not 50.
    r.engine.time().setTimeScale(0.5f);
    r.engine.tick(0.1);  // 0.05 s of game time: 50 degrees
    EXPECT_NEAR(glm::dot(model.transform().forward(), glm::vec3(1, 0, 0)), 1.0f, 1e-5f) << "the axis stays";
    EXPECT_NEAR(glm::dot(model.transform().up(), glm::vec3(0, 1, 0)), std::cos(glm::radians(50.0f)), 1e-4f);
}

TEST(BulletFlightTest, PresetGoneMidFlightIsSkippedAndTheHitStillLands) {
    range::Range r;
    range::RecordingPreset& preset = r.recordingCamera();
    // At 100 units the deer is beyond the launch cast but within the far look-ahead. It is thus
    // reported at launch and hit only later, which leaves room to remove the preset in between.
    r.target("deer", {0, 0, 100}, {2, 2, 2});
    BulletFlight& flight = r.fire({0, 0, 0}, kAhead);
    ASSERT_EQ(flight.actionPreset.get(), &preset);
    r.engine.destroyImmediate(preset);
    EXPECT_FALSE(flight.actionPreset);
    r.engine.runFrames(10, 0.02);
    // TargetDetected, TargetHited and End are missing because they go through the preset, while
    // the receiver and the damage message do not depend on it.
    EXPECT_EQ(journal(),
              (std::vector<std::string>{"Shoot bullet", "FirstDetected deer", "hit deer", "damage deer 10.000000"}));
}

// The rifle's bullet view rides its follow camera on the bullet; the camera must outlive it.
TEST(BulletFlightTest, FollowCameraRidingTheBulletOutlivesIt) {
    struct Case {
        const char* what;
        bool wall;  // ended by a hit; else by its LifeTime
        int frames;
    };
    // The wall's near face at 59.9 is crossed in the fourth step (47.4 to 63.2), so 5 frames
    // suffice. Without a wall, 152 frames are 3.04 s, just past the life time.
    for (const Case& c : {Case{"hit", true, 5}, Case{"life time", false, 152}}) {
        SCOPED_TRACE(c.what);
        range::Range r;
        Gun& gun = r.engine.createObject("rifle").addComponent<Gun>();
        eng::Camera& camera = r.engine.createObject("FollowCam").addComponent<eng::Camera>();
        gun.followCam = &camera;
        gun.tempChk = true;
        r.engine.tick(0.02);  // the rifle starts: Gun.instance
        if (c.wall) r.box("wall", {0, 0, 60}, {4, 4, 0.2f});
        BulletFlight& flight = r.fire({0, 0, 0}, kAhead);
        eng::Ref<eng::GameObject> bullet = &flight.gameObject();
        eng::GameObject& point = r.engine.createObject("point2", bullet.get());
        // The camera hangs two levels below the bullet, under point2, so destroying the bullet
        // with its children would take the camera along unless it is detached first.
        camera.transform().setParent(&point.transform(), true);
        follow::followChk = true;
        eng::Ref<eng::Camera> kept = &camera;

        r.engine.runFrames(c.frames, 0.02);
        ASSERT_FALSE(bullet);
        ASSERT_TRUE(kept) << "the follow camera went with the bullet";
        EXPECT_EQ(kept->transform().parent(), nullptr);
        EXPECT_FALSE(gun.tempChk) << "handed back";
        EXPECT_FALSE(follow::followChk);
    }
}
