// The yard end to end through `sniper run` (scenes/yard.json, scenes/yard.txt): a lion shot
// dead twice over and a deer's death count two hunt kills, and the dog at the player's side
// bites through its jaw until the player's death fails the level and stops time.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/app/SniperProgram.h"

namespace {

const std::string kScenes = SNIPER_ANIMAL_SCENES;

struct Moment {
    double t = 0.0;
    float timeScale = 0.0f;
    int killed = 0;
    bool failedShown = false;
    bool bloodShown = false;
    float playerHealth = 0.0f;
    bool playerDied = false;
};

Moment read(const nlohmann::json& dump) {
    Moment m;
    m.t = dump.at("t").get<double>();
    m.timeScale = dump.at("timeScale").get<float>();
    m.killed = dump.at("statics").at("DamageManager.KilledAnimal").get<int>();
    for (const auto& o : dump.at("objects")) {
        if (o.at("path") == "Canvas/Failed") m.failedShown = o.at("active").get<bool>();
        if (o.at("path") == "Canvas/Blood") m.bloodShown = o.at("active").get<bool>();
    }
    for (const auto& c : dump.at("components").at("DamageCharacter")) {
        if (c.at("path") != "Hunter") continue;
        m.playerHealth = c.at("fields").at("currentHealth").get<float>();
        m.playerDied = c.at("fields").at("PlayerDied").get<bool>();
    }
    return m;
}

class AnimalScenario : public testing_support::SniperProgram {};

TEST_F(AnimalScenario, KillsCountOnceAndTheDogsBitesFailTheLevel) {
    const auto r = sniper({"run", kScenes + "/yard.json", "--input", kScenes + "/yard.txt", "--seconds", "4.2", "--fps",
                           "50", "--jsonl"});
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    std::vector<Moment> moments;
    int enemyKilledLines = 0;
    std::size_t start = 0;
    while (start < r.out.size()) {
        const std::size_t end = r.out.find('\n', start);
        const auto line = nlohmann::json::parse(r.out.substr(start, end - start));
        start = end == std::string::npos ? r.out.size() : end + 1;
        if (line.contains("dump")) moments.push_back(read(line.at("dump")));
        if (line.contains("log") && line.at("log") == "Enemy killed") ++enemyKilledLines;
    }
    ASSERT_EQ(moments.size(), 3u);

    EXPECT_EQ(enemyKilledLines, 1);  // the lion's second fatal shot is no second death
    EXPECT_EQ(moments[0].killed, 2);
    EXPECT_FLOAT_EQ(moments[0].playerHealth, 20.0f);

    EXPECT_FLOAT_EQ(moments[1].playerHealth, 10.0f);  // one bite through the live jaw
    EXPECT_TRUE(moments[1].bloodShown);               // the HUD's blood image, taken at start
    EXPECT_FALSE(moments[1].failedShown);

    EXPECT_FLOAT_EQ(moments[2].playerHealth, 0.0f);
    EXPECT_TRUE(moments[2].playerDied);
    EXPECT_TRUE(moments[2].failedShown);
    EXPECT_FLOAT_EQ(moments[2].timeScale, 0.0f);
    EXPECT_EQ(moments[2].killed, 2);  // the player's death is no kill
}

}  // namespace
