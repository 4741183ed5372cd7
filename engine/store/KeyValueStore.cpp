/*
 * Keeps integers and texts in a map in memory and mirrors that map to one save file. Construction
 * resolves the path, takes the lock and loads; the setters only change values_ and raise dirty_,
 * and commitIfDirty() later carries the whole map to the disk through write(). A commit is held
 * back by readOnly_, by protectReason_ or by unkeptCopy_, and only the last of these can clear
 * during the store's life. writeError_ and syncError_ hold the latest failure, which keeps a
 * repeated one from filling the log.
 */
#include "engine/store/KeyValueStore.h"

#include <iostream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"

namespace eng {

// The map holds plain int, so a platform with another width would disagree with the range of the
// file; the build stops there instead.
static_assert(sizeof(int) == 4, "saved integers are 32-bit");

KeyValueStore::KeyValueStore(Log* log) : log_(log) {}

KeyValueStore::KeyValueStore(const std::filesystem::path& file, Log* log, Sharing sharing)
    : file_(followLinks(file)), log_(log) {
    // The lock comes before the load because load() looks at readOnly_ to decide whether it may
    // remove, move or copy files. file_ is already the resolved path here, so the lock and the
    // later renames concern the real file and not a link to it.
    lock(sharing);
    load();
}

int KeyValueStore::getInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : defaultValue;
}

void KeyValueStore::setInt(std::string_view key, int value) {
    if (!acceptable(key, "", "setInt")) return;
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), value);
    } else if (const int* old = std::get_if<int>(&it->second); old && *old == value) {
        return;  // unchanged: no write for a game that stores the same value every frame
    } else {
        // Reached for a different integer and also for a key that held a text: get_if then gives
        // null, so setting 5 over the text "5" changes the kind and counts as a change.
        it->second = value;
    }
    dirty_ = true;
}

bool KeyValueStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::string KeyValueStore::getString(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return "";
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : "";
}

void KeyValueStore::setString(std::string_view key, std::string_view value) {
    if (!acceptable(key, value, "setString")) return;
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::string(value));
    } else if (const std::string* old = std::get_if<std::string>(&it->second); old && *old == value) {
        return;
    } else {
        it->second = std::string(value);
    }
    dirty_ = true;
}

// Returns a copy, which stays valid after later writes. Unlike getInt and getString, it lets the
// caller tell an absent key from one that holds the default or the other kind.
std::optional<StoreValue> KeyValueStore::find(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool KeyValueStore::acceptable(std::string_view key, std::string_view text, std::string_view operation) const {
    const bool keyOk = isValidUtf8(key);
    if (keyOk && isValidUtf8(text)) return true;
    // When both key and text are invalid, only the key is named.
    report("save store: " + std::string(operation) + " refused: the " +
           (keyOk ? "text " + quoteForReport(text) + " of key " + quoteForReport(key) : "key " + quoteForReport(key)) +
           " is not valid UTF-8; nothing was stored");
    return false;
}

std::string KeyValueStore::tooLargeToWrite(std::size_t size) const {
    return "the save would be " + std::to_string(size) + " bytes, more than the limit of " +
           std::to_string(kMaxSaveBytes) + " bytes a save may hold (it could not be read back)";
}

bool KeyValueStore::commitIfDirty() {
    // A file in place whose folder flush failed is written again, whole, until a flush works:
    // a new rename is what the next folder flush must carry to the disk.
    if ((!dirty_ && syncError_.empty()) || file_.empty()) return true;
    if (readOnly_ || !protectReason_.empty()) return false;
    if (!write()) return false;
    // Cleared only after a successful write, so every false return above leaves the change pending
    // for the next commit.
    dirty_ = false;
    return true;
}

// Decodes into a separate object and moves it into values_ as the last step, so each refusal on
// the way returns with the map untouched. The document is judged first: a bad one gives
// BadDocument even when the store is read only.
KeyValueStore::ImportResult KeyValueStore::importJson(std::string_view text, std::string& problem) {
    DecodedSave decoded = decodeSave(text);
    if (!decoded.fatal.empty()) {
        problem = decoded.fatal;
        return ImportResult::BadDocument;
    }
    if (!decoded.skipped.empty()) {
        problem = decoded.skipped.front();
        // With three faults the text is the first one followed by " (and 2 more)".
        if (decoded.skipped.size() > 1) problem += " (and " + std::to_string(decoded.skipped.size() - 1) + " more)";
        return ImportResult::BadDocument;
    }
    if (!decoded.absent.empty()) {
        problem = decoded.absent.front() + R"( is missing (an import needs "ints" and "texts"; either may be {}))";
        return ImportResult::BadDocument;
    }
    if (readOnly_) {
        problem = "the save " + file_.string() + " is in use by a running game";
        return ImportResult::WriteFailed;
    }
    if (!protectReason_.empty()) {
        problem = protectReason_;
        return ImportResult::WriteFailed;
    }
    if (!file_.empty()) {
        const std::string bytes = encodeSave(decoded.values);
        if (bytes.size() > kMaxSaveBytes) {
            problem = tooLargeToWrite(bytes.size());
            return ImportResult::BadDocument;
        }
        AtomicWrite written = writeFileAtomically(file_, bytes);
        // The test is on `replaced` and not on `error`: after the rename readers already see the
        // new document, so memory must take it too, even if the folder flush failed.
        if (!written.replaced) {
            problem = written.error;
            return ImportResult::WriteFailed;
        }
        if (!written.error.empty()) report("save store: saved " + file_.string() + ", but " + written.error);
    }
    values_ = std::move(decoded.values);
    // Changes not yet committed went away with the old map, so nothing is left to write.
    dirty_ = false;
    return ImportResult::Imported;
}

void KeyValueStore::lock(Sharing sharing) {
    if (sharing == Sharing::None) return;
    const auto holder = sharing == Sharing::Game ? SaveLock::Holder::Game : SaveLock::Holder::Edit;
    lock_ = std::make_unique<SaveLock>(file_, holder);
    switch (lock_->state()) {
        case SaveLock::State::Held: return;
        // readOnly_ stays false here, so the store goes on to write as if it had the lock.
        case SaveLock::State::Unavailable:
            report("save store: " + lock_->error() +
                   "; working without the lock, so a second game on this save could undo writes");
            return;
        case SaveLock::State::InUse: break;
    }
    readOnly_ = true;
    if (sharing == Sharing::Game) {
        report("save store: " + file_.string() +
               " is in use by another running game; this run reads it but saves nothing (quit the other game to save)");
    }
}

void KeyValueStore::load() {
    if (!readOnly_) removeStaleTempFiles(file_);
    std::string bytes;
    std::string error;
    // The limit is the one write() and importJson() apply before writing, so a file they produced
    // does not come back as TooLarge.
    switch (readWholeFile(file_, bytes, error, kMaxSaveBytes)) {
        case ReadStatus::Missing: return;
        case ReadStatus::NotAFile: leaveAlone(error); return;
        case ReadStatus::TooLarge:
        case ReadStatus::Failed: setAsideWhole(error); return;
        case ReadStatus::Ok: break;
    }
    DecodedSave decoded = decodeSave(bytes);
    if (!decoded.fatal.empty()) {
        setAsideWhole(decoded.fatal);
        return;
    }
    // dirty_ stays false even when entries were skipped, so loading alone never causes the file to
    // be rewritten.
    values_ = std::move(decoded.values);
    if (!decoded.skipped.empty()) keepCopyOf(bytes, decoded.skipped);
}

void KeyValueStore::leaveAlone(std::string_view fault) {
    // Nothing clears this again: commits and imports are refused for the rest of the store's life.
    protectReason_ = std::string(fault);
    report("save store: " + protectReason_ + "; it is left as it is and nothing will be saved; starting from defaults");
}

void KeyValueStore::setAsideWhole(std::string_view fault) {
    std::string line = "save store: " + file_.string() + " is unusable (" + std::string(fault) + "); ";
    if (readOnly_) {
        // The game that holds the save deals with it.
        report(line + "left as it is for the game that holds it; starting from defaults");
        return;
    }
    std::string error;
    // After a successful move the path is free and protectReason_ stays empty, so the next commit
    // creates a fresh save there.
    const std::filesystem::path aside = moveAside(file_, error);
    if (aside.empty()) {
        // Saving would replace the only copy of what the player had: keep it, save nothing.
        protectReason_ = "the unusable save " + file_.string() + " could not be moved aside";
        line += "could not move it aside (" + error + "), so it is left as it is and nothing will be saved; ";
    } else {
        line += "moved it to " + aside.string() + "; ";
    }
    report(line + "starting from defaults");
}

void KeyValueStore::keepCopyOf(std::string_view bytes, const std::vector<std::string>& skipped) {
    std::string line = "save store: " + file_.string() + ": " + std::to_string(skipped.size()) +
                       (skipped.size() == 1 ? " fault" : " faults") + ", not read: ";
    for (std::size_t i = 0; i < skipped.size(); ++i) line += (i ? "; " : "") + skipped[i];
    if (readOnly_) {
        report(line + "; the file is left as it is for the game that holds it");
        return;
    }
    std::string error;
    // A copy and not a rename, because the good entries are still in use: the file stays readable
    // in its place until the next write replaces it.
    const std::filesystem::path aside = copyAside(file_, bytes, error);
    if (aside.empty()) {
        // The entries not read exist only in the file: nothing may be written over it until
        // they are kept somewhere else. The copy is tried again before each write.
        unkeptCopy_ = std::string(bytes);
        line += "; could not keep a copy (" + error +
                "), so the file is left as it is and saving waits until a copy can be kept";
    } else {
        line += "; the file as it was is kept as " + aside.string();
    }
    report(line);
}

// Called by write() before anything touches the file. It writes the bytes remembered from the
// load, and lets go of them only once a copy exists.
bool KeyValueStore::keepPendingCopy() {
    if (!unkeptCopy_) return true;
    std::string error;
    const std::filesystem::path aside = copyAside(file_, *unkeptCopy_, error);
    if (aside.empty()) {
        // writeError_ doubles as the "already reported" mark and is shared with write(): a run of
        // failures that changes from a failed copy to a full disk is logged once, while the stored
        // text follows the latest cause.
        if (writeError_.empty()) {
            report("save store: still cannot keep a copy of " + file_.string() + " (" + error +
                   "); the file is left as it is and saving is retried");
        }
        writeError_ = "cannot keep a copy of the unread entries: " + error;
        return false;
    }
    note("save store: the file as it was is now kept as " + aside.string());
    unkeptCopy_.reset();
    return true;
}

bool KeyValueStore::write() {
    if (!keepPendingCopy()) return false;
    const std::string bytes = encodeSave(values_);
    AtomicWrite written;
    // Leaves `replaced` false, so an oversized save takes the same path as a failed write: the old
    // file stays, and a commit succeeds again once the values shrink.
    if (bytes.size() > kMaxSaveBytes) {
        written.error = tooLargeToWrite(bytes.size());
    } else {
        written = writeFileAtomically(file_, bytes);
    }
    const std::string& error = written.error;
    if (written.replaced) {
        // Recovery is noted after a failed write, or after a failed folder flush once a flush
        // succeeds. If writes work again but the flush now fails, both this note and the report
        // below appear.
        if (!writeError_.empty() || (!syncError_.empty() && error.empty())) {
            note("save store: writing " + file_.string() + " works again");
        }
        writeError_.clear();
        // The new file is in place; only its survival of a power cut is in doubt. Once per run of
        // such failures, as below.
        if (!error.empty() && syncError_.empty()) report("save store: saved " + file_.string() + ", but " + error);
        // Empty after a good flush. Otherwise it makes commitIfDirty() write again although dirty_
        // is cleared by the true returned here.
        syncError_ = error;
        return true;
    }
    // Once per run of failures: the game commits every frame and the log must stay readable.
    if (writeError_.empty()) {
        report("save store: could not save to " + file_.string() + " (" + error +
               "); the previous file is kept and saving is retried");
    }
    // Set after the test above, which needs the previous value to recognise the first failure of a
    // run.
    writeError_ = error;
    return false;
}

void KeyValueStore::report(const std::string& line) const {
    if (log_) {
        log_->error(line);
    } else {
        std::cerr << "error: " << line << '\n';
    }
}

// For good news such as a recovery: it goes to the log's write() and not error(), and on stderr it
// carries no "error: " prefix.
void KeyValueStore::note(const std::string& line) const {
    if (log_) {
        log_->write(line);
    } else {
        std::cerr << line << '\n';
    }
}

}  // namespace eng
