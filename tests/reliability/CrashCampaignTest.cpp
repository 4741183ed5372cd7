// The long crash campaign (label "long"; `scripts/test --long`): a game saving every frame is
// killed with SIGKILL at a random moment, over and over, on one save. Each killed game's
// successor takes the save up where it lies, as a player restarting after a crash would.
// After every kill the save must load without a single report and hold exactly the state of
// the last round the writer acknowledged, or of the one after it (whose rename may have
// landed just before the kill), never anything older and never a mix.
//
// SNIPER_CRASH_TRIALS (default 1000) and SNIPER_CRASH_SEED (default 13) replay a campaign.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <set>
#include <string>

#include "RealisticSave.h"
#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/KeyValueStore.h"
#include "tests/engine/store/TempFolder.h"

using testing_support::progressAt;
using testing_support::TempFolder;

namespace {

int fromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : fallback;
}

class Writer {
public:
    explicit Writer(const std::filesystem::path& file) {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(fds[1], STDOUT_FILENO);
            ::execl(CRASH_CAMPAIGN_WRITER, CRASH_CAMPAIGN_WRITER, file.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        reports_ = fds[0];
    }
    ~Writer() {
        if (reports_ >= 0) ::close(reports_);
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    pid_t pid() const { return pid_; }
    // The next acknowledged round; false once the writer's output ends.
    bool nextAck(int& round) const {
        std::size_t got = 0;
        auto* bytes = reinterpret_cast<char*>(&round);
        while (got < sizeof round) {
            const ssize_t n = ::read(reports_, bytes + got, sizeof round - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            got += static_cast<std::size_t>(n);
        }
        return true;
    }
    // Kills it; the rounds it acknowledged before it died are read to the end. True when it died
    // of the kill (not of something of its own before it).
    bool kill(int& lastAck) const {
        ::kill(pid_, SIGKILL);
        int round = 0;
        while (nextAck(round)) lastAck = round;
        int status = 0;
        ::waitpid(pid_, &status, 0);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    pid_t pid_ = -1;
    int reports_ = -1;
};

void spin(int iterations) {
    volatile unsigned sink = 0;
    for (int i = 0; i < iterations; ++i) sink = sink + static_cast<unsigned>(i);
}

// Spins until the writer's temp file exists (it is inside a write), for at most `tries` looks.
bool waitForTempFile(const std::filesystem::path& file, pid_t writer, int tries) {
    std::filesystem::path temp = file;
    temp += ".tmp-" + std::to_string(writer);
    struct stat st {};
    for (int i = 0; i < tries; ++i) {
        if (::stat(temp.c_str(), &st) == 0) return true;
    }
    return false;
}

// The round the save holds, read as the game reads it (which clears the temp files of dead
// writers): it must load without a report and hold exactly that round's state. 0: no save.
int reopenedRound(const std::filesystem::path& file) {
    eng::Log log;
    eng::KeyValueStore reopened(file, &log);
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    const int held = reopened.getInt("round");
    if (held == 0) {
        EXPECT_TRUE(reopened.values().empty());
    } else {
        EXPECT_EQ(reopened.values(), progressAt(held)) << "the save holds a mix of rounds";
    }
    return held;
}

// The same, reading the bytes only: nothing beside the file is touched.
int readRound(const std::filesystem::path& file) {
    std::string bytes;
    std::string error;
    const eng::ReadStatus status = eng::readWholeFile(file, bytes, error);
    if (status == eng::ReadStatus::Missing) return 0;
    EXPECT_EQ(status, eng::ReadStatus::Ok) << error;
    const eng::DecodedSave decoded = eng::decodeSave(bytes);
    EXPECT_TRUE(decoded.clean() && decoded.absent.empty()) << decoded.fatal;
    const auto round = decoded.values.find("round");
    const int held = round == decoded.values.end() ? 0 : std::get<int>(round->second);
    EXPECT_EQ(decoded.values, progressAt(held)) << "the save holds a mix of rounds";
    return held;
}

struct Figures {
    int trials = 0;
    long acks = 0;
    int inFlightLanded = 0;  // the reopened save held the round after the last acknowledged one
    int tempLeft = 0;        // killed inside a write: its temp file was there to clear
    int beforeFirstAck = 0;  // killed before its first acknowledged save
};

}  // namespace

TEST(CrashCampaign, ThousandsOfKillsNeverLeaveTheSaveDamagedOrBehindItsLastAcknowledgedWrite) {
    const int trials = fromEnvironment("SNIPER_CRASH_TRIALS", 1000);
    const auto seed = static_cast<unsigned>(fromEnvironment("SNIPER_CRASH_SEED", 13));
    std::mt19937 random(seed);
    TempFolder dir;
    const std::filesystem::path file = dir / "save.json";
    const std::set<std::string> tidy = {"save.json", "save.json.lock", "save.json.lock-queue"};
    Figures figures;
    int onDisk = 0;  // the round the save holds (0: none yet)
    const auto started = std::chrono::steady_clock::now();

    for (int trial = 0; trial < trials; ++trial) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", trial " + std::to_string(trial));
        Writer writer(file);
        ASSERT_GT(writer.pid(), 0);
        // The moment: after 0..12 acknowledged saves, then at once, after a random stretch of
        // work, or the instant the writer is inside a write.
        const int acksFirst = std::uniform_int_distribution<int>(0, 12)(random);
        const int how = std::uniform_int_distribution<int>(0, 2)(random);
        const int work = std::uniform_int_distribution<int>(0, 3000000)(random);
        int lastAck = onDisk;
        int round = 0;
        for (int i = 0; i < acksFirst && writer.nextAck(round); ++i) {
            ASSERT_EQ(round, lastAck + 1) << "the writer skipped or repeated a round";
            lastAck = round;
            ++figures.acks;
        }
        if (how == 1) spin(work);
        if (how == 2) waitForTempFile(file, writer.pid(), 200000);
        const int acksBefore = lastAck;
        ASSERT_TRUE(writer.kill(lastAck)) << "the writer ended before the kill (see its output above)";
        figures.acks += lastAck - acksBefore;
        if (lastAck == onDisk) ++figures.beforeFirstAck;

        std::filesystem::path temp = file;
        temp += ".tmp-" + std::to_string(writer.pid());
        figures.tempLeft += std::filesystem::exists(temp);
        // Every other trial reads the file without a store, so that the next writer finds the
        // dead one's temp file and must clear it itself (and may be killed while it does).
        const bool clearHere = trial % 2 == 0;
        const int held = clearHere ? reopenedRound(file) : readRound(file);
        if (HasFailure()) return;  // one broken save says it all; the trials after it would repeat it
        ASSERT_GE(held, lastAck) << "the save fell behind its last acknowledged write";
        ASSERT_LE(held, lastAck + 1);
        figures.inFlightLanded += held == lastAck + 1;
        if (clearHere && held > 0) {
            ASSERT_EQ(dir.entries(), tidy);
        }
        onDisk = held;
        ++figures.trials;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << "crash campaign (seed " << seed << "): " << figures.trials << " kills in " << seconds << " s, "
              << figures.acks << " acknowledged saves; reopened save never behind; in-flight save landed "
              << figures.inFlightLanded << " times; killed inside a write (temp file left) " << figures.tempLeft
              << " times; killed before its first save " << figures.beforeFirstAck << " times\n";
    EXPECT_EQ(figures.trials, trials);
}
