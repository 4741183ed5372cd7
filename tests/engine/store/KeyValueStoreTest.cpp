/*
 * Tests the key-value store against real files in a temporary folder. A store reads its file when
 * it is built, keeps values in memory, and writes them on flush, commitIfDirty or importJson. Most
 * tests therefore write or damage a file, open a store on it, and then compare three things: the
 * values in memory, the bytes on disk and the lines in the log. Opening forgives what it can and
 * keeps a copy of what it drops, while an import is taken whole or refused.
 */
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <functional>
#include <iterator>

#include <nlohmann/json.hpp>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/KeyValueStore.h"

using eng::KeyValueStore;
using testing_support::readFile;
using testing_support::TempFolder;
using testing_support::writeFile;

namespace {

// A Unix socket file at `path` (bound, then closed: the file stays).
void makeSocket(const std::filesystem::path& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // `sun_path` is a small fixed array, and the strict comparison leaves one byte of the zeroed
    // struct to end the path. A failed ASSERT returns from this helper only, not from the test
    // that called it.
    ASSERT_LT(path.string().size(), sizeof address.sun_path);
    std::memcpy(address.sun_path, path.c_str(), path.string().size());
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

// Each test gets its own folder and log. Every store opened in a test writes to that one log, so
// tests that count lines over several cases clear it first.
class StoreFile : public testing::Test {
protected:
    TempFolder dir;
    // Built from `dir`, which must stay declared before it.
    std::filesystem::path file = dir / "save.json";
    eng::Log log;

    // Path of the n-th copy the store sets aside, counted from 1.
    std::filesystem::path damaged(int n) const { return dir / ("save.json.damaged-" + std::to_string(n)); }
    // Lines of the log that name the save file.
    std::size_t reportsAboutFile() const { return log.count(file.string()); }
};

}  // namespace

TEST_F(StoreFile, ValuesSurviveARestart) {
    // The two ends of the int range, an empty text, and characters that JSON has to escape, along
    // with a two-byte UTF-8 letter.
    const eng::StoreValues written = {
        {"Coins", INT_MAX},
        {"Unlocked", INT_MIN},
        {"zero", 0},
        {"Sniper Rifle 01", 6676},
        {"claimTime", std::string("2024-05-01 10:00:00")},
        {"empty", std::string()},
        {"tricky", std::string("quote \" backslash \\ newline \n tab \t \xc3\xbc")},
    };
    {
        // This store is gone before the file is opened again, so the values can only come back
        // from disk.
        KeyValueStore store(file, &log);
        for (const auto& [key, value] : written) {
            if (const int* i = std::get_if<int>(&value)) {
                store.setInt(key, *i);
            } else {
                store.setString(key, std::get<std::string>(value));
            }
        }
        ASSERT_TRUE(store.flush());
    }
    KeyValueStore reopened(file, &log);
    // Comparing the whole map also catches extra keys and an integer that came back as a text.
    EXPECT_EQ(reopened.values(), written);
    EXPECT_TRUE(log.lines().empty());

    // The file is plain JSON a person can read and edit.
    auto doc = nlohmann::json::parse(readFile(file));
    EXPECT_EQ(doc["ints"]["Coins"], INT_MAX);
    EXPECT_EQ(doc["texts"]["claimTime"], "2024-05-01 10:00:00");
}

TEST_F(StoreFile, IntegersAndTextsAreKeptApart) {
    {
        KeyValueStore store(file, &log);
        store.setInt("Coins", 5);
        store.setString("claimTime", "noon");
        // A key holds one value of one type: the text set next replaces the integer, so getInt
        // falls back to its default of -1 after the restart.
        store.setInt("switched", 1);
        store.setString("switched", "now a text");
        ASSERT_TRUE(store.flush());
    }
    KeyValueStore store(file, &log);
    // Reading a key as the wrong type gives the default, just as for an absent key, and does not
    // convert. Only hasKey tells the two apart.
    EXPECT_EQ(store.getString("Coins"), "");
    EXPECT_EQ(store.getInt("claimTime"), 0);
    EXPECT_EQ(store.getInt("claimTime", 7), 7);
    EXPECT_TRUE(store.hasKey("Coins"));
    EXPECT_TRUE(store.hasKey("claimTime"));
    EXPECT_EQ(store.getInt("switched", -1), -1);
    EXPECT_EQ(store.getString("switched"), "now a text");
    EXPECT_FALSE(store.hasKey("absent"));
    EXPECT_EQ(store.getInt("absent"), 0);
    EXPECT_EQ(store.getInt("absent", 42), 42);
    EXPECT_EQ(store.getString("absent"), "");
}

TEST_F(StoreFile, UnusableFileIsSetAsideAndTheStoreStartsEmpty) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    // In each case the document as a whole cannot be used, so no single entry is rescued, not even
    // a readable Coins. The length of 8 given for the binary junk keeps its leading zero byte, at
    // which a plain C string would end.
    const Case cases[] = {
        {"cut off mid-write", R"({"format":"sniper-save","version":1,"ints":{"Coins":5)"},
        {"empty", ""},
        {"binary junk", std::string("\0\xff\xfe junk", 8)},
        {"not an object", "[1, 2, 3]"},
        {"another format", R"({"format":"notes","version":1,"ints":{"Coins":5}})"},
        {"a newer version", R"({"format":"sniper-save","version":2,"ints":{"Coins":5}})"},
        {"ints not an object", R"({"format":"sniper-save","version":1,"ints":[5]})"},
        {"a number no double holds", R"({"format":"sniper-save","version":1,"ints":{"Coins":1e400},"texts":{}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        writeFile(file, c.bytes);
        // The constructor does all the work here: it reads the file, rejects it, moves it aside
        // and reports it once.
        KeyValueStore store(file, &log);

        EXPECT_TRUE(store.values().empty());
        EXPECT_EQ(reportsAboutFile(), 1u);
        EXPECT_TRUE(log.contains("error: "));
        ASSERT_TRUE(std::filesystem::exists(damaged(1)));
        EXPECT_EQ(readFile(damaged(1)), c.bytes);  // kept as it was, for inspection
        // The file is moved, not copied, which leaves the name free for the fresh save below. A
        // file with only some bad entries stays in place instead.
        EXPECT_FALSE(std::filesystem::exists(file));

        // The game carries on: new progress is saved in a fresh file.
        store.setInt("Coins", 1);
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(KeyValueStore(file, &log).getInt("Coins"), 1);
        EXPECT_EQ(reportsAboutFile(), 1u);  // reported once, not on every later write
        // Frees the number, so the next case's file becomes damaged-1 again.
        std::filesystem::remove(damaged(1));
    }
}

TEST_F(StoreFile, EarlierDamagedCopiesAreNeverOverwritten) {
    writeFile(file, "first damage");
    { KeyValueStore store(file, &log); }
    // The name damaged-1 is taken by now, so this file must go to damaged-2.
    writeFile(file, "second damage");
    { KeyValueStore store(file, &log); }
    EXPECT_EQ(readFile(damaged(1)), "first damage");
    EXPECT_EQ(readFile(damaged(2)), "second damage");
}

TEST_F(StoreFile, WhatIsNotARegularFileIsLeftAloneAndNeverWrittenOver) {
    namespace fs = std::filesystem;
    // The pipe that the link in the last case points to. It lies outside `file`, so it is cleaned
    // up separately.
    const fs::path pipe = dir / "pipe";
    struct Case {
        const char* what;
        const char* kind;  // as the report names it
        std::function<void()> make;
        fs::file_type type;  // what must still be there, links followed
    };
    const Case cases[] = {
        {"a folder holding a file", "a folder",
         [&] {
             fs::create_directory(file);
             writeFile(file / "x", "the player's own");
         },
         fs::file_type::directory},
        // Opening a pipe for reading waits for a writer: this case hangs if it is opened blindly.
        {"a named pipe", "a named pipe", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }, fs::file_type::fifo},
        {"a socket", "a socket", [&] { makeSocket(file); }, fs::file_type::socket},
        {"a link to a named pipe", "a named pipe",
         [&] {
             ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
             fs::create_symlink(pipe, file);
         },
         fs::file_type::fifo},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        // On a link this removes the link and not what it points to, hence the extra removal of
        // `pipe`.
        fs::remove_all(file);
        fs::remove(pipe);
        // A failed ASSERT inside `make` leaves only that lambda; the loop goes on with whatever is
        // there.
        c.make();
        KeyValueStore store(file, &log);

        EXPECT_TRUE(store.values().empty());
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains(std::string("is ") + c.kind)) << log.lines().front();
        store.setInt("Coins", 3);
        EXPECT_FALSE(store.flush());
        std::string problem;
        // The document itself is valid, so the result has to be WriteFailed and not BadDocument:
        // the fault lies with the place to write to.
        EXPECT_EQ(store.importJson(R"({"format":"sniper-save","version":1,"ints":{},"texts":{}})", problem),
                  KeyValueStore::ImportResult::WriteFailed);
        // Opening, flushing and importing have all met the same obstacle by now, and the log still
        // holds the one line from opening.
        EXPECT_EQ(log.lines().size(), 1u);  // reported once

        // fs::status follows links, so the linked case also reports a pipe. A save renamed over
        // any of them would show here as a regular file.
        EXPECT_EQ(fs::status(file).type(), c.type);
        if (c.type == fs::file_type::directory) {
            EXPECT_EQ(readFile(file / "x"), "the player's own");
        }
        // No damaged copy and no temp file may appear beside the obstacle.
        for (const auto& name : dir.entries()) EXPECT_TRUE(name == "save.json" || name == "pipe") << name;
    }
}

TEST_F(StoreFile, BadEntriesAreSkippedTheRestIsReadAndACopyIsKept) {
    struct Case {
        const char* entry;  // the bad part of the file
        const char* key;    // the key the report must name
    };
    // 3000000000 is above the int maximum of 2147483647, and -2147483649 is one below the minimum.
    // Where Unlocked stands in both sections, the integer is kept and the text is the part
    // reported.
    const Case cases[] = {
        {R"("ints":{"Coins":3000000000,"Unlocked":3},"texts":{"T0":"ok"})", "Coins"},
        {R"("ints":{"Coins":-2147483649,"Unlocked":3},"texts":{"T0":"ok"})", "Coins"},
        {R"("ints":{"Coins":1.5,"Unlocked":3},"texts":{"T0":"ok"})", "Coins"},
        {R"("ints":{"Coins":"12","Unlocked":3},"texts":{"T0":"ok"})", "Coins"},
        {R"("ints":{"Unlocked":3},"texts":{"T0":"ok","claimTime":5})", "claimTime"},
        {R"("ints":{"Unlocked":3},"texts":{"T0":"ok","Unlocked":"x"})", "Unlocked"},
        // Hand edits the next write would drop: a mistyped section, a key given twice.
        {R"("ints":{"Unlocked":3},"texts":{"T0":"ok"},"Texts":{"claimTime":"noon"})", "Texts"},
        {R"("ints":{"Unlocked":3,"Coins":5,"Coins":6},"texts":{"T0":"ok"})", "Coins"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        log.clear();
        // The shared opening, the case's sections and the closing brace together make one complete
        // document.
        const std::string bytes = std::string(R"({"format":"sniper-save","version":1,)") + c.entry + "}";
        writeFile(file, bytes);
        KeyValueStore store(file, &log);

        // Every case carries these two good entries next to its bad one, so they show that only
        // the bad part is dropped.
        EXPECT_EQ(store.getInt("Unlocked"), 3);
        EXPECT_EQ(store.getString("T0"), "ok");
        ASSERT_EQ(reportsAboutFile(), 1u);
        EXPECT_TRUE(log.contains(std::string("\"") + c.key + "\""));
        // The copy holds the whole file as it was, not just the rejected entry.
        EXPECT_EQ(readFile(damaged(1)), bytes);
        EXPECT_EQ(readFile(file), bytes);  // untouched until the next write

        // Read again before any write (the save command's list, say): still the one copy.
        KeyValueStore again(file, &log);
        // The second reading has to point to the copy that already exists. Without that, each
        // start of a program that only reads would add another damaged file.
        EXPECT_TRUE(log.lines().back().find(damaged(1).string()) != std::string::npos) << log.lines().back();
        EXPECT_FALSE(std::filesystem::exists(damaged(2)));
        // The next write drops the bad parts; the copy keeps them.
        store.setInt("Unlocked", 4);
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(readFile(damaged(1)), bytes);
        std::filesystem::remove(damaged(1));
    }
}

TEST_F(StoreFile, FailedWriteKeepsThePreviousFileAndIsRetried) {
    // Ways to make writing fail that hold even for root (permissions do not stop root).
    struct Case {
        const char* what;
        std::function<void()> block;
        std::function<void()> unblock;
    };
    // The saves get a folder of their own, because one case moves that whole folder away while
    // `dir` has to stay.
    const std::filesystem::path folder = dir / "saves";
    const std::filesystem::path saveFile = folder / "save.json";
    const std::filesystem::path moved = dir / "saves.moved";
    // A save is first written to a temp file beside it. A folder at that path stops the temp file
    // from being created; a plain file in place of the save folder makes every path below it
    // invalid.
    const Case cases[] = {
        {"a folder where the new file must be written",
         [&] { std::filesystem::create_directory(eng::tempPathFor(saveFile)); },
         [&] { std::filesystem::remove(eng::tempPathFor(saveFile)); }},
        {"the save folder replaced by a file",
         [&] {
             std::filesystem::rename(folder, moved);
             writeFile(folder, "not a folder");
         },
         [&] {
             std::filesystem::remove(folder);
             std::filesystem::rename(moved, folder);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        // Each case starts from an empty save folder, whatever the one before left in it.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directory(folder);
        {
            KeyValueStore first(saveFile, &log);
            first.setInt("Coins", 10);
            ASSERT_TRUE(first.flush());
        }
        const std::string before = readFile(saveFile);
        // Opened before the block, so it has already read Coins as 10 and only its writes can
        // fail.
        KeyValueStore store(saveFile, &log);

        c.block();
        store.setInt("Coins", 20);
        EXPECT_FALSE(store.commitIfDirty());
        // Changed again between two failures: the retry must write the latest value, 21, and not
        // the 20 that failed first.
        store.setInt("Coins", 21);
        EXPECT_FALSE(store.commitIfDirty());
        EXPECT_FALSE(store.flush());
        EXPECT_EQ(store.getInt("Coins"), 21);                                // still there for the game
        // Three attempts have failed by now. commitIfDirty may be called every frame, so a line
        // for each failure would flood the log.
        EXPECT_EQ(log.count("could not save to " + saveFile.string()), 1u);  // once, not every frame
        c.unblock();

        // Byte for byte the old save, which shows that the failed attempts never touched it in
        // place.
        EXPECT_EQ(readFile(saveFile), before);
        // Nothing was set since the failures, so this write happens only because a failed one
        // leaves the store dirty.
        EXPECT_TRUE(store.commitIfDirty());
        EXPECT_EQ(KeyValueStore(saveFile, &log).getInt("Coins"), 21);
        EXPECT_TRUE(log.contains("works again"));
    }
}

TEST_F(StoreFile, ImportReplacesEverythingOrNothing) {
    KeyValueStore store(file, &log);
    store.setInt("Coins", 10);
    store.setString("claimTime", "old");
    ASSERT_TRUE(store.flush());
    // The exact bytes of the save, compared after each refused import.
    const std::string before = readFile(file);

    struct Bad {
        const char* doc;
        const char* fault;  // the problem must name it
    };
    // An import is stricter than opening. 2147483648, one above the int maximum, refuses the whole
    // document here, while in a save file it would cost only that entry. A missing "texts" is
    // refused too, though the symlink test opens such a file without a complaint.
    const Bad bad[] = {
        {R"({"format":"sniper-save","version":1,"ints":{"Coins":99)", "not valid JSON"},
        {R"({"format":"sniper-save","version":1,"ints":{"Coins":99,"Gun1":2147483648},"texts":{}})", "Gun1"},
        {R"({"format":"sniper-save","version":1,"ints":{},"texts":{"claimTime":["x"]}})", "claimTime"},
        {R"({"ints":{"Coins":99}})", "format"},
        // Strict: a mistyped or missing section would otherwise empty the save.
        {R"({"format":"sniper-save","version":1,"Ints":{"Coins":999999}})", "\"Ints\""},
        {R"({"format":"sniper-save","version":1,"ints":{"Coins":99}})", "\"texts\" is missing"},
        {R"({"format":"sniper-save","version":1,"texts":{"claimTime":"new"}})", "\"ints\" is missing"},
        {R"({"format":"sniper-save","version":1,"ints":{"Coins":1,"Coins":2},"texts":{}})", "twice"},
        {R"({"format":"sniper-save","version":1,"ints":{"Coins":1e2147483647)", "too large to read"},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.doc);
        std::string problem;
        EXPECT_EQ(store.importJson(c.doc, problem), KeyValueStore::ImportResult::BadDocument);
        EXPECT_NE(problem.find(c.fault), std::string::npos) << problem;
        // Memory and file are both checked: a refused import may change neither, not even by the
        // good entries of the document.
        EXPECT_EQ(store.getInt("Coins"), 10);
        EXPECT_EQ(readFile(file), before);
    }

    std::string problem;
    // An import replaces and does not merge, so the two old keys, which the document lacks, are
    // gone afterwards. No flush follows, yet a second store reads Gun1 from the file: the import
    // does its own writing.
    ASSERT_EQ(store.importJson(R"({"format":"sniper-save","version":1,"ints":{"Gun1":1},"texts":{}})", problem),
              KeyValueStore::ImportResult::Imported);
    EXPECT_FALSE(store.hasKey("Coins"));
    EXPECT_FALSE(store.hasKey("claimTime"));
    EXPECT_EQ(KeyValueStore(file, &log).getInt("Gun1"), 1);
}

TEST_F(StoreFile, KeysAndTextsThatAreNotUtf8AreRefusedOthersKeptByteForByte) {
    struct Bad {
        const char* what;
        std::string bytes;
        const char* shown;  // how the report shows the bad byte
    };
    // Each case breaks a different rule of UTF-8. The report shows the byte where the bad sequence
    // starts: \xFF for the first case, not the "ok" before it, and \xE2 for the sequence cut
    // short.
    const Bad bad[] = {
        {"a byte that starts nothing", "ok\xff", "\\xFF"},
        {"a stray continuation byte", "\x80", "\\x80"},
        {"a sequence cut short", "\xe2\x82", "\\xE2"},
        {"an overlong slash", "\xc0\xaf", "\\xC0"},
        {"an overlong three-byte form", "\xe0\x80\xaf", "\\xE0"},
        {"a UTF-16 surrogate", "\xed\xa0\x80", "\\xED"},
        {"past U+10FFFF", "\xf4\x90\x80\x80", "\\xF4"},
    };
    KeyValueStore store(file, &log);
    for (const auto& c : bad) {
        SCOPED_TRACE(c.what);
        log.clear();
        // The bad bytes are tried as a text, as the key of a text and as the key of an integer.
        // Each call is refused with its own line, hence the counts of 3.
        store.setString("claimTime", c.bytes);
        store.setString(c.bytes, "noon");
        store.setInt(c.bytes, 1);
        EXPECT_TRUE(store.values().empty());
        // A refused call leaves nothing to save, so it must not mark the store as changed.
        EXPECT_FALSE(store.dirty());
        EXPECT_EQ(log.count("not valid UTF-8"), 3u);
        EXPECT_EQ(log.count(c.shown), 3u);
    }

    // The edges of what is valid come back exactly as written.
    const std::string good[] = {
        std::string("nul \0 inside", 12),
        "\x7f",
        "\xc2\x80",
        "\xed\x9f\xbf" /* U+D7FF */,
        "\xee\x80\x80" /* U+E000 */,
        "\xf0\x90\x80\x80" /* U+10000 */,
        "\xf4\x8f\xbf\xbf" /* U+10FFFF */,
    };
    for (std::size_t i = 0; i < std::size(good); ++i) {
        // Each string serves as both key and text, so both paths through the file are checked. The
        // "int " prefix below gives the integer a key of its own; under the same key it would
        // replace the text.
        store.setString(good[i], good[i]);
        store.setInt("int " + good[i], static_cast<int>(i));
    }
    ASSERT_TRUE(store.flush());
    KeyValueStore reopened(file, &log);
    EXPECT_EQ(reopened.values(), store.values());
    // Seven strings with two entries each make 14. A key cut at its zero byte or merged with
    // another would lower the count.
    EXPECT_EQ(reopened.values().size(), 2 * std::size(good));
}

TEST_F(StoreFile, ASymlinkedSaveIsWrittenThroughAndTheLinkStays) {
    namespace fs = std::filesystem;
    const fs::path real = dir / "real";
    // A relative link is resolved from the folder that holds it, so this one leads into `real`. It
    // is made once and stays while `real` is removed and rebuilt around it.
    fs::create_symlink("real/save.json", dir / "hop");
    struct Case {
        const char* what;
        fs::path linkTarget;  // as written in the link
        fs::path saved;       // the file the link finally names
        bool saveExists;
    };
    const Case cases[] = {
        {"absolute target", real / "save.json", real / "save.json", true},
        {"relative target", "real/save.json", real / "save.json", true},
        {"target not there yet", real / "new.json", real / "new.json", false},
        {"a link to a link", "hop", real / "save.json", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the link left by the previous case, not the save it points to; `real` is emptied
        // by the next line.
        fs::remove(file);
        fs::remove_all(real);
        fs::create_directory(real);
        if (c.saveExists) writeFile(c.saved, R"({"format":"sniper-save","version":1,"ints":{"Coins":5}})");
        fs::create_symlink(c.linkTarget, file);
        {
            KeyValueStore store(file, &log);
            // The store reports the file at the end of the links, not the path it was given. For
            // "hop" that means following two links.
            EXPECT_EQ(store.file(), c.saved);
            EXPECT_EQ(store.getInt("Coins"), c.saveExists ? 5 : 0);
            store.setInt("Unlocked", 2);
            ASSERT_TRUE(store.flush());
        }
        // symlink_status looks at the link itself. A finished temp file renamed onto the link's
        // own path would have turned it into a regular file and left the real save out of date.
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file)));
        EXPECT_EQ(fs::read_symlink(file), c.linkTarget);
        // Read through the real path, without the link, to show where the data went.
        EXPECT_EQ(KeyValueStore(c.saved, &log).getInt("Unlocked"), 2);
        std::set<std::string> besideTheSave;  // the new file replaced the target, no temp file left
        for (const auto& e : fs::directory_iterator(real)) besideTheSave.insert(e.path().filename().string());
        EXPECT_EQ(besideTheSave, std::set<std::string>{c.saved.filename().string()});
        // The log is not cleared between cases, so a line from any of them fails here. A link
        // whose target does not exist yet counts as a new save and is no reason for a report.
        EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    }
}
