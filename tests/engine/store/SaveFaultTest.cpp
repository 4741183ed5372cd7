// The save under hostile files and failing disks: how deep a document may nest, what a report
// shows of a bad value, the order of the crash-safe write, and a full disk when a copy of
// unread entries must be kept.
#include <gtest/gtest.h>

#include <fcntl.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/FileOps.h"
#include "engine/store/KeyValueStore.h"

using eng::KeyValueStore;
using testing_support::readFile;
using testing_support::TempFolder;
using testing_support::writeFile;

namespace {

// Wraps `inner` in `depth` pairs of brackets, so nested(2) gives [[1]]. The text is built
// directly, so even 100,000 levels need no recursion here.
std::string nested(int depth, const std::string& inner = "1") {
    return std::string(static_cast<std::size_t>(depth), '[') + inner +
           std::string(static_cast<std::size_t>(depth), ']');
}

// Pastes `ints` in as raw JSON, so the caller passes a complete object, braces included. This lets
// a test put a wrong type or broken nesting in one entry while the rest of the document stays well
// formed.
std::string save(const std::string& ints) {
    return R"({"format":"sniper-save","version":1,"ints":)" + ints + R"(,"texts":{}})";
}

// Records each call by name and the last part of its path (or "fd"), then does it for real.
class RecordingOps : public eng::FileOps {
public:
    std::vector<std::string> calls;
    // The call is noted before it is made, so a call that fails would still appear in the list.
    // The other overrides do the same.
    int open(const char* path, int flags, mode_t mode) override {
        calls.push_back("open " + leaf(path));
        return FileOps::open(path, flags, mode);
    }
    ssize_t write(int fd, const void* data, std::size_t size) override {
        calls.push_back("write");
        return FileOps::write(fd, data, size);
    }
    int fsync(int fd) override {
        calls.push_back("fsync");
        return FileOps::fsync(fd);
    }
    int close(int fd) override {
        calls.push_back("close");
        return FileOps::close(fd);
    }
    int rename(const char* from, const char* to) override {
        calls.push_back("rename " + leaf(from) + " " + leaf(to));
        return FileOps::rename(from, to);
    }
    // The temp test comes first, so a temp name that also contains the save's name still counts as
    // "temp". The size check keeps `p.size() - 9` from wrapping around on a path shorter than the
    // nine characters of "save.json". Whatever matches neither test is reported as "folder".
    static std::string leaf(const char* path) {
        std::string p = path;
        if (p.find(".tmp-") != std::string::npos) return "temp";
        if (p.size() >= 9 && p.compare(p.size() - 9, 9, "save.json") == 0) return "save";
        return "folder";
    }
};

// Copies of damaged saves cannot be created while `full` is set, as on a full disk.
class FullDiskForCopies : public eng::FileOps {
public:
    // Public so that a test can clear it midway and let the same store find room again.
    bool full = true;
    int open(const char* path, int flags, mode_t mode) override {
        // Fails the way POSIX open does, with -1 and the reason in errno. Other paths go through
        // to the real call, so a flush that fails under this class was stopped by the copy and not
        // by the save's own temp file.
        if (full && std::strstr(path, ".damaged-") != nullptr) {
            errno = ENOSPC;
            return -1;
        }
        return FileOps::open(path, flags, mode);
    }
};

}  // namespace

// Separates two outcomes of decodeSave: `fatal` refuses the whole document, while `skipped` drops
// one entry and keeps the others. Excess depth is fatal wherever it occurs; a wrong type costs
// just its own entry.
TEST(SaveFaults, DeepOrHugeValuesAreRefusedAndReportedBriefly) {
    struct Case {
        const char* what;
        std::string document;
        bool fatal;
    };
    // In the third case the document object and the "ints" object add two levels around the nested
    // value, so the total depth is kMaxSaveNesting + 2.
    const Case cases[] = {
        {"a value nested 100,000 arrays deep", save(R"({"Coins":)" + nested(100000) + "}"), true},
        {"a document nested 100,000 arrays deep", nested(100000), true},
        {"a value just past the limit", save(R"({"Coins":)" + nested(eng::kMaxSaveNesting) + "}"), true},
        {"a shallow array as a value", save(R"({"Coins":[1,2,3],"Unlocked":2})"), false},
        {"a very long text as a number", save(R"({"Coins":")" + std::string(100000, 'x') + R"(","Unlocked":2})"),
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const eng::DecodedSave decoded = eng::decodeSave(c.document);
        EXPECT_EQ(!decoded.fatal.empty(), c.fatal) << decoded.fatal;
        // A report line must not carry the bad value whole: the 100,000-character text would
        // otherwise land in the log. The failure message is cut to 200 characters for the same
        // reason.
        for (const auto& line : decoded.skipped) EXPECT_LT(line.size(), 200u) << line.substr(0, 200);
        if (!c.fatal) {
            // An ASSERT, because the next line indexes the first element.
            ASSERT_EQ(decoded.skipped.size(), 1u);
            EXPECT_NE(decoded.skipped[0].find("\"Coins\""), std::string::npos);
            EXPECT_EQ(std::get<int>(decoded.values.at("Unlocked")), 2);
        }
    }
}

TEST(SaveFaults, ADeepSaveIsSetAsideAtStartAndRefusedByImport) {
    TempFolder dir;
    const auto file = dir / "save.json";
    const std::string deep = save(R"({"Coins":)" + nested(100000) + "}");
    writeFile(file, deep);
    eng::Log log;
    // Construction reads the file, so the log line and the damaged copy checked below exist before
    // any flush.
    KeyValueStore store(file, &log);
    EXPECT_EQ(store.getInt("Coins"), 0);
    EXPECT_TRUE(log.contains("nested deeper than"));
    EXPECT_EQ(readFile(dir / "save.json.damaged-1"), deep);
    store.setInt("Coins", 5);
    // Once the deep save has been copied aside, the store is free to write a new one under the old
    // name.
    EXPECT_TRUE(store.flush());

    std::string problem;
    EXPECT_EQ(store.importJson(deep, problem), KeyValueStore::ImportResult::BadDocument);
    EXPECT_NE(problem.find("nested deeper than"), std::string::npos);
    // A refused import leaves the current values alone: "Coins" is still the 5 set above, not 0.
    EXPECT_EQ(store.getInt("Coins"), 5);
}

TEST(SaveFaults, AReplacementIsWrittenFlushedRenamedThenTheFolderFlushed) {
    TempFolder dir;
    RecordingOps ops;
    {
        // Declared after `ops` and inside its own block, so it is gone before the recorder it
        // refers to.
        eng::ScopedFileOps use(ops);
        const eng::AtomicWrite written = eng::writeFileAtomically(dir / "save.json", "{}\n");
        EXPECT_TRUE(written.replaced);
        EXPECT_EQ(written.error, "");
    }
    // The order is what makes the write crash-safe. The temp file's data is flushed before the
    // rename, so the save's name does not come to point at data that may not be on disk yet. The
    // folder is flushed last because the rename is a change to the folder, not to the file. One
    // "write" is enough as the content is just three bytes.
    const std::vector<std::string> expected = {
        "open temp", "write", "fsync", "close", "rename temp save", "open folder", "fsync", "close",
    };
    EXPECT_EQ(ops.calls, expected);
    EXPECT_EQ(readFile(dir / "save.json"), "{}\n");
}

TEST(SaveFaults, UnreadEntriesAreNeverWrittenOverBeforeTheirCopyExists) {
    TempFolder dir;
    const auto file = dir / "save.json";
    // "lots" is text where a whole number belongs, so that entry is skipped while "Unlocked" is
    // read. A plain rewrite from memory would therefore lose "Coins".
    const std::string bytes = save(R"({"Coins":"lots","Unlocked":3})");
    writeFile(file, bytes);
    eng::Log log;
    FullDiskForCopies disk;
    // In force before the store is built, so a copy attempted during construction meets the full
    // disk too.
    eng::ScopedFileOps use(disk);

    KeyValueStore store(file, &log);
    EXPECT_EQ(store.getInt("Unlocked"), 3);
    store.setInt("Unlocked", 4);
    EXPECT_FALSE(store.flush());
    // Flushing twice shows that a repeated failure is refused again but logged once, as the count
    // below checks.
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(readFile(file), bytes);  // the only place "Coins" still lives
    EXPECT_EQ(log.count("still cannot keep a copy"), 1u);

    disk.full = false;
    // No new change is made here: the 4 set earlier stayed pending through both failed flushes and
    // is written now, after the copy.
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(readFile(dir / "save.json.damaged-1"), bytes);
    KeyValueStore reread(file, &log);
    EXPECT_EQ(reread.getInt("Unlocked"), 4);
}

TEST(SaveFaults, NoSaveLargerThanTheLimitIsReadOrWritten) {
    TempFolder dir;
    const auto file = dir / "save.json";
    // The digits alone fill kMaxSaveBytes, so the wrapper around them pushes the file past the
    // limit.
    const std::string huge = save(R"({"Coins":)" + std::string(eng::kMaxSaveBytes, '1') + "}");
    writeFile(file, huge);
    eng::Log log;
    KeyValueStore store(file, &log);
    EXPECT_EQ(store.values().size(), 0u);
    EXPECT_TRUE(log.contains("more than the limit of 16777216 bytes (16 MiB)")) << log.lines().front();
    EXPECT_EQ(std::filesystem::file_size(dir / "save.json.damaged-1"), huge.size());  // kept aside, not lost

    // Values that would encode past the limit are never written: a file the next start could
    // not read back would cost the player everything in it.
    store.setInt("Coins", 5);
    ASSERT_TRUE(store.flush());
    // The text alone is as long as the limit, so the encoded document must exceed it.
    store.setString("notes", std::string(eng::kMaxSaveBytes, 'n'));
    EXPECT_FALSE(store.flush());
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(log.count("could not save"), 1u);
    EXPECT_TRUE(log.contains("the save would be"));
    // A second store reads what is on disk: the refused flushes left the earlier save, with
    // "Coins" at 5, in place.
    EXPECT_EQ(KeyValueStore(file, &log).getInt("Coins"), 5);
    // Replacing the oversized text is enough to make the store savable again.
    store.setString("notes", "short again");
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(KeyValueStore(file, &log).getString("notes"), "short again");
}
