// Hostile command-line input to the real `sniper` program: inputs far past what the game
// ever reads (a 100 MB scenario script, a 100 MB or 10,000-deep save import, a content file of
// 100,000 objects) end in a clear error naming the file and the limit, or in a run of bounded
// length; never a hang, a crash, or a touched save. The inputs are made in the test's temp
// folder.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/app/SniperProgram.h"

using testing_support::Result;

namespace {

constexpr std::size_t kMiB = 1024 * 1024;

// Writes `unit` over and over until the file holds at least `bytes` bytes.
void writeRepeated(const std::filesystem::path& file, const std::string& head, const std::string& unit,
                   std::size_t bytes, const std::string& tail = "") {
    std::string block;
    while (block.size() < kMiB) block += unit;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << head;
    for (std::size_t written = head.size(); written < bytes; written += block.size()) out << block;
    out << tail;
}

class HostileInput : public testing_support::SniperProgram {
protected:
    // The save: a player's coins, which no refused input may change.
    void SetUp() override { ASSERT_EQ(sniper({"save", "--store", store.string(), "set", "Coins", "777"}).exitCode, 0); }
    void expectSaveUntouched() { EXPECT_EQ(sniper({"save", "--store", store.string(), "get", "Coins"}).out, "777\n"); }
    std::filesystem::path input = dir / "input";
};

void expectMentions(const Result& r, const std::vector<std::string>& fragments) {
    for (const auto& f : fragments) EXPECT_NE(r.err.find(f), std::string::npos) << "no \"" << f << "\" in:\n" << r.err;
}

}  // namespace

TEST_F(HostileInput, AScenarioScriptPastTheLimitOrNoFileAtAllIsRefusedBeforeAnythingRuns) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
        std::vector<std::string> message;
    };
    const Case cases[] = {
        {"100 MB of good lines",
         [](const std::filesystem::path& p) { writeRepeated(p, "", "0.5 key down W\n", 100 * kMiB); },
         {"more than the limit of 16777216 bytes (16 MiB)", "nothing runs"}},
        {"one line of 17 MiB",
         [](const std::filesystem::path& p) { writeRepeated(p, "0.5 store text Name ", "x", 17 * kMiB); },
         {"more than the limit of 16777216 bytes"}},
        {"a named pipe nobody writes to",
         [](const std::filesystem::path& p) { ::mkfifo(p.c_str(), 0600); },
         {"not a regular file"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(input);
        c.make(input);
        const Result r =
            sniper({"run", "demo", "--store", store.string(), "--input", input.string(), "--seconds", "1"});
        EXPECT_EQ(r.exitCode, 2);
        expectMentions(r, c.message);
        expectMentions(r, {input.string()});
        EXPECT_EQ(r.out, "") << "a frame ran";
        expectSaveUntouched();
    }
}

TEST_F(HostileInput, AHugeOrDeepSaveImportIsRefusedNamingTheFileAndTheLimit) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
        std::vector<std::string> message;
    };
    const std::string head = R"({"format":"sniper-save","version":1,"texts":{},"ints":{)";
    const Case cases[] = {
        {"100 MB of good entries",
         [&](const std::filesystem::path& p) { writeRepeated(p, head + R"("k":1)", R"(,"k":1)", 100 * kMiB, "}}"); },
         {"more than the limit of 16777216 bytes (16 MiB)"}},
        {"a value 10,000 arrays deep",
         [&](const std::filesystem::path& p) {
             testing_support::writeFile(
                 p, head + R"("Coins":)" + std::string(10000, '[') + std::string(10000, ']') + "}}");
         },
         {"nested deeper than 16"}},
        {"a document 10,000 objects deep",
         [](const std::filesystem::path& p) {
             std::string deep;
             for (int i = 0; i < 10000; ++i) deep += R"({"a":)";
             testing_support::writeFile(p, deep + "1" + std::string(10000, '}'));
         },
         {"nested deeper than 16"}},
        {"a named pipe nobody writes to",
         [](const std::filesystem::path& p) { ::mkfifo(p.c_str(), 0600); },
         {"named pipe"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(input);
        c.make(input);
        const Result r = sniper({"save", "--store", store.string(), "import", input.string()});
        EXPECT_EQ(r.exitCode, 2);
        expectMentions(r, c.message);
        expectMentions(r, {input.string()});
        expectSaveUntouched();
    }
}

namespace {

// A scene file of `count` objects, each following the one mirrored across the list (100,000
// references resolved among 100,000 roots), each name padded by `padding` bytes.
void writeScene(const std::filesystem::path& file, int count, std::size_t padding) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    const std::string pad(padding, 'x');
    out << R"({"objects":[)";
    for (int i = 0; i < count; ++i) {
        out << (i ? "," : "") << R"({"name":"O)" << i << pad << R"(","components":[{"kind":"CameraFollowRotate",)"
            << R"("fields":{"target":"O)" << (count - 1 - i) << pad << R"("}}]})";
    }
    out << "]}";
}

}  // namespace

TEST_F(HostileInput, AContentFileOfAHundredThousandObjectsLoadsAndRunsOrIsRefusedPastTheLimit) {
    const std::filesystem::path scene = dir / "crowd.json";
    const std::filesystem::path script = dir / "play.txt";
    auto runCrowd = [&](const std::string& lastObject) {
        testing_support::writeFile(script, "0.05 activate " + lastObject + " false\n");
        return sniper(
            {"run", scene.string(), "--store", store.string(), "--input", script.string(), "--seconds", "0.2"});
    };

    // Under the limit (about 10 MB): every object is built, the last one too, and the frames run.
    writeScene(scene, 100000, 0);
    ASSERT_LT(std::filesystem::file_size(scene), 16 * kMiB);
    Result r = runCrowd("O99999");
    EXPECT_EQ(r.exitCode, 0) << r.err << r.out.substr(0, 2000);
    EXPECT_EQ(r.out.find("error"), std::string::npos) << r.out.substr(0, 2000);
    EXPECT_EQ(runCrowd("O100000").exitCode, 1) << "an object that is not there must be missed";
    std::filesystem::create_directories(dir / "content" / "scenes");
    std::filesystem::copy_file(scene, dir / "content" / "scenes" / "crowd.json");
    testing_support::writeFile(dir / "content" / "scenes.json",
                               R"({"scenes":[{"name":"Crowd","file":"scenes/crowd.json"}]})");
    r = sniper({"check-content", "--content", (dir / "content").string()});
    EXPECT_EQ(r.exitCode, 0) << r.out.substr(0, 2000);

    // Past the limit: one error naming the file and the limit, and nothing to run (exit 2).
    writeScene(scene, 100000, 60);
    ASSERT_GT(std::filesystem::file_size(scene), 16 * kMiB);
    r = runCrowd("O99999");
    EXPECT_NE(r.err.find("scene file '" + scene.string() + "' cannot be loaded: is "), std::string::npos)
        << r.err.substr(0, 2000);
    EXPECT_NE(r.err.find("more than the limit of 16777216"), std::string::npos) << r.err.substr(0, 2000);
    EXPECT_EQ(r.exitCode, 2);
    expectSaveUntouched();
}
