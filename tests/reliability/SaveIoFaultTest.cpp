// The save under a failing disk, through the game's own path (StoreService commits at the end
// of each frame): every call of one save fails in turn with each error a disk gives (also when
// a damaged save's copy must be kept aside first), and the save folder or file is taken away
// mid-run. In every case the file on disk never falls behind
// what the last good commit acknowledged, the fault is reported once however many frames it
// lasts, every frame retries, and the first frame after the fault clears saves.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "RealisticSave.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/FileOps.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreService.h"
#include "tests/engine/store/TempFolder.h"

using testing_support::progressAt;
using testing_support::TempFolder;

namespace {

constexpr double kFrame = 1.0 / 60.0;
// The state on disk before the fault, and the one the faulty frames try to save ("notes" of
// 3,000 bytes makes its write take several calls at kWriteChunk bytes each).
constexpr int kBefore = 7;
constexpr int kAfter = 10;
constexpr std::size_t kWriteChunk = 1024;

// The calls of a save that a disk can fail, told apart by what they work on: the temp file,
// the folder, or the copy of a damaged save kept aside before the save may be written over
// (the folder's close is left out: the save is complete by then).
enum class Call {
    OpenTemp,
    Write,
    SyncTemp,
    CloseTemp,
    Rename,
    OpenFolder,
    SyncFolder,
    OpenCopy,
    WriteCopy,
    SyncCopy,
    CloseCopy,
};

const char* nameOf(Call call) {
    switch (call) {
        case Call::OpenTemp: return "open of the temp file";
        case Call::Write: return "write";
        case Call::SyncTemp: return "fsync of the temp file";
        case Call::CloseTemp: return "close of the temp file";
        case Call::Rename: return "rename";
        case Call::OpenFolder: return "open of the folder";
        case Call::SyncFolder: return "fsync of the folder";
        case Call::OpenCopy: return "open of the copy kept aside";
        case Call::WriteCopy: return "write of the copy kept aside";
        case Call::SyncCopy: return "fsync of the copy kept aside";
        case Call::CloseCopy: return "close of the copy kept aside";
    }
    return "?";
}

// Real calls, with writes cut to kWriteChunk bytes (as a kernel may), counted; when armed, the
// `failAt`-th call from now fails with `error`, and from then on every call of its kind fails
// too until `clear()`: a disk stays full until something is deleted.
class FaultyDisk : public eng::FileOps {
public:
    std::vector<Call> calls;  // every countable call since the disk was made
    std::optional<std::size_t> failAt;
    int error = 0;

    void clear() {
        failAt.reset();
        stuck_.reset();
    }
    int open(const char* path, int flags, mode_t mode) override {
        const Target target = (flags & O_DIRECTORY)                       ? Target::Folder
                              : std::strstr(path, ".damaged-") != nullptr ? Target::Copy
                                                                          : Target::Temp;
        if (fails(pick(target, Call::OpenTemp, Call::OpenFolder, Call::OpenCopy))) return -1;
        const int fd = FileOps::open(path, flags, mode);
        if (fd >= 0) targets_[fd] = target;
        return fd;
    }
    ssize_t write(int fd, const void* data, std::size_t size) override {
        if (fails(pick(targets_[fd], Call::Write, Call::Write, Call::WriteCopy))) return -1;
        return FileOps::write(fd, data, std::min(size, kWriteChunk));
    }
    int fsync(int fd) override {
        if (fails(pick(targets_[fd], Call::SyncTemp, Call::SyncFolder, Call::SyncCopy))) return -1;
        return FileOps::fsync(fd);
    }
    // A close that reports a delayed write error (quotas, network file systems) still closes.
    int close(int fd) override {
        const auto opened = targets_.find(fd);
        if (opened == targets_.end()) return FileOps::close(fd);  // a file read, not written
        const Target target = opened->second;
        targets_.erase(opened);
        const int rc = FileOps::close(fd);
        if (target != Target::Folder && fails(pick(target, Call::CloseTemp, Call::CloseTemp, Call::CloseCopy)))
            return -1;
        return rc;
    }
    int rename(const char* from, const char* to) override {
        if (fails(Call::Rename)) return -1;
        return FileOps::rename(from, to);
    }

private:
    enum class Target { Temp, Folder, Copy };
    static Call pick(Target target, Call temp, Call folder, Call copy) {
        return target == Target::Temp ? temp : target == Target::Folder ? folder : copy;
    }
    bool fails(Call call) {
        calls.push_back(call);
        if (failAt && calls.size() == *failAt) stuck_ = call;
        if (stuck_ != call) return false;
        errno = error;
        return true;
    }
    std::optional<Call> stuck_;
    std::map<int, Target> targets_;
};

// The values a fresh load of the file gives, or nullopt (with the reason) when it reports
// anything: a file that is damaged or missing is never an acceptable "previous file".
std::optional<eng::StoreValues> loadClean(const std::filesystem::path& file, std::string& why) {
    eng::Log log;
    eng::KeyValueStore store(file, &log);
    if (!log.lines().empty()) {
        why = log.lines().front();
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(file)) {
        why = "no save file";
        return std::nullopt;
    }
    return store.values();
}

// A game on a save in a temp folder; its log collects what the store reports.
// A file to start from can be given: it is written before the game opens the save.
struct Game {
    explicit Game(const std::string& initial = {})
        : seeded(initial.empty() || (testing_support::writeFile(file, initial), true)) {}
    TempFolder dir;
    std::filesystem::path file = dir / "save.json";
    bool seeded;
    eng::Engine engine;
    eng::KeyValueStore& store = engine.service<eng::StoreService>().open(file);

    // The store's reports: every line naming the save file.
    std::size_t reports() {
        std::size_t n = 0;
        for (const auto& line : engine.log().lines()) n += line.find(file.string()) != std::string::npos;
        return n;
    }
    void frameSaving(int round) {
        testing_support::apply(store, progressAt(round));
        engine.tick(kFrame);
    }
    // Only the save and its two lock files: no temp file or damaged copy left behind.
    bool tidy() const {
        return dir.entries() == std::set<std::string>{"save.json", "save.json.lock", "save.json.lock-queue"};
    }
};

// progressAt(kBefore) as a file that also holds an entry the game cannot read: the store must
// keep a copy of the file aside before its first save may replace it.
std::string saveWithAnUnreadableEntry() {
    std::string bytes = eng::encodeSave(progressAt(kBefore));
    const std::size_t ints = bytes.find('{', bytes.find("\"ints\""));
    return bytes.insert(ints + 1, R"("Lost": "not a number",)");
}

// The calls one save of progressAt(kAfter) makes over progressAt(kBefore).
std::vector<Call> callsOfOneSave() {
    Game game;
    game.frameSaving(kBefore);
    FaultyDisk disk;
    eng::ScopedFileOps use(disk);
    game.frameSaving(kAfter);
    return disk.calls;
}

}  // namespace

TEST(SaveIoFaults, EveryCallOfASaveFailingWithEachDiskErrorLosesNothingAndIsRetriedUntilItLands) {
    const std::vector<Call> save = callsOfOneSave();
    ASSERT_GE(std::count(save.begin(), save.end(), Call::Write), 3) << "the save should take several writes";
    ASSERT_EQ(save.back(), Call::SyncFolder);
    for (std::size_t n = 1; n <= save.size(); ++n) {
        for (const int error : {ENOSPC, EIO, EACCES}) {
            SCOPED_TRACE("call " + std::to_string(n) + " (" + nameOf(save[n - 1]) + ") fails with " +
                         std::strerror(error));
            Game game;
            game.frameSaving(kBefore);
            ASSERT_EQ(game.reports(), 0u);

            FaultyDisk disk;
            eng::ScopedFileOps use(disk);
            disk.failAt = n;
            disk.error = error;
            game.frameSaving(kAfter);
            // Before the rename the old file is what the player has; after it, the new one.
            const bool renamed = save[n - 1] == Call::OpenFolder || save[n - 1] == Call::SyncFolder;
            std::string why;
            const auto onDisk = loadClean(game.file, why);
            ASSERT_TRUE(onDisk) << why;
            EXPECT_EQ(*onDisk, progressAt(renamed ? kAfter : kBefore));
            EXPECT_EQ(game.reports(), 1u);
            EXPECT_NE(game.engine.log().lines().back().find(std::strerror(error)), std::string::npos)
                << game.engine.log().lines().back();

            // The game plays on: each frame tries again, and says nothing more.
            for (int frame = 0; frame < 3; ++frame) {
                const std::size_t before = disk.calls.size();
                game.engine.tick(kFrame);
                EXPECT_GT(disk.calls.size(), before) << "frame " << frame << " did not retry";
            }
            EXPECT_EQ(game.reports(), 1u);
            EXPECT_TRUE(game.tidy());

            disk.clear();
            game.engine.tick(kFrame);
            EXPECT_EQ(game.reports(), 2u);  // ...and once more that saving works again
            EXPECT_TRUE(game.engine.log().lines().back().find("works again") != std::string::npos)
                << game.engine.log().lines().back();
            EXPECT_EQ(loadClean(game.file, why), progressAt(kAfter)) << why;
            EXPECT_TRUE(game.tidy());
            const std::size_t settled = disk.calls.size();
            game.engine.tick(kFrame);
            EXPECT_EQ(disk.calls.size(), settled) << "a frame with nothing new wrote again";
        }
    }
}

namespace {

// Permissions mean nothing to root: a test run as root acts as "nobody" (effective user only,
// so the run can take root back) in a folder given to nobody, as a player's game would run.
class ActAsPlayer {
public:
    explicit ActAsPlayer(const std::filesystem::path& folder) {
        if (::geteuid() != 0) return;
        constexpr uid_t kNobody = 65534;
        if (::chown(folder.c_str(), kNobody, kNobody) != 0 || ::setegid(kNobody) != 0) return;
        if (::seteuid(kNobody) == 0) {
            switched_ = true;
        } else if (::setegid(0) != 0) {
            std::abort();
        }
    }
    ~ActAsPlayer() {
        if (!switched_) return;
        if (::seteuid(0) != 0 || ::setegid(0) != 0) std::abort();  // the rest of the run needs root back
    }
    ActAsPlayer(const ActAsPlayer&) = delete;
    ActAsPlayer& operator=(const ActAsPlayer&) = delete;
    bool works() const { return switched_ || ::geteuid() != 0; }

private:
    bool switched_ = false;
};

}  // namespace

TEST(SaveIoFaults, ASaveFolderMadeReadOnlyOrASaveFileReplacedByAFolderMidRunIsRetriedUntilItLands) {
    struct Case {
        const char* what;
        void (*make)(const std::filesystem::path& folder, const std::filesystem::path& file);
        void (*undo)(const std::filesystem::path& folder, const std::filesystem::path& file);
        bool oldFileStays;
    };
    const Case cases[] = {
        {"the save folder made read-only",
         [](const std::filesystem::path& folder, const std::filesystem::path&) { ::chmod(folder.c_str(), 0555); },
         [](const std::filesystem::path& folder, const std::filesystem::path&) { ::chmod(folder.c_str(), 0700); },
         true},
        {"the save file replaced by a folder holding a file",
         [](const std::filesystem::path&, const std::filesystem::path& file) {
             std::filesystem::remove(file);
             std::filesystem::create_directory(file);
             testing_support::writeFile(file / "keep.txt", "someone's");
         },
         [](const std::filesystem::path&, const std::filesystem::path& file) { std::filesystem::remove_all(file); },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Game game;
        ActAsPlayer player(game.dir.path());
        ASSERT_TRUE(player.works());
        game.frameSaving(kBefore);
        c.make(game.dir.path(), game.file);
        game.frameSaving(kAfter);
        game.engine.runFrames(3, kFrame);
        EXPECT_EQ(game.reports(), 1u);
        EXPECT_TRUE(game.store.dirty());
        std::string why;
        if (c.oldFileStays) {
            EXPECT_EQ(loadClean(game.file, why), progressAt(kBefore)) << why;
        } else {
            EXPECT_EQ(testing_support::readFile(game.file / "keep.txt"), "someone's");  // never touched
        }

        c.undo(game.dir.path(), game.file);
        game.engine.tick(kFrame);
        EXPECT_EQ(game.reports(), 2u);
        EXPECT_EQ(loadClean(game.file, why), progressAt(kAfter)) << why;
        EXPECT_TRUE(game.tidy());
    }
}

TEST(SaveIoFaults, ASaveWithAnEntryTheGameCannotReadIsNeverReplacedBeforeItsCopyIsKeptWhateverCallFails) {
    const std::string original = saveWithAnUnreadableEntry();
    const std::filesystem::path copy = "save.json.damaged-1";
    std::vector<Call> calls;  // keeping the copy as the game opens the save, then its first save
    {
        FaultyDisk recorder;
        eng::ScopedFileOps use(recorder);
        Game game(original);
        game.frameSaving(kAfter);
        calls = recorder.calls;
        ASSERT_EQ(calls.front(), Call::OpenCopy);
        ASSERT_EQ(testing_support::readFile(game.dir / copy.string()), original);
    }
    for (std::size_t n = 1; n <= calls.size(); ++n) {
        for (const int error : {ENOSPC, EIO, EACCES}) {
            SCOPED_TRACE("call " + std::to_string(n) + " (" + nameOf(calls[n - 1]) + ") fails with " +
                         std::strerror(error));
            FaultyDisk disk;
            eng::ScopedFileOps use(disk);
            disk.failAt = n;
            disk.error = error;
            Game game(original);
            game.frameSaving(kAfter);
            const std::size_t reported = game.reports();
            game.engine.runFrames(3, kFrame);
            EXPECT_EQ(game.reports(), reported) << "a frame reported the same fault again";
            // The entry the game cannot read lives on, whole: in the file, or in its copy.
            const std::string now = testing_support::readFile(game.file);
            const bool kept = std::filesystem::exists(game.dir / copy.string()) &&
                              testing_support::readFile(game.dir / copy.string()) == original;
            EXPECT_TRUE(now == original || kept) << "the unread entry is gone";

            disk.clear();
            game.engine.tick(kFrame);
            std::string why;
            EXPECT_EQ(testing_support::readFile(game.dir / copy.string()), original);
            EXPECT_EQ(loadClean(game.file, why), progressAt(kAfter)) << why;
            EXPECT_EQ(game.dir.entries(),
                      (std::set<std::string>{"save.json", "save.json.lock", "save.json.lock-queue", copy.string()}));
        }
    }
}
