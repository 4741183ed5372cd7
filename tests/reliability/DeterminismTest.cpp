// Runs are reproducible: the island hunt of scenes/island-hunt.txt (aim, fire, two kills)
// played twice with one seed writes the same --jsonl output, byte for byte. scripts/determinism
// makes the same comparison between two builds (CI: the Release and the Debug one).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/SniperProgram.h"

namespace {

class Determinism : public testing_support::SniperProgram {
protected:
    // Both runs at once, each with its own fresh save.
    std::vector<testing_support::Result> playTwice(const std::string& seed) {
        std::vector<Child> children;
        for (const std::string name : {"a", "b"}) {
            children.push_back(start({"run", "DinoIsland", "--seed", seed, "--fps", "60", "--seconds", "20.5",
                                      "--input", RELIABILITY_SCENES "/island-hunt.txt", "--store",
                                      (dir / (name + ".save")).string(), "--jsonl", "--dump"},
                                     name));
        }
        std::vector<testing_support::Result> results;
        for (const auto& c : children) results.push_back(finish(c));
        return results;
    }
};

}  // namespace

TEST_F(Determinism, TwoRunsOfTheIslandHuntWithOneSeedWriteTheSameBytes) {
    const auto runs = playTwice("20260101");
    for (const auto& r : runs) ASSERT_EQ(r.exitCode, 0) << r.err << r.out.substr(0, 2000);
    // The hunt really happened: both stags fell and paid.
    EXPECT_NE(runs[0].out.find(R"("DamageManager.KilledAnimal":2)"), std::string::npos);
    EXPECT_NE(runs[0].out.find(R"("Coins":100)"), std::string::npos);
    ASSERT_EQ(runs[0].out.size(), runs[1].out.size());
    std::size_t first = 0;
    while (first < runs[0].out.size() && runs[0].out[first] == runs[1].out[first]) ++first;
    EXPECT_EQ(first, runs[0].out.size()) << "first difference at byte " << first << ":\n"
                                         << runs[0].out.substr(first, 200) << "\n---\n"
                                         << runs[1].out.substr(first, 200);
}
