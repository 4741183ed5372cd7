#pragma once
// The player's saved progress: integer and text values under text keys, kept in one file.
//
// Reads and writes work on memory and are visible at once; the file is rewritten as a whole,
// atomically (see AtomicFile.h), by commitIfDirty() and flush(). In the running game the
// StoreService commits at the end of every frame in which something changed, so a write reaches
// the disk at the latest at the end of its frame.
//
// Kinds: every key holds either an integer or a text. Reading a key as the other kind gives the
// default (an integer key read as text gives "", a text key read as an integer gives the
// integer default); hasKey is true for either kind. Writing a key with the other kind replaces
// it. Integers are 32-bit signed.
//
// Keys and texts are UTF-8 (the file is JSON text): setInt/setString with a key or text that is
// not valid UTF-8 write nothing and report it in the log.
//
// The file: a symbolic link at the given path is followed once, when the store is made; the
// store then reads and writes the file it points to (file() names it) and the link stays.
//
// Bad files (reported once in the log, naming the file and the fault; the game carries on):
//   - something that is not a regular file (a folder, a named pipe, a device) is left alone:
//     never read, moved or written over; the store starts empty and saves nothing;
//   - a file that cannot be read or is not a save at all is renamed to
//     "<file>.damaged-<n>" (first free n from 1, never replacing an earlier copy, never
//     deleted) and the store starts empty; if even the rename fails, the file is left alone and
//     this store never writes over it;
//   - a readable save with some bad content (an integer outside the 32-bit range, a text entry
//     that is not a string, a key given twice, a top-level member other than the four of
//     SaveFormat.h...) keeps its good entries; each fault is reported and a copy of the file as
//     it was is kept as "<file>.damaged-<n>", so nothing the next write drops is lost.
// A file larger than kMaxSaveBytes is unusable (set aside unread), and a store whose values
// would encode larger is never written (a failed write, below): it could not be read back.
// Failed writes (read-only folder, full disk): reported once, the previous file stays as it
// was, the values stay in memory and every later commit tries again; when a write works again
// that is logged too. A write whose file is in place but whose folder could not be flushed is
// reported once and counts as done (readers see the new file), but the rename may not survive
// a power cut: every later commit writes the file again, whole, until a folder flush works,
// and that is logged.
//
// Sharing (see SaveLock.h): a store made with Sharing::Game or Sharing::Edit takes the save's
// lock for its whole life. When a running game holds it, the store is read only: it reads the
// file as the other game last saved it, keeps changes in memory, never writes, moves nothing
// aside, and commits return false. A Game store reports that once in the log (its progress of
// this run is not saved: the other game would overwrite it, or it the other game's); an Edit
// store says nothing (the save command reports it). If the lock files cannot be made, that is
// reported and the store works unlocked. Sharing::None (the default) takes no lock: for
// tests and tools that know nobody else writes the file.
//
// A store made without a file lives in memory only (commits succeed and write nothing).
// Main thread only. The Log passed in must outlive the store; with none, reports go to stderr.
// A hand edit of the file while the game runs is overwritten by the game's next commit (the
// save command refuses to edit a save a game holds).
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/SaveFormat.h"
#include "engine/store/SaveLock.h"

namespace eng {

class Log;

class KeyValueStore {
public:
    enum class Sharing {
        None,  // no lock
        Game,  // the game's store, for its whole run (StoreService::open)
        Edit,  // the save command's; waits while another edit works on the save
    };

    // In memory only.
    explicit KeyValueStore(Log* log = nullptr);
    // Loads `file` (a missing file is an empty store; the folder must exist for writes).
    explicit KeyValueStore(const std::filesystem::path& file, Log* log = nullptr, Sharing sharing = Sharing::None);
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // ---- the seven operations the game uses ----
    int getInt(std::string_view key) const { return getInt(key, 0); }
    int getInt(std::string_view key, int defaultValue) const;
    void setInt(std::string_view key, int value);
    bool hasKey(std::string_view key) const;
    std::string getString(std::string_view key) const;  // "" when absent or an integer key
    void setString(std::string_view key, std::string_view value);
    // Writes the file now if anything changed; true when the file holds the current values.
    bool flush() { return commitIfDirty(); }

    // Writes the whole store atomically when something changed since the last good write.
    // True when nothing needed writing or the write worked.
    bool commitIfDirty();
    bool dirty() const { return dirty_; }

    // ---- inspection and editing (the save command) ----
    // Every key, sorted, with its value.
    const StoreValues& values() const { return values_; }
    std::optional<StoreValue> find(std::string_view key) const;
    // The store as the file's JSON text.
    std::string exportJson() const { return encodeSave(values_); }
    // Replaces every value with the document's and writes the file. The document must be a
    // strict, clean save: the four members of SaveFormat.h and no other ("ints" and "texts"
    // both present, either may be empty), no bad entry, no key twice. When it is not, or the
    // store may not write (read only, or a file it must leave alone), or the write fails,
    // nothing changes (neither memory nor file) and `problem` says why.
    enum class ImportResult { Imported, BadDocument, WriteFailed };
    ImportResult importJson(std::string_view text, std::string& problem);

    // The file read and written (symbolic links followed); empty for a store in memory.
    const std::filesystem::path& file() const { return file_; }
    // A running game holds the save: this store never writes.
    bool readOnly() const { return readOnly_; }
    // The text of the last failed write ("" after a good one).
    const std::string& lastWriteError() const { return writeError_; }

private:
    void lock(Sharing sharing);
    void load();
    void leaveAlone(std::string_view fault);
    void setAsideWhole(std::string_view fault);
    void keepCopyOf(std::string_view bytes, const std::vector<std::string>& skipped);
    bool keepPendingCopy();
    bool acceptable(std::string_view key, std::string_view text, std::string_view operation) const;
    bool write();
    std::string tooLargeToWrite(std::size_t size) const;
    void report(const std::string& line) const;
    void note(const std::string& line) const;

    std::filesystem::path file_;
    Log* log_ = nullptr;
    StoreValues values_;
    bool dirty_ = false;
    std::string writeError_;
    std::string syncError_;  // the last folder flush that failed after a good write
    std::unique_ptr<SaveLock> lock_;
    bool readOnly_ = false;
    // Why the file must never be written over ("" when it may): it is not a regular file, or
    // it is unusable and could not be moved aside.
    std::string protectReason_;
    // The file as read, while its unread entries have no copy aside yet (a full disk): until
    // one is made, the file is not written over.
    std::optional<std::string> unkeptCopy_;
};

}  // namespace eng
