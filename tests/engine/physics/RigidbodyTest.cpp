// Rigid bodies: falling at the physics step, pushes by mode, drag, spin, resting on the ground.
#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"

namespace {

// Frame counts turn into seconds through this value: 50 frames are one second. A test that calls
// setFixedDeltaTime changes the physics step without changing the frame length, so there one frame
// may hold several steps.
constexpr double kStep = 0.02;  // the default physics step; one per frame below

// Places the object before the body is added, and returns a reference that is usable only while
// the engine lives. Callers reach the object through gameObject() to add colliders, or through
// transform() to read the result.
eng::Rigidbody& bodyAt(eng::Engine& engine, glm::vec3 where) {
    auto& o = engine.createObject("body");
    o.transform().setPosition(where);
    return o.addComponent<eng::Rigidbody>();
}

TEST(RigidbodyTest, FallsAsFarAsFreeFallTakesItAndOnlyWhenGravityActs) {
    eng::Engine engine;
    auto& falling = bodyAt(engine, {0, 100, 0});
    auto& floating = bodyAt(engine, {5, 100, 0});
    floating.useGravity = false;
    auto& held = bodyAt(engine, {10, 100, 0});
    held.isKinematic = true;
    engine.runFrames(50, kStep);  // one second
    // Free fall covers g t^2 / 2 in a second; stepping may add at most one step's travel.
    const double fallen = 100.0 - falling.transform().position().y;
    // The bounds are 4.905 m and about 5.101 m. Moving by the already updated velocity gives 9.81
    // * 0.02² * (1 + 2 + ... + 50) = 5.003 m and fits; moving by the old velocity would give 4.807
    // m and fail the lower bound.
    EXPECT_GE(fallen, 9.81 / 2 - 1e-3);
    EXPECT_LE(fallen, 9.81 / 2 + 9.81 * kStep + 1e-3);
    EXPECT_NEAR(falling.velocity().y, -9.81f, 1e-3f) << "g after one second";
    // Exact comparison, because a body without gravity and a kinematic one must not be moved at
    // all, not even by a rounding error.
    EXPECT_EQ(floating.transform().position().y, 100.0f);
    EXPECT_EQ(held.transform().position().y, 100.0f);

    // One second at 1 m/s² along z adds 1 m/s there. The y speed must survive the change, which
    // also requires that a new body has no drag by default.
    engine.service<eng::Physics>().setGravity({0, 0, 1});  // a new gravity acts from the next step
    engine.runFrames(50, kStep);
    EXPECT_NEAR(falling.velocity().z, 1.0f, 1e-3f);
    EXPECT_NEAR(falling.velocity().y, -9.81f, 1e-3f) << "nothing slows the old fall";
    EXPECT_EQ(floating.velocity(), glm::vec3(0.0f));
}

struct PushCase {
    eng::ForceMode mode;
    // Worked out by hand for each mode, so the test does not repeat the engine's own formula
    // through shared code.
    float expectedSpeed;  // after one step, mass 2, push 10
};

TEST(RigidbodyTest, PushesChangeVelocityByModeAndMass) {
    // Force and Impulse are divided by the mass, Force and Acceleration are multiplied by the
    // step: 0.1, 0.2, 5 and 10 m/s in the order below.
    const PushCase cases[] = {
        {eng::ForceMode::Force, 10.0f / 2 * 0.02f},
        {eng::ForceMode::Acceleration, 10.0f * 0.02f},
        {eng::ForceMode::Impulse, 10.0f / 2},
        {eng::ForceMode::VelocityChange, 10.0f},
    };
    for (const PushCase& c : cases) {
        eng::Engine engine;
        auto& body = bodyAt(engine, {0, 0, 0});
        body.useGravity = false;
        // Any mass but 1 will do; with 1, Force would equal Acceleration and Impulse would equal
        // VelocityChange, and a mix-up would go unnoticed.
        body.mass = 2;
        body.addForce({10, 0, 0}, c.mode);
        engine.runFrames(1, kStep);
        EXPECT_NEAR(body.velocity().x, c.expectedSpeed, 1e-5f) << static_cast<int>(c.mode);
        // The step must change the velocity first and then move by the new one: the impulse gives
        // 5 m/s and so 0.1 m within the same step.
        EXPECT_NEAR(body.transform().position().x, c.expectedSpeed * kStep, 1e-6f);
        // The push must be used up by the first step. If it were applied again, the Force case
        // would read 0.2 m/s here instead of 0.1.
        engine.runFrames(1, kStep);  // a force lasts one step only
        EXPECT_NEAR(body.velocity().x, c.expectedSpeed, 1e-5f);
    }
}

// A body pushed once glides, slows every step and comes to rest; more drag stops it sooner and
// shorter (linear drag stops a body after speed / drag metres). Spin and angular drag alike.
struct GlideCase {
    const char* label;
    float drag, angularDrag;
};

TEST(RigidbodyTest, DragBringsAGlideAndASpinToRest) {
    // Both drags in a row are zero or both are above zero. The test leaves early on a zero linear
    // drag alone and later divides by both, so a row with only angularDrag at zero would divide by
    // zero.
    const GlideCase cases[] = {{"no drag", 0, 0}, {"light drag", 1, 2}, {"heavy drag", 5, 5}};
    // Half a turn per second, which makes the half-second check below land on exactly a quarter
    // turn.
    constexpr float kSpeed = 10, kSpin = 3.14159265f;  // m/s along x, rad/s about y
    for (const GlideCase& c : cases) {
        SCOPED_TRACE(c.label);
        eng::Engine engine;
        auto& body = bodyAt(engine, {0, 0, 0});
        body.useGravity = false;
        body.drag = c.drag;
        body.angularDrag = c.angularDrag;
        body.setVelocity({kSpeed, 0, 0});
        // VelocityChange sets the spin directly, without mass or inertia, so the expected turn
        // depends only on kSpin and the angular drag.
        body.addTorque({0, kSpin, 0}, eng::ForceMode::VelocityChange);

        engine.runFrames(25, kStep);  // half a second
        // Only the undamped spin has a round angle at this moment: pi rad/s for 0.5 s is pi / 2,
        // which carries forward from +z to +x.
        if (c.angularDrag == 0) {
            const glm::vec3 forward = body.transform().forward();
            EXPECT_NEAR(forward.x, 1.0f, 1e-3f) << "a quarter turn about y: forward points along +x";
        }
        float lastSpeed = glm::length(body.velocity()), lastSpin = glm::length(body.angularVelocity());
        // Gathered in one flag so that a bad run reports one failure instead of hundreds.
        bool neverFaster = true;
        for (int frame = 0; frame < 475; ++frame) {  // ten seconds in all
            engine.runFrames(1, kStep);
            // Compares with "not greater" because the undamped body keeps its speed and a stopped
            // one stays at zero; a strict comparison would fail both.
            neverFaster = neverFaster && glm::length(body.velocity()) <= lastSpeed &&
                          glm::length(body.angularVelocity()) <= lastSpin;
            lastSpeed = glm::length(body.velocity());
            lastSpin = glm::length(body.angularVelocity());
        }
        EXPECT_TRUE(neverFaster);
        const float x = body.transform().position().x;
        if (c.drag == 0) {
            EXPECT_NEAR(lastSpeed, kSpeed, 1e-4f) << "nothing slows it";
            EXPECT_NEAR(x, kSpeed * 10.0f, 0.01f);
            EXPECT_NEAR(lastSpin, kSpin, 1e-4f);
            // The stopping distance divides by the drag, so the undamped case must not get that
            // far.
            continue;
        }
        EXPECT_LT(lastSpeed, 0.01f) << "at rest";
        EXPECT_LT(lastSpin, 0.01f);
        // With drag 1 the body stops after 10 m, with drag 5 after 2 m. The 2 % band leaves room
        // for the error of stepping in 0.02 s pieces.
        EXPECT_NEAR(x, kSpeed / c.drag, 0.02f * kSpeed / c.drag) << "the stopping distance";
        // The expected turns are pi / 2 and pi / 5, both below half a turn, so the final rotation
        // still holds the whole angle. A weaker angular drag could wrap around and break this
        // reading.
        const float turned = glm::angle(body.transform().rotation());
        EXPECT_NEAR(turned, kSpin / c.angularDrag, 0.02f * kSpin / c.angularDrag) << "the stopping turn";
        engine.runFrames(50, kStep);
        EXPECT_NEAR(body.transform().position().x, x, 0.01f) << "and it stays where it stopped";
    }
}

TEST(RigidbodyTest, AFallUnderDragSettlesAtASteadySpeed) {
    eng::Engine engine;
    auto& body = bodyAt(engine, {0, 1000, 0});
    body.drag = 2;
    // Five seconds at drag 2 leave a share of about e^-10 of the gap to the steady speed, so the
    // next five may change it only within the tolerance.
    engine.runFrames(250, kStep);
    const float settled = -body.velocity().y;
    engine.runFrames(250, kStep);
    EXPECT_NEAR(-body.velocity().y, settled, 1e-3f) << "it stops gaining speed";
    // The balance is g / drag = 4.905 m/s. The narrow band also constrains how a step combines the
    // two: adding gravity and then scaling the sum by 1 - 2 * 0.02 would settle at 4.71 and fail.
    EXPECT_NEAR(settled, 9.81f / 2, 0.01f) << "where gravity and drag balance";
    auto& free = bodyAt(engine, {5, 1000, 0});
    engine.runFrames(100, kStep);
    // Two seconds of free fall reach 19.62 m/s, against twice the settled speed, 9.81.
    EXPECT_GT(-free.velocity().y, 2 * settled) << "without drag it keeps gaining";
}

TEST(RigidbodyTest, ComesToRestOnTheGround) {
    eng::Engine engine;
    // No heights are set here, and the collider must then act as level ground at y = 0: the ball's
    // centre is expected at its radius, 0.5.
    auto& flat = engine.createObject("ground").addComponent<eng::TerrainCollider>();
    (void)flat;
    auto& hill = engine.createObject("hill");
    hill.transform().setPosition({10, 0, 0});
    // Nine equal heights make a level top at y = 1, so the rock with radius 0.25 must stop at 1.25
    // rather than sink to the height of the plain ground.
    hill.addComponent<eng::TerrainCollider>().setHeights(3, 3, 2.0f, {1, 1, 1, 1, 1, 1, 1, 1, 1});
    auto& ball = bodyAt(engine, {0, 3, 0});
    ball.gameObject().addComponent<eng::SphereCollider>().radius = 0.5f;
    auto& rock = bodyAt(engine, {12, 3, 2});
    rock.gameObject().addComponent<eng::SphereCollider>().radius = 0.25f;
    // The longer drop, 2.5 m for the ball, takes about 0.71 s, which leaves over a second of the
    // two to settle.
    engine.runFrames(100, kStep);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.01f);
    // The margin is just over what gravity adds in one step, 9.81 * 0.02 = 0.196 m/s, so a resting
    // body may still carry that much.
    EXPECT_NEAR(ball.velocity().y, 0.0f, 0.2f);
    EXPECT_NEAR(rock.transform().position().y, 1.25f, 0.01f);
}

// Bodies dropped or shot onto static boxes: each must end at rest on the surface it met, in the
// place it met it, however deep one step carries it in (a 1 m floor, a 2 cm plate).
struct RestCase {
    const char* what;
    // floorAt is the centre of the box, so its top lies at floorAt.y + floorSize.y / 2. The size
    // is the one seen in the world, after the turn.
    glm::vec3 floorAt, floorSize;  // a static box
    // Only 0 and 90 fit, because the test makes up for the turn by swapping two sides of the box.
    float floorTurn;               // degrees about z
    bool boxBody;                  // a 0.5 m box, else a ball of `radius`
    // Ignored when boxBody is set, which is why those rows pass 0.
    float radius;
    glm::vec3 start, velocity;
    bool gravity;
    // The surface met plus the body's half size: for the plate 0.01 + 0.05 = 0.06, for the wall 3
    // - 0.025 - 0.1 = 2.875.
    glm::vec3 rest;  // where the body's centre ends up
};

TEST(RigidbodyTest, ComesToRestOnStaticBoxesWithoutPassingThrough) {
    // The fast rows travel far more than the obstacle's thickness per step: 40 m/s is 0.8 m
    // against a 0.02 m plate, 50 m/s is 1 m against a 0.05 m wall. Checking for overlap only at
    // the end of a step would miss both.
    const RestCase cases[] = {
        {"crate on a box floor", {0, -0.5f, 0}, {20, 1, 20}, 0, true, 0, {5, 1, 0}, {}, true, {5, 0.25f, 0}},
        {"crate on a turned floor", {0, -0.5f, 0}, {20, 1, 20}, 90, true, 0, {5, 1, 0}, {}, true, {5, 0.25f, 0}},
        {"casing on a rock", {0, -1, 0}, {4, 2, 4}, 0, false, 0.05f, {1, 3, 0}, {}, true, {1, 0.05f, 0}},
        {"casing shot down at a thin plate",
         {0, 0, 0},
         {4, 0.02f, 4},
         0,
         false,
         0.05f,
         {1, 2, 0},
         {0, -40, 0},
         true,
         {1, 0.06f, 0}},
        {"ball shot at a thin wall",
         {3, 0, 0},
         {0.05f, 4, 4},
         0,
         false,
         0.1f,
         {0, 0, 0},
         {50, 0, 0},
         false,
         {2.875f, 0, 0}},
    };
    for (const RestCase& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Engine engine;
        auto& floor = engine.createObject("floor");
        floor.transform().setPosition(c.floorAt);
        floor.transform().setRotation(glm::angleAxis(glm::radians(c.floorTurn), glm::vec3(0, 0, 1)));
        // For the turned floor {20, 1, 20} becomes {1, 20, 20} in the box's own axes; the 90
        // degree turn makes it 20 m wide and 1 m high again. The crate must then come to rest
        // exactly as on the unturned floor.
        const glm::vec3 size = c.floorTurn == 0 ? c.floorSize : glm::vec3(c.floorSize.y, c.floorSize.x, c.floorSize.z);
        floor.addComponent<eng::BoxCollider>().size = size;
        auto& body = bodyAt(engine, c.start);
        if (c.boxBody)
            body.gameObject().addComponent<eng::BoxCollider>().size = {0.5f, 0.5f, 0.5f};
        else
            body.gameObject().addComponent<eng::SphereCollider>().radius = c.radius;
        body.useGravity = c.gravity;
        body.setVelocity(c.velocity);
        // Three seconds also expose a rebound: the ball at the wall has no gravity to bring it
        // back, so even a slow bounce would carry it out of the position tolerance.
        engine.runFrames(150, kStep);
        const glm::vec3 p = body.transform().position();
        EXPECT_NEAR(p.x, c.rest.x, 0.01f);
        EXPECT_NEAR(p.y, c.rest.y, 0.01f);
        EXPECT_NEAR(p.z, c.rest.z, 0.01f);
        EXPECT_NEAR(glm::length(body.velocity()), 0.0f, 0.2f);
    }
}

// Which body a collider belongs to follows the hierarchy above it and the bodies' enabled flags.
TEST(RigidbodyTest, CollidersBelongToTheNearestEnabledBodyAbove) {
    eng::Engine engine;
    auto& r = engine.createObject("body");
    auto& body = r.addComponent<eng::Rigidbody>();
    // Without gravity, any movement of this body comes from contacts, which is what the position
    // checks below rely on.
    body.useGravity = false;
    r.addComponent<eng::SphereCollider>().radius = 0.5f;
    auto& holder = engine.createObject("holder");
    holder.transform().setPosition({5, 0, 0});
    auto& part = engine.createObject("part", &holder);
    auto& box = part.addComponent<eng::BoxCollider>();
    box.size = {1, 1, 1};
    auto& inner = part.addComponent<eng::Rigidbody>();
    inner.useGravity = false;
    inner.isKinematic = true;
    // The part has its own body from the start but switched off, so toggling it and reparenting
    // the holder cover each answer: no body, the one above, its own.
    inner.setEnabled(false);
    engine.runFrames(1, kStep);
    EXPECT_EQ(box.attachedRigidbody(), nullptr) << "a disabled body claims nothing";

    holder.transform().setParent(&r.transform());    // an ancestor of the part moves under the body
    holder.transform().setLocalPosition({0, 0, 0});  // the part now overlaps the body's ball
    // The 1 m box and the ball now share a centre. Were the box still treated as a foreign
    // collider, five steps would be enough to push the body away.
    engine.runFrames(5, kStep);
    EXPECT_EQ(box.attachedRigidbody(), &body);
    EXPECT_NEAR(glm::length(r.transform().position()), 0.0f, 1e-4f) << "not pushed out of its own part";

    inner.setEnabled(true);
    engine.runFrames(1, kStep);
    // Both bodies are enabled and above the box or on its object; the nearest one wins.
    EXPECT_EQ(box.attachedRigidbody(), &inner);
    inner.setEnabled(false);
    holder.transform().setParent(nullptr);
    engine.runFrames(5, kStep);
    EXPECT_EQ(box.attachedRigidbody(), nullptr);
    // The box reaches 0.5 m from its centre to a face and the ball has a radius of 0.5, so they
    // just touch when the centres are 1 m apart.
    EXPECT_NEAR(glm::length(r.transform().position()), 1.0f, 1e-3f) << "the part is static again: pushed out";
}

// A disabled body leaves its collider solid to character movers; enabled, the collider moves
// with the body and movers pass it (they collide with static colliders only).
TEST(RigidbodyTest, DisabledBodyLeavesItsColliderSolid) {
    for (const bool enabled : {false, true}) {
        eng::Engine engine;
        engine.createObject("ground").addComponent<eng::TerrainCollider>();
        auto& rock = engine.createObject("rock");
        // With the size below, the box stands on the ground from y = 0 to 2 and its near face is
        // at x = 2.5, across the player's path.
        rock.transform().setPosition({3, 1, 0});
        rock.addComponent<eng::BoxCollider>().size = {1, 2, 4};
        auto& body = rock.addComponent<eng::Rigidbody>();
        // Kinematic keeps the enabled rock where it is, so the two runs differ only in the enabled
        // flag.
        body.isKinematic = true;
        body.setEnabled(enabled);
        auto& player = engine.createObject("player");
        player.transform().setPosition({0, 1.01f, 0});
        auto& mover = player.addComponent<eng::CharacterController>();
        engine.runFrames(1, kStep);
        // Asks for 10 m in all. The player either gets past 9 m, through the rock, or stops with
        // its side against the face at 2.5.
        for (int i = 0; i < 100; ++i) {
            mover.move({0.1f, 0, 0});
            engine.tick(kStep);
        }
        if (enabled)
            EXPECT_GT(player.transform().position().x, 9.0f);
        else
            EXPECT_NEAR(player.transform().position().x, 2.5f - mover.radius, 0.01f);
    }
}

}  // namespace

TEST(RigidbodyTest, MotionThatIsNotFiniteIsRefusedOnceAndQueriesGoOn) {
    eng::Engine engine;
    auto& body = bodyAt(engine, {0, 10, 0});
    body.gameObject().addComponent<eng::SphereCollider>().radius = 0.5f;
    body.useGravity = false;
    // The valid velocity that must survive all the refused calls below: five steps of 0.02 s at 1
    // m/s give x = 0.1.
    body.setVelocity({1, 0, 0});
    const float nan = std::nanf("");
    const float inf = INFINITY;
    // Five bad values through five calls, with both NaN and infinity. Each must leave the body's
    // motion as it was, since a single NaN would spread to its position and from there into the
    // queries.
    body.addForce({nan, 0, 0});
    body.addForce({0, inf, 0}, eng::ForceMode::Impulse);
    body.addTorque({0, 0, nan});
    body.setVelocity({nan, 0, 0});
    body.setAngularVelocity({inf, 0, 0});
    engine.runFrames(5, kStep);
    const glm::vec3 p = body.transform().position();
    EXPECT_NEAR(p.x, 0.1f, 1e-5f);
    EXPECT_EQ(p.y, 10.0f);
    // Five refusals but one log entry, so that code which sends bad values every frame does not
    // flood the log.
    EXPECT_EQ(engine.log().count("not a finite number"), 1u);
    eng::RaycastHit hit;
    // Aimed at the body's new x, so the hit at 10 + 0.5 shows that the collider followed the body
    // and can still be queried. ASSERT, because hit has no meaning after a miss.
    ASSERT_TRUE(engine.service<eng::Physics>().raycast({0.1f, 20, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 10.5f, 1e-4f);
}

TEST(RigidbodyTest, AFastBodyLandsOnAThinBarOffItsCentreLine) {
    struct Case {
        const char* what;
        float offCentre;  // where the bar runs, from under the crate's centre
        float speed;      // falling speed at the bar, metres per second
    };
    // At 8 m/s a step covers 0.16 m, eight times the bar's thickness; at 100 m/s it covers 2 m,
    // the crate's full height. The crate reaches 1 m to each side, so a bar at 0.6 is under it but
    // missed by a test along the centre line alone.
    const Case cases[] = {
        {"under the centre", 0.0f, 8.0f},
        {"0.6 m off the centre", 0.6f, 8.0f},
        {"0.6 m off the centre, 2 m a step", 0.6f, 100.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Engine engine;
        auto& bar = engine.createObject("bar");
        bar.transform().setPosition({c.offCentre, 0, 0});
        bar.addComponent<eng::BoxCollider>().size = {0.02f, 0.02f, 4};
        auto& crate = bodyAt(engine, {0, 1.5f, 0});
        crate.gameObject().addComponent<eng::BoxCollider>().size = {2, 2, 2};
        // Keeps the speed at the bar exactly as listed in the case.
        crate.useGravity = false;
        crate.setVelocity({0, -c.speed, 0});
        engine.runFrames(50, kStep);
        // The bar's top is at 0.01 and the crate's half height is 1. A crate that passed through
        // at 8 m/s would be at -6.5 after this second.
        EXPECT_NEAR(crate.transform().position().y, 1.01f, 0.01f) << "resting on the bar, not below it";
    }
}

// Contact friction on a 20° ramp (a turned static box): a grip above tan 20° = 0.36 holds a
// parked crate still, at both physics steps; a smaller one lets it slide with Coulomb's
// acceleration g (sin 20° - friction cos 20°), none with g sin 20°.
TEST(RigidbodyTest, FrictionHoldsABodyOnASlopeOnlyWhenItGripsEnough) {
    struct Case {
        float friction;
        float step;
    };
    // 0.8 and 0.5 are above the limit and must hold; the rest slide. For 0.25 the acceleration is
    // 9.81 * (0.342 - 0.235) = 1.05 m/s², about 4.7 m in three seconds on top of the starting
    // speed.
    const Case cases[] = {{0.8f, 0.02f}, {0.8f, 0.002f}, {0.5f, 0.02f}, {0.25f, 0.02f}, {0.1f, 0.002f}, {0.0f, 0.02f}};
    const float slope = glm::radians(20.0f);
    for (const Case& k : cases) {
        SCOPED_TRACE("friction " + std::to_string(k.friction) + ", step " + std::to_string(k.step));
        eng::Engine engine;
        // Frames stay at 0.02 s below, so a step of 0.002 means ten steps per frame, and the same
        // frame counts cover the same time in every case.
        engine.time().setFixedDeltaTime(k.step);
        auto& ramp = engine.createObject("ramp");
        ramp.transform().setRotation(glm::angleAxis(slope, glm::vec3(0, 0, 1)));
        ramp.addComponent<eng::BoxCollider>().size = {400, 1, 20};
        // A 0.5 m crate laid on the ramp's surface, turned with it, and let go.
        const glm::vec3 up = ramp.transform().up();
        // Half the ramp's thickness plus half the crate, 0.5 + 0.25, measured along the ramp's
        // normal from its centre at the origin.
        auto& crate = bodyAt(engine, up * 0.75f);
        crate.transform().setRotation(ramp.transform().rotation());
        crate.gameObject().addComponent<eng::BoxCollider>().size = {0.5f, 0.5f, 0.5f};
        crate.angularDrag = 1000.0f;  // no tumbling: the slide is what is measured
        crate.friction = k.friction;
        engine.runFrames(20, 0.02);  // settles onto the surface
        const glm::vec3 start = crate.transform().position();
        // A sliding crate is already moving after the 0.4 s of settling, so the expected distance
        // needs this starting speed as well.
        const float v0 = glm::length(crate.velocity());
        constexpr float kSeconds = 3.0f;
        engine.runFrames(150, 0.02);
        const float slid = glm::length(crate.transform().position() - start);
        const float a = 9.81f * (std::sin(slope) - k.friction * std::cos(slope));
        // Zero or less means friction can cancel the pull along the slope. The negative number is
        // no uphill acceleration; the crate must simply stay put.
        if (a <= 0.0f) {
            EXPECT_LT(slid, 0.002f) << "held";
            EXPECT_TRUE(crate.isSleeping()) << "and asleep";
        } else {
            EXPECT_NEAR(slid, v0 * kSeconds + 0.5f * a * kSeconds * kSeconds, 0.05f * slid);
        }
        // The projection on the normal ignores the slide along the ramp and leaves the height over
        // its middle plane, 0.75 for a crate in contact.
        EXPECT_LT(std::fabs(glm::dot(crate.transform().position(), up) - 0.75f), 0.02f) << "stays on the surface";
    }
}

// A body at rest on the ground falls asleep; each kind of disturbance wakes it, and a woken
// body whose ground went falls again.
TEST(RigidbodyTest, ARestingBodySleepsUntilSomethingMovesOrTouchesIt) {
    struct Wake {
        const char* what;
        // Receives all three so that a row can disturb the body, its ground or the world. It runs
        // between frames, while the body is asleep.
        std::function<void(eng::Engine&, eng::Rigidbody&, eng::GameObject& ground)> disturb;
        bool falls;  // the body ends below the old ground
    };
    const Wake wakes[] = {
        {"a force",
         [](eng::Engine&, eng::Rigidbody& b, eng::GameObject&) {
             b.addForce({0, 0, 50});
         },
         false},
        {"a velocity",
         [](eng::Engine&, eng::Rigidbody& b, eng::GameObject&) {
             b.setVelocity({0, 3, 0});
         },
         false},
        {"a torque",
         [](eng::Engine&, eng::Rigidbody& b, eng::GameObject&) {
             b.addTorque({0, 1, 0});
         },
         false},
        {"code moves it",
         [](eng::Engine&, eng::Rigidbody& b, eng::GameObject&) {
             b.transform().setPosition({0, 3, 0});
         },
         false},
        {"code grows it",
         [](eng::Engine&, eng::Rigidbody& b, eng::GameObject&) {
             // The crate rests with its centre at 0.25, so the new half height of 0.5 puts it 0.25
             // m into the ground; asleep, it would stay stuck there.
             b.getComponent<eng::BoxCollider>()->size = {1, 1, 1};
         },
         false},
        {"its ground is removed", [](eng::Engine& e, eng::Rigidbody&, eng::GameObject& g) { e.destroyImmediate(g); },
         true},
        {"its ground moves away",
         [](eng::Engine&, eng::Rigidbody&, eng::GameObject& g) {
             // The body itself is untouched here, so the wake must come from the change to the
             // collider it rests on.
             g.transform().setPosition({0, -5, 0});
         },
         true},
        {"gravity changes",
         [](eng::Engine& e, eng::Rigidbody&, eng::GameObject&) {
             e.service<eng::Physics>().setGravity({0, -3, 0});
         },
         false},
    };
    for (const Wake& w : wakes) {
        SCOPED_TRACE(w.what);
        eng::Engine engine;
        auto& ground = engine.createObject("ground");
        ground.transform().setPosition({0, -0.5f, 0});
        ground.addComponent<eng::BoxCollider>().size = {20, 1, 20};
        auto& far = engine.createObject("far rock");  // moving it elsewhere wakes nobody
        far.transform().setPosition({50, 0, 0});
        far.addComponent<eng::BoxCollider>();
        auto& crate = bodyAt(engine, {0, 1, 0});
        crate.gameObject().addComponent<eng::BoxCollider>().size = {0.5f, 0.5f, 0.5f};
        engine.runFrames(60, kStep);
        // ASSERT, because the wake checks below would pass for nothing on a body that had not
        // fallen asleep.
        ASSERT_TRUE(crate.isSleeping());
        // Exactly zero: sleeping clears the last remains of speed instead of keeping a small
        // value.
        EXPECT_EQ(crate.velocity(), glm::vec3(0.0f));
        const glm::vec3 rest = crate.transform().position();
        EXPECT_NEAR(rest.y, 0.25f, 0.01f);
        far.transform().setPosition({60, 0, 0});
        engine.runFrames(10, kStep);
        EXPECT_TRUE(crate.isSleeping()) << "a rock moving far away";
        EXPECT_EQ(crate.transform().position(), rest) << "asleep, nothing moves it";

        w.disturb(engine, crate, ground);
        // One frame only, so the disturbance must wake the body at once and not after some delay.
        engine.runFrames(1, kStep);
        EXPECT_FALSE(crate.isSleeping());
        engine.runFrames(30, kStep);
        if (w.falls) {
            // 31 frames are 0.62 s, a fall of about 1.9 m from 0.25, which ends near -1.6.
            EXPECT_LT(crate.transform().position().y, -1.0f);
        }
    }
}

TEST(RigidbodyTest, ABodyWithoutASleepThresholdNeverSleeps) {
    eng::Engine engine;
    engine.createObject("ground").addComponent<eng::TerrainCollider>();
    auto& ball = bodyAt(engine, {0, 1, 0});
    ball.gameObject().addComponent<eng::SphereCollider>().radius = 0.5f;
    // Zero turns sleeping off. The ball lies still for most of the two seconds and must remain
    // awake, yet keep its height on the ground as a sleeping one would.
    ball.sleepThreshold = 0.0f;
    engine.runFrames(100, kStep);
    EXPECT_FALSE(ball.isSleeping());
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.01f);
}
