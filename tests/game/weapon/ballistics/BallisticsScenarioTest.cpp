// One shot end to end through the real `sniper` program on scenes/range.json: a locked bullet
// 36.6 units before a deer's head (a head zone in front of a body zone, a damage-taking
// character on the deer), the scene's time manager and detector, and an action camera using the
// follow preset. Scripts switch the bullet on (as the rifle does 0.01 s after the shot) and, in
// one run, a tree into its path.
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "tests/app/SniperProgram.h"

namespace {

const std::string kRange = std::string(BALLISTICS_TEST_SCENES) + "/range.json";

struct Played {
    testing_support::Result result;
    std::vector<nlohmann::json> dumps;

    const nlohmann::json& dumpAt(double t) const {
        for (const auto& d : dumps) {
            if (d.at("t").get<double>() >= t - 1e-6) return d;
        }
        throw std::runtime_error("no dump at " + std::to_string(t));
    }
    static bool flag(const nlohmann::json& dump, const std::string& name) {
        return dump.at("statics").at(name).get<bool>();
    }
    static int coins(const nlohmann::json& dump) {
        const auto& ints = dump.at("store").at("ints");
        return ints.contains("Coins") ? ints.at("Coins").get<int>() : 0;
    }
    static double health(const nlohmann::json& dump) {
        return dump.at("components").at("DamageCharacter").at(0).at("fields").at("currentHealth").get<double>();
    }
};

class BallisticsScenario : public testing_support::SniperProgram {
protected:
    Played play(const std::string& script, double seconds) {
        const auto file = dir / "shot.txt";
        testing_support::writeFile(file, script);
        Played p{sniper({"run", kRange, "--store", store.string(), "--input", file.string(), "--fps", "50", "--seconds",
                         std::to_string(seconds), "--jsonl"}),
                 {}};
        std::istringstream in(p.result.out);
        for (std::string line; std::getline(in, line);) {
            const auto j = nlohmann::json::parse(line);
            if (j.contains("dump")) p.dumps.push_back(j.at("dump"));
        }
        return p;
    }
};

TEST_F(BallisticsScenario, ALockedShotSlowsTimeScoresTheHeadOnceAndDamagesTheDeer) {
    const Played p = play(
        "0.2 activate Bullet true\n"
        "0.2 dump\n"
        "0.3 dump\n"
        "1 dump DamageCharacter\n"
        "2 call Detector bulletDetector.TimeReset\n"
        "4 dump\n",
        4.1);
    ASSERT_EQ(p.result.exitCode, 0) << p.result.err << p.result.out;

    // Launch: the far look-ahead sees the deer and the follow preset raises the lock.
    EXPECT_TRUE(Played::flag(p.dumpAt(0.2), "follow.followChk"));
    EXPECT_EQ(p.dumpAt(0.2).at("timeScale"), 1.0);

    // Within 10 units of the head: the zone flag by tag and slow motion at 0.015, climbing
    // slowly on real time.
    const auto& near = p.dumpAt(0.3);
    EXPECT_TRUE(Played::flag(near, "bulletRayHit.Head_s"));
    EXPECT_FALSE(Played::flag(near, "bulletRayHit.Body_s"));
    EXPECT_NEAR(near.at("timeScale").get<double>(), 0.015, 0.001);
    EXPECT_EQ(Played::coins(near), 0) << "not yet within a unit";

    // Impact: the head pays 100 once, the deer takes the bullet's damage of 10 through its
    // damage message; the bullet is gone and the lock dropped with it.
    const auto& after = p.dumpAt(1);
    EXPECT_EQ(Played::coins(after), 100);
    EXPECT_TRUE(Played::flag(after, "bulletRayHit.Bullet_hitted"));
    EXPECT_DOUBLE_EQ(Played::health(after), 90.0);
    EXPECT_TRUE(after.at("statics").at("bulletRayHit.instance").is_null());
    EXPECT_FALSE(Played::flag(after, "follow.followChk"));
    EXPECT_LT(after.at("timeScale").get<double>(), 0.02) << "no rifle in this range: slow motion stays";

    // The scene's reset control gives normal time back, and nothing pulls it down again.
    const auto& reset = p.dumpAt(4);
    EXPECT_EQ(reset.at("timeScale"), 1.0);
    EXPECT_EQ(Played::coins(reset), 100);
}

TEST_F(BallisticsScenario, ATreeInThePathDropsTheLockAndTakesTheBulletInstead) {
    const Played p = play(
        "0.1 activate Tree true\n"
        "0.2 activate Bullet true\n"
        "0.2 dump\n"
        "0.22 dump\n"
        "1 dump DamageCharacter\n",
        1.1);
    ASSERT_EQ(p.result.exitCode, 0) << p.result.err << p.result.out;
    EXPECT_TRUE(Played::flag(p.dumpAt(0.2), "follow.followChk")) << "the far look-ahead sees the deer behind";
    EXPECT_FALSE(Played::flag(p.dumpAt(0.22), "follow.followChk")) << "the bullet's own ray meets the tree";

    const auto& after = p.dumpAt(1);
    EXPECT_TRUE(after.at("statics").at("bulletRayHit.instance").is_null()) << "the tree ended the bullet";
    EXPECT_DOUBLE_EQ(Played::health(after), 100.0);
    EXPECT_EQ(Played::coins(after), 0);
    EXPECT_FALSE(Played::flag(after, "bulletRayHit.Head_s"));
    EXPECT_EQ(after.at("timeScale"), 1.0);
}

}  // namespace
