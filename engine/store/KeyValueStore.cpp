#include "engine/store/KeyValueStore.h"

#include <iostream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"

namespace eng {

static_assert(sizeof(int) == 4, "saved integers are 32-bit");

KeyValueStore::KeyValueStore(Log* log) : log_(log) {}

KeyValueStore::KeyValueStore(std::filesystem::path file, Log* log) : file_(std::move(file)), log_(log) {
    load();
}

int KeyValueStore::getInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : defaultValue;
}

void KeyValueStore::setInt(std::string_view key, int value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), value);
    } else if (const int* old = std::get_if<int>(&it->second); old && *old == value) {
        return;  // unchanged: no write for a game that stores the same value every frame
    } else {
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

std::optional<StoreValue> KeyValueStore::find(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool KeyValueStore::commitIfDirty() {
    if (!dirty_ || file_.empty()) return true;
    if (protectFile_) return false;
    if (!write()) return false;
    dirty_ = false;
    return true;
}

KeyValueStore::ImportResult KeyValueStore::importJson(std::string_view text, std::string& problem) {
    DecodedSave decoded = decodeSave(text);
    if (!decoded.fatal.empty()) {
        problem = decoded.fatal;
        return ImportResult::BadDocument;
    }
    if (!decoded.skipped.empty()) {
        problem = decoded.skipped.front();
        if (decoded.skipped.size() > 1) problem += " (and " + std::to_string(decoded.skipped.size() - 1) + " more)";
        return ImportResult::BadDocument;
    }
    if (protectFile_) {
        problem = "the unusable save " + file_.string() + " could not be moved aside";
        return ImportResult::WriteFailed;
    }
    if (!file_.empty() && !writeFileAtomically(file_, encodeSave(decoded.values), problem)) {
        return ImportResult::WriteFailed;
    }
    values_ = std::move(decoded.values);
    dirty_ = false;
    return ImportResult::Imported;
}

void KeyValueStore::load() {
    removeStaleTempFiles(file_);
    std::string bytes;
    std::string error;
    switch (readWholeFile(file_, bytes, error)) {
    case ReadStatus::Missing: return;
    case ReadStatus::Failed: setAsideWhole(error); return;
    case ReadStatus::Ok: break;
    }
    DecodedSave decoded = decodeSave(bytes);
    if (!decoded.fatal.empty()) {
        setAsideWhole(decoded.fatal);
        return;
    }
    values_ = std::move(decoded.values);
    if (!decoded.skipped.empty()) keepCopyOf(decoded.skipped);
}

void KeyValueStore::setAsideWhole(std::string_view fault) {
    const std::filesystem::path aside = freeDamagedName();
    std::error_code ec;
    std::filesystem::rename(file_, aside, ec);
    std::string line = "save store: " + file_.string() + " is unusable (" + std::string(fault) + "); ";
    if (ec) {
        // Saving would replace the only copy of what the player had: keep it, save nothing.
        protectFile_ = true;
        line += "could not move it aside (" + ec.message() + "), so it is left as it is and nothing will be saved; ";
    } else {
        line += "moved it to " + aside.string() + "; ";
    }
    report(line + "starting from defaults");
}

void KeyValueStore::keepCopyOf(const std::vector<std::string>& skipped) {
    const std::filesystem::path aside = freeDamagedName();
    std::error_code ec;
    std::filesystem::copy_file(file_, aside, ec);
    std::string line = "save store: " + file_.string() + ": skipped " + std::to_string(skipped.size()) + " bad entr" +
                       (skipped.size() == 1 ? "y" : "ies") + ": ";
    for (std::size_t i = 0; i < skipped.size(); ++i) line += (i ? "; " : "") + skipped[i];
    line += ec ? "; could not keep a copy (" + ec.message() + ")" : "; the file as it was is kept as " + aside.string();
    report(line);
}

std::filesystem::path KeyValueStore::freeDamagedName() const {
    for (int n = 1;; ++n) {
        std::filesystem::path candidate = file_;
        candidate += ".damaged-" + std::to_string(n);
        std::error_code ec;
        if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, ec))) return candidate;
    }
}

bool KeyValueStore::write() {
    std::string error;
    if (writeFileAtomically(file_, encodeSave(values_), error)) {
        if (!writeError_.empty()) note("save store: writing " + file_.string() + " works again");
        writeError_.clear();
        return true;
    }
    // Once per run of failures: the game commits every frame and the log must stay readable.
    if (writeError_.empty()) {
        report("save store: could not save to " + file_.string() + " (" + error +
               "); the previous file is kept and saving is retried");
    }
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

void KeyValueStore::note(const std::string& line) const {
    if (log_) {
        log_->write(line);
    } else {
        std::cerr << line << '\n';
    }
}

}  // namespace eng
