// The rifle end to end: `sniper run` plays a player's trigger, reload, scope and aim keys on a
// small first-person scene (scenes/rifle.json) and the dumps show the rifle as it stands.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/app/SniperProgram.h"

namespace {

// The build has to define RIFLE_TEST_SCENES as the folder's text. Wrapping it in std::string lets
// the + join it to the file name.
const std::string kScene = std::string(RIFLE_TEST_SCENES) + "/rifle.json";
const std::string kLastShot = std::string(RIFLE_TEST_SCENES) + "/lastshot.json";

// One dump line of the program's output: the values that most checks need are pulled out, and the
// whole dump is kept for lookups by path.
struct Moment {
    double t = 0.0;
    double timeScale = 0.0;
    nlohmann::json gun;  // the rifle's fields, when the dump lists rifles
    int bullets = 0;
    int shells = 0;
    nlohmann::json dump;

    // Whether the camera on the object at `path` is enabled (null: no such camera).
    nlohmann::json camera(const std::string& path) const {
        // Works only for a dump that listed Camera; otherwise at() throws and the test fails. The
        // null returned for an unknown path equals neither true nor false, so a check against
        // either also fails when the path is wrong.
        for (const auto& c : dump.at("components").at("Camera")) {
            if (c.at("path") == path) return c.at("enabled");
        }
        return nullptr;
    }
    nlohmann::json object(const std::string& path, const char* what) const {
        for (const auto& o : dump.at("objects")) {
            if (o.at("path") == path) return o.at(what);
        }
        return nullptr;
    }
};

class RifleScenario : public testing_support::SniperProgram {
protected:
    // Filled in output order and never cleared, so a second play() in the same test would add its
    // dumps after those of the first.
    std::vector<Moment> moments;
    std::string log;

    // Writes the script to a file, runs the program on it and sorts its output: log texts are
    // joined into `log`, one per line, and dumps become moments. Returns the exit code, so a test
    // can also expect a failing run.
    int play(const std::string& script, const std::string& seconds, const std::string& scene = kScene) {
        const auto file = dir / "rifle.txt";
        testing_support::writeFile(file, script);
        // At 20 frames per second a frame lasts 0.05 s, so a button down at 0.5 and up at 0.55 is
        // held for a single frame.
        const auto result = sniper({"run", scene, "--store", store.string(), "--input", file.string(), "--fps", "20",
                                    "--seconds", seconds, "--jsonl"});
        std::istringstream in(result.out);
        for (std::string line; std::getline(in, line);) {
            // With --jsonl each output line must be a JSON object; any other text throws here and
            // fails the test.
            const auto j = nlohmann::json::parse(line);
            if (j.contains("log")) log += j.at("log").get<std::string>() + "\n";
            if (j.contains("dump")) moments.push_back(read(j));
        }
        return result.exitCode;
    }
    static Moment read(const nlohmann::json& line) {
        const auto& dump = line.at("dump");
        Moment m;
        m.t = line.at("t").get<double>();
        m.timeScale = dump.at("timeScale").get<double>();
        m.dump = dump;
        // Takes the first rifle only. A dump that did not ask for Gun leaves the field null.
        if (dump.at("components").contains("Gun")) m.gun = dump.at("components").at("Gun").at(0).at("fields");
        for (const auto& o : dump.at("objects")) {
            // Compares the whole path, so a child such as "Bullet/Follow Camera" is not counted,
            // while several bullets at the root share one path and each add one.
            if (o.at("path") == "Bullet") ++m.bullets;
            if (o.at("path") == "Shell") ++m.shells;
        }
        return m;
    }
};

TEST_F(RifleScenario, ABoltShotAReloadTheScopeAndTheAimKeys) {
    // The script has to run on real time. At scale 0.001 the 1.4 s between 6.6 and 8.0 are only
    // 0.0014 s of game time, yet the fifth dump must still arrive before the run ends at 8.2.
    const int code = play(
        "0.5 button down Fire1\n0.55 button up Fire1\n0.6 dump Gun\n"
        "2.6 dump Gun\n"
        "2.7 key down R\n2.75 key up R\n3.0 dump Gun\n"
        "6.0 dump Gun\n"
        "6.1 mouse down right\n6.15 mouse up right\n6.2 mouse wheel 1\n"
        "6.3 call Player RifleHandler.OffsetAdjust 0 -1\n"
        "6.4 call Player/Main Camera/Rifle Gun.OffsetAdjust (2, 0.5)\n"
        "6.5 call Player RifleHandler.OffsetAdjust up\n"
        "6.6 timescale 0.001\n"
        "8.0 dump Gun\n",
        "8.2");
    EXPECT_EQ(code, 1) << "the offset given as a word found no operation to take it";
    EXPECT_NE(log.find("RifleHandler.OffsetAdjust cannot take the argument 'up'"), std::string::npos) << log;
    // The first and the last place of the word are the same only if it occurs no more than once.
    EXPECT_EQ(log.find("error"), log.rfind("error")) << "the scene loads clean: that is the only error\n" << log;
    // ASSERT stops the test here, so the fixed indexes below never reach past the end of the list.
    ASSERT_EQ(moments.size(), 5u) << log;

    const Moment& shot = moments[0];
    EXPECT_EQ(shot.bullets, 1) << "one shot while the trigger was held";
    EXPECT_EQ(shot.gun.at("AmmoIn"), 0) << "the chamber is empty until the bolt is worked";
    EXPECT_EQ(shot.gun.at("Clip"), 30);

    const Moment& bolted = moments[1];
    EXPECT_EQ(bolted.gun.at("AmmoIn"), 1);
    EXPECT_EQ(bolted.gun.at("Clip"), 29) << "the bolt moved a cartridge in";
    EXPECT_EQ(bolted.shells, 1);
    EXPECT_EQ(bolted.bullets, 0) << "the bullet's life is over";

    EXPECT_EQ(moments[2].gun.at("Clip"), 0) << "the reload drops the magazine first";
    const Moment& reloaded = moments[3];
    // The reload brings the magazine to 30 and the bolt then moves one cartridge into the chamber:
    // 30 - 1 = 29.
    EXPECT_EQ(reloaded.gun.at("Clip"), 29) << "a full magazine, one cartridge chambered";
    EXPECT_EQ(reloaded.gun.at("AmmoIn"), 1);
    EXPECT_EQ(reloaded.gun.at("AmmoPack"), 90) << "infinite ammunition leaves the reserve";

    const Moment& scoped = moments[4];
    EXPECT_EQ(scoped.gun.at("Zooming"), true);
    EXPECT_EQ(scoped.gun.at("IndexZoom"), 1);
    // The two accepted calls add up, although one goes through the handler and one straight to the
    // gun: (0, -1) + (2, 0.5) = (2, -0.5). The refused 'up' adds nothing.
    EXPECT_EQ(scoped.gun.at("Offset"), nlohmann::json::array({2.0, -0.5}));
    EXPECT_NEAR(scoped.timeScale, 0.001, 1e-9) << "a pause beside the rifle and the time manager holds";
}

// The whole shot at the last animal of a mission: the aim ray locks on the deer 300 units
// ahead, the rifle's bullet view takes over in slow motion, the follow camera rides the
// bullet, the bullet strikes the deer's body and hands the view back, and normal time returns
// and stays.
TEST_F(RifleScenario, ALockedShotAtTheLastTargetRidesTheBulletAndHandsTheViewBack) {
    // The four dumps catch the shot just fired, the bullet in flight, the view handed back, and
    // the scene 20 s later. Each one lists Camera because Moment::camera needs it; none lists Gun,
    // so `gun` stays null in this test.
    const int code = play(
        "0.1 static MGameManager.totalAnimalToKill 1\n"
        "0.5 button down Fire1\n0.55 button up Fire1\n"
        "0.6 dump Camera\n"
        "6.0 dump Camera\n"
        "10.0 dump Camera DamageCharacter\n"
        "30.0 dump Camera\n",
        "30.1", kLastShot);
    EXPECT_EQ(code, 0) << log;
    ASSERT_EQ(moments.size(), 4u) << log;
    const std::string main = "Player/Main Camera";
    const std::string follower = main + "/Follow Camera";

    const Moment& shot = moments[0];
    EXPECT_EQ(shot.dump.at("statics").at("follow.followChk"), true) << "the crosshair was green";
    EXPECT_EQ(shot.camera(main), false);
    EXPECT_EQ(shot.camera("Player/Weapon Camera"), false);
    EXPECT_EQ(shot.camera(follower), true);
    EXPECT_EQ(shot.object("Player/Arms", "active"), false);
    EXPECT_EQ(shot.object("First Gun", "active"), true);
    EXPECT_EQ(shot.object("Glow", "active"), true);
    EXPECT_GE(shot.timeScale, 0.01);
    EXPECT_LT(shot.timeScale, 0.012) << "heavy slow motion, climbing slowly on real time";
    EXPECT_EQ(shot.bullets, 1);
    EXPECT_NE(log.find("has no scope overlay 0 in crossHairOwnUse"), std::string::npos) << "named, and skipped";

    const Moment& riding = moments[1];
    // The path itself proves the move: in the first dump the same camera was found under the main
    // camera, and without the change of parent this lookup would give null.
    EXPECT_EQ(riding.camera("Bullet/Follow Camera"), true) << "the follow camera is the bullet's child";
    EXPECT_EQ(riding.bullets, 1);

    const Moment& after = moments[2];
    EXPECT_EQ(after.bullets, 0);
    EXPECT_EQ(after.camera(main), true) << "the normal view is back";
    EXPECT_EQ(after.camera("Player/Weapon Camera"), true);
    // Expecting false and not null also checks that the camera still exists: it must have left the
    // bullet before the bullet was removed.
    EXPECT_EQ(after.camera(follower), false) << "the follow camera rests under the main camera again";
    EXPECT_EQ(after.object("Player/Arms", "active"), true);
    EXPECT_EQ(after.object("First Gun", "active"), false);
    EXPECT_EQ(after.dump.at("statics").at("bulletRayHit.Body_s"), true);
    // Checks only that the hit took some health, so the test does not depend on the exact damage.
    EXPECT_LT(after.dump.at("components").at("DamageCharacter").at(0).at("fields").at("currentHealth").get<double>(),
              100.0);
    EXPECT_EQ(after.timeScale, 1.0);
    EXPECT_EQ(moments[3].timeScale, 1.0) << "and normal time stays";
}

}  // namespace
