// The rifle's fire cycle: the fire-rate gate, bolt and reload cycles, casings, bullets.
#include <cmath>
#include <set>

#include <glm/geometric.hpp>

#include "engine/audio/AudioService.h"

#include "tests/game/weapon/rifle/RifleRig.h"

namespace {

// Drives a rifle by calling its commands and stepping frames, then reads back its state number,
// chamber, magazine, bullets and casings. A bolt-action shot empties the chamber and cools down,
// after which the bolt takes a cartridge from the magazine, ejects a casing and chambers the
// round. A reload drops the magazine, refills it and leaves the chamber to the bolt. Most tests
// play such sequences through, while the two parameterised fixtures check single transitions and
// the reserve count. Order matters: a command given in the wrong state is ignored, so tests step
// frames first.
class FireCycle : public RifleRig {
protected:
    // Frames until the rifle is back in state 0 with a cartridge chambered (bounded).
    void untilReady(int maxFrames = 400) {
        // Both conditions are needed, because state 0 also occurs with an empty chamber, after the
        // cool-down and after a reload. The loop asserts nothing when the bound runs out, so
        // callers check the state themselves.
        for (int i = 0; i < maxFrames && !(gun->gunState == 0 && gun->AmmoIn == 1); ++i) frames(1);
    }
};

// A frame lasts 1/64 s, so 0.5, 0.25 and 0.75 are all exact in binary floating point. The middle
// shot therefore tests true equality, not a rounded neighbour of it.
TEST_F(FireCycle, TheGateRefusesAShotAtExactlyTheFireRateAndTakesTheNextFrame) {
    gun->SemiAuto = true;  // stays ready after each shot: only the gate decides
    gun->FireRate = 0.25f;
    frames(32);  // t = 0.5
    gun->Shoot();
    ASSERT_EQ(gun->Clip, 29);
    EXPECT_FLOAT_EQ(gun->timefire, 0.5f);

    gun->Shoot();  // same instant
    frames(16);    // t = 0.75 = timefire + FireRate exactly
    gun->Shoot();
    EXPECT_EQ(gun->Clip, 29) << "a shot at exactly timefire + FireRate is refused";
    // One frame later the time is 0.765625, the first instant strictly past timefire + FireRate.
    frames(1);
    gun->Shoot();
    EXPECT_EQ(gun->Clip, 28);
    EXPECT_EQ(bullets().size(), 2u);
}

TEST_F(FireCycle, ABoltCycleEmptiesTheChamberCoolsWorksTheBoltAndEjectsOneCasing) {
    gun->SoundGunFire = {"shot", 1.0f};
    // Twenty frames put the first shot at 0.3125 s of game time, late enough for the fire-rate
    // gate to let it through.
    frames(20);
    gun->Shoot();
    EXPECT_EQ(gun->gunState, 1);
    EXPECT_EQ(gun->AmmoIn, 0);
    EXPECT_EQ(look->verticalKick, 10.0f) << "the kick goes to the look controller";
    EXPECT_TRUE(anim->isPlaying("Shoot"));

    frames(50);  // 0.78 s: still cooling down
    EXPECT_EQ(gun->gunState, 1);
    // Two transitions have to fit in here: one frame ends the cool-down and returns to state 0,
    // and the next finds the chamber empty and starts the bolt.
    frames(3);
    EXPECT_EQ(gun->gunState, 2) << "cool-down over: the bolt starts at once";
    // The magazine gives up its cartridge when the bolt starts, not when the shot is fired. AmmoIn
    // stays 0 until the bolt has finished.
    EXPECT_EQ(gun->Clip, 29);
    EXPECT_EQ(anim->defaultClipName(), "Bolt");
    EXPECT_EQ(countObjects("Shell"), 0);

    frames(30);  // past BoltTime 0.35 of the one-second bolt clip
    EXPECT_EQ(countObjects("Shell"), 1);
    untilReady();
    EXPECT_EQ(gun->gunState, 0);
    EXPECT_EQ(gun->AmmoIn, 1);
    EXPECT_EQ(countObjects("Shell"), 1) << "one casing per bolt cycle";
    realSeconds(5.5);
    EXPECT_EQ(countObjects("Shell"), 0) << "casings go after 5 s";
}

TEST_F(FireCycle, EachMomentOfTheCycleHasItsSound) {
    gun->SoundGunFire = {"fire", 1.0f};
    gun->SoundBoltStart = {"boltStart", 0.3f};
    gun->SoundBoltEnd = {"boltEnd", 0.3f};
    gun->SoundReloadStart = {"reloadStart", 0.5f};
    gun->SoundReloadEnd = {"reloadEnd", 0.5f};
    frames(20);
    gun->Shoot();
    untilReady();
    gun->Reload();
    // Stops at the end of the reload itself, when the magazine is full but the chamber still
    // empty. The untilReady() after it covers the bolt cycle that adds the last two sounds.
    for (int i = 0; i < 200 && gun->gunState != 0; ++i) frames(1);
    untilReady();
    std::vector<std::string> heard;
    for (const eng::AudioEvent& e : engine.service<eng::AudioService>().events()) {
        // Keeps only one-shots played on the rifle, so looping sounds and other objects cannot
        // disturb the order being compared.
        if (e.kind == eng::AudioEventKind::OneShot && e.object == "Rifle") heard.push_back(e.clip.name);
    }
    const std::vector<std::string> expected{"fire",      "boltStart", "boltEnd", "reloadStart",
                                            "reloadEnd", "boltStart", "boltEnd"};
    EXPECT_EQ(heard, expected) << "a reload ends with an empty chamber, so the bolt is worked after it";
}

TEST_F(FireCycle, TheLastCartridgeGoesStraightToReloadWithoutCoolDown) {
    // One cartridge in the magazine and one in the chamber give exactly two shots. The first takes
    // the normal bolt cycle, which brings Clip from 1 to 0; the second finds no cartridge left to
    // bolt in.
    gun->Clip = 1;
    frames(20);
    gun->Shoot();
    untilReady();
    ASSERT_EQ(gun->Clip, 0) << "the bolt moved the last cartridge in";
    ASSERT_EQ(gun->AmmoIn, 1);
    frames(20);
    gun->Shoot();
    EXPECT_EQ(bullets().size(), 2u);
    EXPECT_EQ(gun->gunState, 3) << "no cool-down: a reload is requested at once";
}

TEST_F(FireCycle, AnEmptyRifleFiresNothingAndAsksForAReload) {
    frames(20);
    gun->Clip = 0;
    gun->AmmoIn = 0;
    gun->Shoot();
    EXPECT_TRUE(bullets().empty());
    EXPECT_EQ(gun->gunState, 3);
}

TEST_F(FireCycle, SemiAutomaticShotsEjectAndRechamberAtOnce) {
    gun->SemiAuto = true;
    // The quarter turn points the spawn's right axis along world z, so a casing thrown along world
    // x would fail the direction check.
    gun->ShellSpawn->setEulerAngles({0.0f, 90.0f, 0.0f});  // ejects along its right axis
    frames(20);
    gun->Shoot();
    EXPECT_EQ(gun->gunState, 0);
    EXPECT_EQ(gun->AmmoIn, 1);
    EXPECT_EQ(gun->Clip, 29);
    ASSERT_EQ(countObjects("Shell"), 1);

    eng::GameObject* shell = nullptr;
    for (auto* object : engine.objects()) {
        // The template the casings are copied from bears the same name, so it has to be left out.
        if (object->name() == "Shell" && !object->isTemplate()) shell = object;
    }
    // Read before any frame runs, while the casing still sits exactly on its spawn point. That is
    // why the next check can compare without a tolerance.
    const glm::vec3 from = shell->transform().position();
    EXPECT_EQ(from, gun->ShellSpawn->position());
    frames(8);
    glm::vec3 moved = shell->transform().position() - from;
    moved.y = 0.0f;  // gravity pulls it down as well
    ASSERT_GT(glm::length(moved), 0.0f);
    EXPECT_NEAR(glm::dot(glm::normalize(moved), gun->ShellSpawn->right()), 1.0f, 1e-4f);
    EXPECT_GT(glm::length(shell->getComponent<eng::Rigidbody>()->angularVelocity()), 0.0f) << "and it tumbles";
}

// One step of the fire cycle from a given state: a shot, a reload request or one frame of the
// state machine. `clipTime` places the bolt clip (state 2) or the reload clip (state 4).
struct CycleCase {
    const char* name;
    bool semiAuto;
    // 0 is ready, 1 cooling down, 2 working the bolt, 3 a reload requested and 4 the reload clip
    // running.
    int state;
    int ammoIn;
    int clip;
    enum Step { Shoot, Reload, Frame } step;
    // The cool-down rows bracket its end: with 0.5 the one frame stepped reaches about 0.52 s and
    // the rifle still cools, with 0.8 it reaches about 0.82 s and the rifle is back in state 0.
    double since;    // game seconds since the last shot (gate and cool-down)
    // For the bolt, 0.2 lies before the ejection point, 0.5 after it, and 0.95 so late that a
    // single frame both ejects and chambers. For the reload, 0.5 is still running and 0.85 fills
    // the magazine.
    float clipTime;  // normalised; < 0: the clip is left where it is
    int stateAfter;
    int ammoInAfter;
    int clipAfter;
    // Bullets and casings are totals, not differences: each case gets a fresh rig, so both start
    // from none.
    std::size_t bulletsAfter;
    int shellsAfter;
};

class FireCycleTable : public FireCycle, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(FireCycleTable, OneStepFromEachState) {
    const CycleCase& c = GetParam();
    gun->SemiAuto = c.semiAuto;
    // Runs before the state is written, since these frames would otherwise step the state machine
    // away from the case's starting point.
    frames(40);
    gun->gunState = c.state;
    gun->AmmoIn = c.ammoIn;
    gun->Clip = c.clip;
    // Backdates both the gate and the cool-down. At 0.625 s a case with 1.0 gets the stamp -0.375,
    // which is fine because only the distance to the present counts.
    gun->timefire = gun->cooldowntime = static_cast<float>(now() - c.since);
    // States 2 and 4 progress by the position of their clip, so setting the number alone is not
    // enough: the matching clip has to be playing too.
    if (c.state == 2 || c.state == 4) {
        const std::string clipName = c.state == 2 ? "Bolt" : "Reload";
        anim->setDefaultClip(clipName);
        anim->CrossFade(clipName, 0.5f);
        if (c.clipTime >= 0.0f) anim->state(clipName)->setNormalizedTime(c.clipTime);
    }
    switch (c.step) {
        case CycleCase::Shoot: gun->Shoot(); break;
        case CycleCase::Reload: gun->Reload(); break;
        case CycleCase::Frame: frames(1); break;
    }
    EXPECT_EQ(gun->gunState, c.stateAfter);
    EXPECT_EQ(gun->AmmoIn, c.ammoInAfter);
    EXPECT_EQ(gun->Clip, c.clipAfter);
    EXPECT_EQ(bullets().size(), c.bulletsAfter);
    EXPECT_EQ(countObjects("Shell"), c.shellsAfter);
}

//                      name                    semi  st in clip  step              since clipT  st in clip bullets shells
INSTANTIATE_TEST_SUITE_P(
    Cases, FireCycleTable,
    ::testing::Values(
        CycleCase{"BoltShot", false, 0, 1, 30, CycleCase::Shoot, 1.0, -1.0f, 1, 0, 30, 1, 0},
        CycleCase{"SemiShot", true, 0, 1, 30, CycleCase::Shoot, 1.0, -1.0f, 0, 1, 29, 1, 1},
        CycleCase{"SemiShotOnEmptyMagazine", true, 0, 1, 0, CycleCase::Shoot, 1.0, -1.0f, 3, 1, 0, 1, 1},
        CycleCase{"BoltShotOnEmptyMagazine", false, 0, 1, 0, CycleCase::Shoot, 1.0, -1.0f, 3, 0, 0, 1, 0},
        CycleCase{"ShotWithNothingLoaded", false, 0, 0, 0, CycleCase::Shoot, 1.0, -1.0f, 3, 0, 0, 0, 0},
        CycleCase{"ShotWithAnEmptyChamber", false, 0, 0, 5, CycleCase::Shoot, 1.0, -1.0f, 0, 0, 5, 0, 0},
        CycleCase{"ShotInsideTheFireRate", true, 0, 1, 30, CycleCase::Shoot, 0.1, -1.0f, 0, 1, 30, 0, 0},
        CycleCase{"ShotWhileCooling", false, 1, 0, 30, CycleCase::Shoot, 1.0, -1.0f, 1, 0, 30, 0, 0},
        CycleCase{"ShotWhileBolting", false, 2, 0, 29, CycleCase::Shoot, 1.0, 0.1f, 2, 0, 29, 0, 0},
        CycleCase{"ReadyStaysReady", false, 0, 1, 30, CycleCase::Frame, 1.0, -1.0f, 0, 1, 30, 0, 0},
        CycleCase{"EmptyChamberStartsTheBolt", false, 0, 0, 30, CycleCase::Frame, 1.0, -1.0f, 2, 0, 29, 0, 0},
        CycleCase{"NothingLoadedAsksToReload", false, 0, 0, 0, CycleCase::Frame, 1.0, -1.0f, 3, 0, 0, 0, 0},
        CycleCase{"StillCooling", false, 1, 0, 30, CycleCase::Frame, 0.5, -1.0f, 1, 0, 30, 0, 0},
        CycleCase{"CooledDown", false, 1, 0, 30, CycleCase::Frame, 0.8, -1.0f, 0, 0, 30, 0, 0},
        CycleCase{"BoltBeforeTheEjection", false, 2, 0, 29, CycleCase::Frame, 1.0, 0.2f, 2, 0, 29, 0, 0},
        CycleCase{"BoltEjectsTheCasing", false, 2, 0, 29, CycleCase::Frame, 1.0, 0.5f, 2, 0, 29, 0, 1},
        CycleCase{"BoltChambers", false, 2, 0, 29, CycleCase::Frame, 1.0, 0.95f, 0, 1, 29, 0, 1},
        CycleCase{"ReloadStarts", false, 3, 0, 0, CycleCase::Frame, 1.0, -1.0f, 4, 0, 0, 0, 0},
        CycleCase{"ReloadRuns", false, 4, 0, 0, CycleCase::Frame, 1.0, 0.5f, 4, 0, 0, 0, 0},
        CycleCase{"ReloadFills", false, 4, 0, 0, CycleCase::Frame, 1.0, 0.85f, 0, 0, 30, 0, 0},
        CycleCase{"ReloadWhenReady", false, 0, 1, 12, CycleCase::Reload, 1.0, -1.0f, 3, 0, 0, 0, 0},
        CycleCase{"ReloadWhileCooling", false, 1, 0, 30, CycleCase::Reload, 1.0, -1.0f, 1, 0, 30, 0, 0},
        CycleCase{"ReloadWhileBolting", false, 2, 0, 29, CycleCase::Reload, 1.0, 0.1f, 2, 0, 29, 0, 0},
        CycleCase{"ReloadWhileReloading", false, 4, 0, 0, CycleCase::Reload, 1.0, 0.5f, 4, 0, 0, 0, 0}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

struct ReloadCase {
    const char* name;
    bool infinite;
    // Cartridges in reserve, outside the magazine. A refill takes up to 30 of them: 90 becomes 60,
    // while 7 gives a magazine of 7 and leaves 0. With infinite ammunition the reserve is not
    // touched.
    int pack;
    int clipAfter;
    int packAfter;
};

class Reloads : public FireCycle, public ::testing::WithParamInterface<ReloadCase> {};

TEST_P(Reloads, RefillFromTheReserveUnlessAmmunitionIsInfinite) {
    const ReloadCase& c = GetParam();
    gun->InfinityAmmo = c.infinite;
    gun->AmmoPack = c.pack;
    frames(2);
    gun->Reload();
    EXPECT_EQ(gun->Clip, 0) << "the cartridges left in the magazine are dropped";
    // The request only sets state 3; the next frame turns it into state 4 and starts the clip.
    frames(1);
    EXPECT_EQ(gun->gunState, 4);
    EXPECT_EQ(anim->defaultClipName(), "Reload");
    for (int i = 0; i < 200 && gun->gunState == 4; ++i) frames(1);
    EXPECT_EQ(gun->Clip, c.clipAfter);
    EXPECT_EQ(gun->AmmoPack, c.packAfter);
    EXPECT_EQ(gun->AmmoIn, 0) << "a reload ends with an empty chamber";
}

INSTANTIATE_TEST_SUITE_P(Cases, Reloads,
                         ::testing::Values(ReloadCase{"Infinite", true, 0, 30, 0},
                                           ReloadCase{"FullReserve", false, 90, 30, 60},
                                           ReloadCase{"SevenLeft", false, 7, 7, 0}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(FireCycle, ADrainedReserveDropsTheMagazineAndSettlesBackToReady) {
    gun->InfinityAmmo = false;
    gun->AmmoPack = 7;
    frames(2);
    gun->Reload();
    for (int i = 0; i < 200 && gun->gunState != 0; ++i) frames(1);
    ASSERT_EQ(gun->Clip, 7);
    // Working the bolt takes one of the seven cartridges, so the second reload drops the remaining
    // six with nothing in reserve to replace them.
    untilReady();
    gun->Reload();
    frames(1);
    EXPECT_EQ(gun->gunState, 0) << "no reserve: no reload clip";
    EXPECT_EQ(gun->Clip, 0);
    EXPECT_EQ(gun->AmmoPack, 0);
}

TEST_F(FireCycle, ReloadWaitsWhileTheBoltCoolsOrWorks) {
    frames(20);
    gun->Shoot();
    gun->Reload();
    EXPECT_EQ(gun->gunState, 1);
    // An accepted reload sets Clip to 0 at once, so the full 30 shows that the request was ignored
    // rather than postponed.
    EXPECT_EQ(gun->Clip, 30);
    frames(54);
    ASSERT_EQ(gun->gunState, 2);
    gun->Reload();
    EXPECT_EQ(gun->gunState, 2);
    EXPECT_EQ(gun->Clip, 29);
}

TEST_F(FireCycle, ABulletLeavesTheScreenCentreAlongTheCameraWithTheOffset) {
    // Moved off the origin so that a bullet spawned at the world's centre would not pass the
    // position check.
    mainCam->transform().setPosition({1.0f, 2.0f, 3.0f});
    gun->Offset = {100.0f, -50.0f};
    frames(20);
    gun->Shoot();
    auto shots = bullets();
    ASSERT_EQ(shots.size(), 1u);
    const eng::Transform& shot = shots[0]->transform();
    EXPECT_NEAR(glm::distance(shot.position(), mainCam->transform().position()), 0.0f, 1e-4f);
    // The offset counts in thousandths: 100 and -50 become 0.1 and -0.05, added to the forward
    // axis before it is normalised.
    const glm::vec3 expected = glm::normalize(mainCam->transform().forward() + glm::vec3(0.1f, -0.05f, 0.0f));
    EXPECT_NEAR(glm::dot(shot.forward(), expected), 1.0f, 1e-5f);
    EXPECT_FALSE(flying(*shots[0]));
    frames(1);
    EXPECT_TRUE(flying(*shots[0])) << "the flight is switched on 0.01 s later";
}

// Each bullet's direction is the camera's forward axis plus whole thousandths drawn from
// -Spread (inclusive) to Spread (exclusive) on each axis.
TEST_F(FireCycle, SpreadAddsWholeThousandthsWithinItsBound) {
    gun->SemiAuto = true;
    // With no interval the gate still wants time to have passed since the last shot, which is why
    // the loop steps a frame after each one.
    gun->FireRate = 0.0f;
    gun->Spread = 3;
    gun->Clip = 100;  // no reload in between
    frames(20);
    for (int i = 0; i < 40; ++i) {
        gun->Shoot();
        frames(1);
    }
    const auto shots = bullets();
    ASSERT_EQ(shots.size(), 40u);
    std::set<int> sideways;
    for (const eng::GameObject* shot : shots) {
        const glm::vec3 f = shot->transform().forward();
        bool fits = false;
        // Normalising hides the length, so only the ratios x/z and y/z survive and the forward
        // draw has to be tried out. For draws (2, -1, 1) z is 1.001 and x/z is 0.002/1.001;
        // multiplied by z and 1000 that gives 2 again. A neighbouring r3 moves the result by a few
        // thousandths at most, so it rounds to the same whole number and the first fit will do.
        for (int r3 = -3; r3 < 3 && !fits; ++r3) {
            const float z = 1.0f + 0.001f * static_cast<float>(r3);
            const float r1 = f.x / f.z * z * 1000.0f;
            const float r2 = f.y / f.z * z * 1000.0f;
            const bool whole = std::abs(r1 - std::round(r1)) < 0.02f && std::abs(r2 - std::round(r2)) < 0.02f;
            // The range is half open: -3 to 2 are valid, six values in all, and 3 is not.
            const bool inside =
                std::round(r1) >= -3.0f && std::round(r1) < 3.0f && std::round(r2) >= -3.0f && std::round(r2) < 3.0f;
            if (whole && inside) {
                fits = true;
                sideways.insert(static_cast<int>(std::round(r1)));
            }
        }
        EXPECT_TRUE(fits) << "direction " << f.x << " " << f.y << " " << f.z;
    }
    EXPECT_GE(sideways.size(), 4u) << "the draws spread over the range";
}

TEST_F(FireCycle, SeveralBulletsPerShotFlyOnlyTheLastOne) {
    gun->BulletNum = 3;
    gun->Spread = 5;
    frames(20);
    gun->Shoot();
    // Two frames are about 0.031 s, past the 0.01 s delay of all three switches, so the first two
    // bullets are not merely waiting for theirs.
    frames(2);
    auto shots = bullets();
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_FALSE(flying(*shots[0]));
    EXPECT_FALSE(flying(*shots[1]));
    EXPECT_TRUE(flying(*shots[2])) << "each delayed switch acts on the latest bullet";
}

TEST_F(FireCycle, ALockedShotWithMoreThanOneTargetLeftFliesTheOrdinaryWay) {
    aim->color = kGreen;
    MGameManager::Instance().totalAnimalToKill = 0;
    MGameManager::Instance().killedAnimalCount = 0;
    frames(20);
    gun->Shoot();
    // The lock and the bullet view are separate: the flag is set here, yet the main camera stays
    // on and the follow camera off.
    EXPECT_TRUE(follow::followChk) << "the lock comes from the crosshair colour";
    frames(1);
    ASSERT_EQ(bullets().size(), 1u);
    EXPECT_TRUE(flying(*bullets()[0]));
    EXPECT_TRUE(mainCam->enabled()) << "no bullet view";
    EXPECT_FALSE(followCam->enabled());
}

TEST_F(FireCycle, AnInactiveRifleNeitherShootsNorSteps) {
    gun->Active = false;
    // Waits as long as the tests whose first shot succeeds, so the refusal comes from Active and
    // not from the fire-rate gate.
    frames(20);
    gun->Shoot();
    gun->ZoomDelta(1);
    EXPECT_TRUE(bullets().empty());
    EXPECT_EQ(gun->IndexZoom, 0);
}

}  // namespace
