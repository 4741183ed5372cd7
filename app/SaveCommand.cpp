/*
 * Builds the `save` command and runs its actions. addSaveCommand binds the options of all actions
 * to one shared SaveArgs; parsing fills it, then the callback of the chosen action refuses stray
 * words, calls its run function and puts the result in exitCode. A run function checks its own
 * arguments first, then opens an OpenStore and must ask refusal() before it touches the store.
 * Results go to stdout and messages to stderr, so output can be piped.
 */
#include "app/SaveCommand.h"

#include <charconv>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <CLI/CLI.hpp>

#include "app/StorePath.h"
#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/KeyValueStore.h"
#include "game/journal/HuntJournal.h"

namespace app {
namespace {

// kDone has to stay 0: the run functions test `if (int refused = ...)`, which lets an action go on
// only for zero.
constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kBadInput = 2;

struct SaveArgs {
    // Optional, so that an absent --store (look elsewhere for the path) differs from one given as
    // an empty text (refused).
    std::optional<std::string> store;
    std::string key;
    std::string value;
    std::string file;
};

// The store an action works on, holding the save's lock while it lives (Sharing::Edit: waits
// for other edits of the save); its reports go to stderr.
class OpenStore {
public:
    // A path that cannot be resolved is reported here but leaves store_ null; the constructor has
    // no result, so the caller learns of it from refusal().
    OpenStore(const SaveArgs& args, std::string_view action) : action_(action) {
        std::string problem;
        const std::optional<std::filesystem::path> path = resolveStorePath(args.store, problem);
        if (!path) {
            std::cerr << "sniper save " << action_ << ": " << problem << '\n';
            return;
        }
        // The echo is set up before the store is built, so that what the store logs while opening
        // already reaches stderr.
        log_.echoTo(&std::cerr);
        store_ = std::make_unique<eng::KeyValueStore>(*path, &log_, eng::KeyValueStore::Sharing::Edit);
    }
    // 0 when the action may go on; otherwise its exit code, reported: 2 for a bad --store, 1
    // for an action that `writes` while a running game holds the save.
    int refusal(bool writes) const {
        // Tested first because readOnly() below needs a store. Reading actions pass `writes` false
        // and go on even with a read-only store.
        if (!store_) return kBadInput;
        if (!writes || !store_->readOnly()) return kDone;
        std::cerr << "sniper save " << action_ << ": the save " << store_->file().string()
                  << " is in use by a running game; nothing changed (quit the game first)\n";
        return kFailed;
    }
    // Both operators need a store: use them only after refusal() has returned 0.
    eng::KeyValueStore& operator*() { return *store_; }
    eng::KeyValueStore* operator->() { return store_.get(); }

private:
    std::string_view action_;
    // Declared before store_, and so destroyed after it: the store is given a pointer to this log.
    eng::Log log_;
    std::unique_ptr<eng::KeyValueStore> store_;
};

std::string jsonQuoted(std::string_view text) { return eng::quoteForReport(text); }

// JSON text is UTF-8: a key or text that is not cannot be saved as it is.
bool isUtf8(std::string_view action, std::string_view what, std::string_view text) {
    if (eng::isValidUtf8(text)) return true;
    std::cerr << "sniper save " << action << ": the " << what << ' ' << jsonQuoted(text) << " is not valid UTF-8\n";
    return false;
}

// Decides whether a key printed bare would blur the columns of `list`. An empty key is quoted too,
// or its column would vanish.
bool needsQuotes(std::string_view key) {
    if (key.empty()) return true;
    // The bytes are read as unsigned: where char is signed, the bytes of a letter such as é (0xC3
    // 0xA9) would be negative, pass the `<= ' '` test and force quotes.
    for (unsigned char c : key) {
        if (c <= ' ' || c == '"' || c == '\\' || c == 0x7f) return true;
    }
    return false;
}

int runList(const SaveArgs& args) {
    OpenStore store(args, "list");
    if (int refused = store.refusal(false)) return refused;
    for (const auto& [key, value] : store->values()) {
        std::cout << (needsQuotes(key) ? jsonQuoted(key) : key) << ' ' << eng::storeTypeName(value) << ' ';
        if (const int* i = std::get_if<int>(&value)) {
            std::cout << *i << '\n';
        } else {
            std::cout << jsonQuoted(std::get<std::string>(value)) << '\n';
        }
    }
    return kDone;
}

int runGet(const SaveArgs& args) {
    if (!isUtf8("get", "key", args.key)) return kBadInput;
    OpenStore store(args, "get");
    if (int refused = store.refusal(false)) return refused;
    std::optional<eng::StoreValue> value = store->find(args.key);
    if (!value) {
        std::cerr << "sniper save get: no key " << jsonQuoted(args.key) << " in " << store->file().string() << '\n';
        return kFailed;
    }
    if (const int* i = std::get_if<int>(&*value)) {
        std::cout << *i << '\n';
    } else {
        std::cout << std::get<std::string>(*value) << '\n';
    }
    return kDone;
}

// Accepts the text only if from_chars consumes all of it: "-5" gives -5, while "12x" stops at the
// x and is refused, as are "", " 5" and "+5", since from_chars skips no blanks and takes no plus
// sign. The messages name `set`, its one caller.
std::optional<int> parseInt32(const std::string& text) {
    int value = 0;
    const char* last = text.data() + text.size();
    auto [end, error] = std::from_chars(text.data(), last, value);
    // from_chars also moves past all the digits of a number that is too large, so `end == last`
    // tells 99999999999 (out of range) from 99999999999x, which falls through to the next message.
    if (error == std::errc::result_out_of_range && end == last) {
        std::cerr << "sniper save set: " << text << " is outside the 32-bit range -2147483648..2147483647\n";
        return std::nullopt;
    }
    if (error != std::errc() || end != last) {
        std::cerr << "sniper save set: " << jsonQuoted(text) << " is not a whole number\n";
        return std::nullopt;
    }
    return value;
}

// Turns the outcome of the flush into the exit code; an edit counts as done only when flush()
// returns true.
int commit(eng::KeyValueStore& store, std::string_view action) {
    if (store.flush()) return kDone;
    std::cerr << "sniper save " << action << ": nothing changed on disk\n";
    return kFailed;
}

int runSet(const SaveArgs& args) {
    // Key and number are checked before the store is opened, so bad input exits with 2 without
    // waiting for the save's lock, even while a game is running.
    if (!isUtf8("set", "key", args.key)) return kBadInput;
    std::optional<int> value = parseInt32(args.value);
    if (!value) return kBadInput;
    OpenStore store(args, "set");
    if (int refused = store.refusal(true)) return refused;
    store->setInt(args.key, *value);
    return commit(*store, "set");
}

int runSetText(const SaveArgs& args) {
    if (!isUtf8("set-text", "key", args.key) || !isUtf8("set-text", "text", args.value)) return kBadInput;
    OpenStore store(args, "set-text");
    if (int refused = store.refusal(true)) return refused;
    store->setString(args.key, args.value);
    return commit(*store, "set-text");
}

int runExport(const SaveArgs& args) {
    OpenStore store(args, "export");
    if (int refused = store.refusal(false)) return refused;
    std::cout << store->exportJson();
    return kDone;
}

int runImport(const SaveArgs& args) {
    std::string text;
    std::string error;
    // The file is read before the store is opened, so an unreadable one never takes the lock.
    // Reading is bounded by kMaxSaveBytes.
    if (eng::readWholeFile(args.file, text, error, eng::kMaxSaveBytes) != eng::ReadStatus::Ok) {
        // A failed read may leave no message; it is then reported as a missing file.
        if (error.empty()) error = "no such file";
        std::cerr << "sniper save import: " << args.file << ": " << error << "; the store is unchanged\n";
        return kBadInput;
    }
    OpenStore store(args, "import");
    if (int refused = store.refusal(true)) return refused;
    std::string problem;
    // No commit() follows, unlike in the set actions: importJson itself reports a failed write. A
    // bad document is the user's input and gives 2; a failed write leaves the switch and gives 1.
    switch (store->importJson(text, problem)) {
        case eng::KeyValueStore::ImportResult::Imported: return kDone;
        case eng::KeyValueStore::ImportResult::BadDocument:
            std::cerr << "sniper save import: " << args.file << ": " << problem << "; the store is unchanged\n";
            return kBadInput;
        case eng::KeyValueStore::ImportResult::WriteFailed: break;
    }
    std::cerr << "sniper save import: could not write the save (" << problem << "); the store is unchanged\n";
    return kFailed;
}

int runJournal(const SaveArgs& args) {
    OpenStore store(args, "journal");
    if (int refused = store.refusal(false)) return refused;
    std::cout << HuntJournal::read(*store).text();
    return kDone;
}

using Action = int (*)(const SaveArgs&);

// Words after the action that no option took end up with `save` (it allows extras so that the
// message can name them); they are refused before the action runs.
void refuseExtras(const CLI::App& save) {
    if (!save.remaining().empty()) {
        // ValidationError is a CLI11 ParseError, so it leaves cli.parse() the same way as a
        // missing argument does.
        throw CLI::ValidationError("sniper save: unexpected argument '" + save.remaining().front() + "'");
    }
}

CLI::App* addAction(CLI::App& save, const char* name, const char* help, Action action,
                    const std::shared_ptr<SaveArgs>& args, int& exitCode) {
    CLI::App* sub = save.add_subcommand(name, help);
    sub->fallthrough();  // --store may follow the action
    // The callback runs after addSaveCommand has returned, so it holds its own shared_ptr to the
    // arguments. `save` and `exitCode` are held by reference and must live until parsing ends.
    sub->callback([&save, action, args, &exitCode] {
        refuseExtras(save);
        exitCode = action(*args);
    });
    return sub;
}

}  // namespace

void addSaveCommand(CLI::App& cli, int& exitCode) {
    auto args = std::make_shared<SaveArgs>();
    CLI::App* save = cli.add_subcommand("save", "Inspect and edit a save file");
    save->add_option("--store", args->store, "Save file (default: $SNIPER_STORE, then the user's data folder)");
    // Zero actions are allowed here so that the callback below can answer a bare `sniper save`
    // with the list of actions.
    save->require_subcommand(0, 1);
    save->allow_extras();
    save->callback([save] {
        // Needed here as well as in the actions: for `sniper save foo` no action callback runs,
        // and this check names "foo" before the general message would.
        refuseExtras(*save);
        if (save->get_subcommands().empty()) {
            throw CLI::ValidationError(
                "sniper save: name an action: list, get KEY, set KEY INTEGER, set-text KEY TEXT, export, import FILE, "
                "journal");
        }
    });

    addAction(*save, "list", "Print every key: KEY TYPE VALUE", runList, args, exitCode);
    addAction(*save, "get", "Print the value of KEY (exit 1 when absent)", runGet, args, exitCode)
        ->add_option("KEY", args->key, "Key")
        ->required();
    CLI::App* set = addAction(*save, "set", "Store a 32-bit integer under KEY", runSet, args, exitCode);
    set->add_option("KEY", args->key, "Key")->required();
    // Bound to a text, not an int, so that parseInt32 judges the number and words the error.
    // `set-text` binds the same field, which cannot clash because at most one action is accepted
    // per run.
    set->add_option("INTEGER", args->value, "Value, -2147483648..2147483647")->required();
    CLI::App* setText = addAction(*save, "set-text", "Store a text under KEY", runSetText, args, exitCode);
    setText->add_option("KEY", args->key, "Key")->required();
    setText->add_option("TEXT", args->value, "Value")->required();
    addAction(*save, "export", "Print the store as JSON", runExport, args, exitCode);
    addAction(*save, "import", "Replace the store with a JSON file (as export prints it)", runImport, args, exitCode)
        ->add_option("FILE", args->file, "JSON file")
        ->required();
    addAction(*save, "journal", "Print the hunting journal", runJournal, args, exitCode);
}

}  // namespace app
