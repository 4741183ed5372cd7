// The journal through the real program: a played level leaves its record in the save, the next
// run reads it, export and import carry it, and a save from before the journal prints empty.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/app/SniperProgram.h"

using testing_support::Result;
using testing_support::writeFile;

namespace {

class JournalCli : public testing_support::SniperProgram {
protected:
    Result journal(const std::filesystem::path& save) { return sniper({"save", "--store", save.string(), "journal"}); }
    // The value of `name` in the journal's print-out, or "" when it has no such line.
    static std::string value(const std::string& printed, const std::string& name) {
        const std::string start = name + " ";
        for (std::size_t at = 0; at < printed.size();) {
            const std::size_t end = printed.find('\n', at);
            const std::string line = printed.substr(at, end - at);
            if (line.starts_with(start) && line.find(' ', start.size()) == std::string::npos)
                return line.substr(start.size());
            at = end == std::string::npos ? printed.size() : end + 1;
        }
        return "";
    }
};

}  // namespace

TEST_F(JournalCli, AnOldSaveReadsAsAnEmptyJournal) {
    writeFile(store, R"({"format": "sniper-save", "version": 1, "ints": {"Coins": 40, "Unlocked": 2}, "texts": {}})");
    Result r = journal(store);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out,
              "shots 0\nhits 0\naccuracy 0.0%\nhead 0\nheart 0\nlungs 0\nbrain 0\nlongest-shot 0.0m\n"
              "won-hunt 0\nwon-challenge 0\nmissions-won 0\nkills 0\n");
    // Reading it writes nothing.
    EXPECT_EQ(sniper({"save", "--store", store.string(), "list"}).out, "Coins int 40\nUnlocked int 2\n");
}

TEST_F(JournalCli, APlayedLevelIsInTheJournalAfterARestartAndTravelsWithExport) {
    Result played = sniper({"play", "--headless", "--levels", "0-1", "--store", store.string()});
    ASSERT_EQ(played.exitCode, 0) << played.err;
    const std::string first = journal(store).out;
    EXPECT_EQ(value(first, "won-hunt"), "2");
    const int shots = std::stoi(value(first, "shots"));
    const int kills = std::stoi(value(first, "kills"));
    EXPECT_GE(shots, kills);
    EXPECT_GT(kills, 0);
    EXPECT_NE(value(first, "longest-shot"), "0.0m");

    // A second run on the same save adds to the record.
    ASSERT_EQ(sniper({"play", "--headless", "--levels", "0-1", "--store", store.string()}).exitCode, 0);
    const std::string second = journal(store).out;
    EXPECT_EQ(value(second, "won-hunt"), "4");
    EXPECT_EQ(std::stoi(value(second, "kills")), 2 * kills);
    EXPECT_EQ(std::stoi(value(second, "shots")), 2 * shots);

    // Export carries the journal's keys next to the progress; import brings it into another save.
    Result exported = sniper({"save", "--store", store.string(), "export"});
    ASSERT_EQ(exported.exitCode, 0);
    const auto ints = nlohmann::json::parse(exported.out)["ints"];
    EXPECT_EQ(ints["JournalWonHunt"], 4);
    EXPECT_TRUE(ints.contains("Coins"));
    const auto copy = dir / "copy.json";
    writeFile(copy, exported.out);
    const auto other = dir / "other.json";
    ASSERT_EQ(sniper({"save", "--store", other.string(), "import", copy.string()}).exitCode, 0);
    EXPECT_EQ(journal(other).out, second);
}
