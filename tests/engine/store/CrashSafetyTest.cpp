#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <string>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

using testing_support::TempFolder;

namespace {

// The writer process and the read end of its standard output.
struct Writer {
    pid_t pid = -1;
    FILE* out = nullptr;
};

Writer startWriter(const std::filesystem::path& file) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return {};
    pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        ::execl(STORE_KILL_WRITER, STORE_KILL_WRITER, file.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    return {pid, ::fdopen(fds[0], "r")};
}

// Reads one reported round; false at the end of the output.
bool readRound(FILE* out, int& round) { return std::fscanf(out, "%d", &round) == 1; }

// A random stretch of busy work, so that the kill falls anywhere inside a save round.
void spin(int iterations) {
    volatile unsigned sink = 0;
    for (int i = 0; i < iterations; ++i) sink = sink + static_cast<unsigned>(i);
}

struct FileState {
    ino_t inode = 0;
    off_t size = -1;
    bool operator==(const FileState&) const = default;
};

FileState stateOf(const std::filesystem::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return {};
    return {st.st_ino, st.st_size};
}

// Spins until the save file looks different from now (replaced, or growing or shrinking in
// place): the most hostile moment to kill a writer that changes the file in place.
void waitForFileChange(const std::filesystem::path& file) {
    const FileState start = stateOf(file);
    for (long i = 0; i < 100000000 && stateOf(file) == start; ++i) {
    }
}

}  // namespace

// A writer is killed with SIGKILL at a random moment of its save loop; the store it leaves must
// read cleanly and hold the last round it reported as flushed (or the one after, whose write
// may have completed just before the kill), and both keys of that round must agree.
TEST(StoreCrashSafety, KillDuringSavesLeavesTheOldOrTheNewState) {
    std::mt19937 random(20240611);  // seeded: a failing trial can be replayed
    constexpr int kTrials = 24;
    for (int trial = 0; trial < kTrials; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        TempFolder dir;
        const std::filesystem::path file = dir / "save.json";
        Writer writer = startWriter(file);
        ASSERT_GT(writer.pid, 0);
        ASSERT_NE(writer.out, nullptr);

        // The kill moment: after a random number of flushed rounds, then either a random
        // stretch of busy work or, every other trial, the instant the file is seen changing.
        const int roundsBeforeKill = std::uniform_int_distribution<int>(1, 40)(random);
        const int busyWork = std::uniform_int_distribution<int>(0, 5000000)(random);
        int lastReported = 0;
        int round = 0;
        while (lastReported < roundsBeforeKill && readRound(writer.out, round)) lastReported = round;
        ASSERT_EQ(lastReported, roundsBeforeKill) << "the writer stopped early";
        if (trial % 2 == 0) {
            spin(busyWork);
        } else {
            waitForFileChange(file);
        }
        ::kill(writer.pid, SIGKILL);
        while (readRound(writer.out, round)) lastReported = round;  // lines written before it died
        std::fclose(writer.out);
        int status = 0;
        ::waitpid(writer.pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        eng::Log log;
        eng::KeyValueStore store(file, &log);
        EXPECT_TRUE(log.lines().empty()) << log.lines().front();
        const int counter = store.getInt("counter");
        EXPECT_GE(counter, lastReported);
        EXPECT_LE(counter, lastReported + 1);
        EXPECT_EQ(store.getString("last"), "round " + std::to_string(counter));
        // Nothing set aside, and the dead writer's unfinished temp file (if any) cleared away.
        EXPECT_EQ(dir.entries(), std::set<std::string>{"save.json"});
    }
}
