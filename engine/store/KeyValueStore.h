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
// Bad files (reported once in the log, naming the file and the fault; the game carries on):
//   - a file that cannot be read or is not a save at all is renamed to
//     "<file>.damaged-<n>" (first free n from 1, never deleted) and the store starts empty;
//     if even the rename fails, the file is left alone and this store never writes over it;
//   - a readable save with some bad entries (an integer outside the 32-bit range, a text entry
//     that is not a string...) keeps its good entries; each bad entry is reported and a copy of
//     the file as it was is kept as "<file>.damaged-<n>".
// Failed writes (read-only folder, full disk): reported once, the previous file stays as it
// was, the values stay in memory and every later commit tries again; when a write works again
// that is logged too.
//
// A store made without a file lives in memory only (commits succeed and write nothing).
// Main thread only. The Log passed in must outlive the store; with none, reports go to stderr.
// Do not edit the file while the game runs: the game's next commit overwrites it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/SaveFormat.h"

namespace eng {

class Log;

class KeyValueStore {
public:
    // In memory only.
    explicit KeyValueStore(Log* log = nullptr);
    // Loads `file` (a missing file is an empty store; the folder must exist for writes).
    explicit KeyValueStore(std::filesystem::path file, Log* log = nullptr);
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
    // clean save (no bad entry at all). When it is not, or the write fails, nothing changes
    // (neither memory nor file) and `problem` says why.
    enum class ImportResult { Imported, BadDocument, WriteFailed };
    ImportResult importJson(std::string_view text, std::string& problem);

    // Empty for a store in memory.
    const std::filesystem::path& file() const { return file_; }
    // The text of the last failed write ("" after a good one).
    const std::string& lastWriteError() const { return writeError_; }

private:
    void load();
    void setAsideWhole(std::string_view fault);
    void keepCopyOf(const std::vector<std::string>& skipped);
    std::filesystem::path freeDamagedName() const;
    bool write();
    void report(const std::string& line) const;
    void note(const std::string& line) const;

    std::filesystem::path file_;
    Log* log_ = nullptr;
    StoreValues values_;
    bool dirty_ = false;
    std::string writeError_;
    bool protectFile_ = false;  // an unusable file could not be moved aside: never overwrite it
};

}  // namespace eng
