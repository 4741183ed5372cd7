// Every hunt level of the island spawns what its objective line asks for: the animals named in
// the typed objective, as many of each as it says, and in all as many as the HUD's target.
#include <cctype>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "tests/content/IslandRun.h"

namespace {

using Counts = std::map<std::string, int>;

// The species an objective word names ("Pigs", "Hippopotamus", "Rhino" ...).
std::string species(const std::string& word) {
    static const std::map<std::string, std::string> aliases{{"Stags", "Stag"},
                                                            {"Pigs", "Pig"},
                                                            {"Elephants", "Elephant"},
                                                            {"Hippopotamus", "Hippo"},
                                                            {"Rhino", "Rhinoceros"}};
    const auto it = aliases.find(word);
    return it == aliases.end() ? word : it->second;
}

// "Hunt down 2 Pigs, 1 Deer and 1 Boar that ..." -> {Pig: 2, Deer: 1, Boar: 1}: every number
// before "that" and the word right after it.
Counts asked(const std::string& objective) {
    Counts out;
    const std::string head = objective.substr(0, objective.find("that"));
    std::size_t i = 0;
    while ((i = head.find_first_of("0123456789", i)) != std::string::npos) {
        const std::size_t numberEnd = head.find_first_not_of("0123456789", i);
        const int count = std::stoi(head.substr(i, numberEnd - i));
        const std::size_t wordStart = head.find_first_not_of(' ', numberEnd);
        std::size_t wordEnd = wordStart;
        while (wordEnd < head.size() && std::isalpha(static_cast<unsigned char>(head[wordEnd]))) ++wordEnd;
        out[species(head.substr(wordStart, wordEnd - wordStart))] += count;
        i = wordEnd;
    }
    return out;
}

// The animals standing in the scene, by species: live DamageManager roots ("Lion 12" is a Lion).
Counts spawned(const nlohmann::json& dump) {
    Counts out;
    for (const auto& c : dump.at("components").at("DamageManager")) {
        const std::string path = c.at("path").get<std::string>();
        if (path.find('/') != std::string::npos) continue;  // the templates under Animals
        out[path.substr(0, path.find(' '))] += 1;
    }
    return out;
}

class LevelTables : public content_tests::IslandRun, public testing::WithParamInterface<int> {};

TEST_P(LevelTables, SpawnsWhatTheObjectiveAsksFor) {
    const int level = GetParam();
    play("0 static GlobalScripts.CurrLevelIndex " + std::to_string(level) +
             "\n0.1 load DinoIsland\n8 dump DamageManager GamePlay_UI_Handler_GZ1\n",
         8.5);
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
    ASSERT_EQ(dumps.size(), 1u);
    const auto& dump = dumps[0];
    const std::string objective = object(dump, "Canvas/Objective/Line", "text").get<std::string>();
    ASSERT_EQ(objective.rfind("Hunt down", 0), 0u) << objective;
    ASSERT_NE(objective.find("Seconds"), std::string::npos) << "typed to its end: " << objective;

    const Counts want = asked(objective);
    EXPECT_EQ(spawned(dump), want) << objective;
    int total = 0;
    for (const auto& [name, n] : want) total += n;
    const auto& kills = dump.at("components").at("GamePlay_UI_Handler_GZ1").at(0).at("fields").at("kills");
    EXPECT_EQ(kills.at(static_cast<std::size_t>(level)).get<int>(), total);
    EXPECT_EQ(object(dump, "Canvas/Hunted", "text"), "0/" + std::to_string(total));
}

INSTANTIATE_TEST_SUITE_P(Island, LevelTables, testing::Range(0, 60));

}  // namespace
