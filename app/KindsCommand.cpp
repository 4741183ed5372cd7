/*
 * Prints what the component registry and the statics table hold, as text or as one JSON line.
 * listKinds fills both by registering the program's kinds, settles which names to show, and looks
 * them all up before it hands the list to printText or printJson. Both printers end with the whole
 * statics table, even when only some kinds were asked for.
 */
#include "app/KindsCommand.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/ProgramKinds.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Statics.h"

namespace app {
namespace {

using Json = nlohmann::ordered_json;

// Json is the ordered variant, so keys are printed in the order written here; a plain
// nlohmann::json would sort them. Defaults are converted to that variant as they are copied in.
Json kindJson(const eng::KindInfo& kind) {
    Json fields = Json::array();
    for (const auto& f : kind.fields) {
        fields.push_back({{"name", f.name}, {"type", f.typeName}, {"default", Json(f.defaultValue)}});
    }
    Json ops = Json::array();
    for (const auto& [name, op] : kind.ops) {
        ops.push_back({{"name", name}, {"arity", op.arity}, {"routine", static_cast<bool>(op.routine)}});
    }
    return {{"name", kind.name}, {"fields", std::move(fields)}, {"operations", std::move(ops)}};
}

void printText(const std::vector<const eng::KindInfo*>& kinds) {
    for (const auto* kind : kinds) {
        std::cout << kind->name << '\n';
        for (const auto& f : kind->fields) {
            std::cout << "  field " << f.name << ": " << f.typeName << " = " << f.defaultValue.dump() << '\n';
        }
        for (const auto& [name, op] : kind->ops) {
            // Only an arity of 1 is shown as "(arg)"; the JSON form gives the number itself.
            std::cout << "  op " << name << (op.arity == 1 ? "(arg)" : "()") << (op.routine ? " routine" : "") << '\n';
        }
    }
    for (const auto* s : eng::StaticsTable::global().all()) {
        // The read-only mark appears in the text form only; printJson writes just name and type.
        std::cout << "static " << s->name << ": " << s->typeName << (s->readOnly() ? " (read-only)" : "") << '\n';
    }
}

void printJson(const std::vector<const eng::KindInfo*>& kinds) {
    Json list = Json::array();
    for (const auto* kind : kinds) list.push_back(kindJson(*kind));
    Json statics = Json::array();
    for (const auto* s : eng::StaticsTable::global().all()) {
        statics.push_back({{"name", s->name}, {"type", s->typeName}});
    }
    std::cout << Json{{"kinds", std::move(list)}, {"statics", std::move(statics)}}.dump() << '\n';
}

int listKinds(const std::vector<std::string>& asked, bool json) {
    registerProgramKinds();
    const auto& registry = eng::ComponentRegistry::global();
    std::vector<const eng::KindInfo*> kinds;
    std::vector<std::string> names = asked.empty() ? registry.names() : asked;
    std::sort(names.begin(), names.end());
    // unique drops only neighbouring repeats, so the sort must come first: "Trigger Beacon
    // Trigger" becomes Beacon, Trigger.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    for (const auto& name : names) {
        const eng::KindInfo* kind = registry.find(name);
        // One unknown name ends the command before either printer runs, so standard output gets no
        // partial list.
        if (!kind) {
            std::cerr << "sniper kinds: no component kind named '" << name << "' (sniper kinds lists them)\n";
            return 2;
        }
        kinds.push_back(kind);
    }
    if (json) {
        printJson(kinds);
    } else {
        printText(kinds);
    }
    return 0;
}

}  // namespace

void addKindsCommand(CLI::App& cli, int& exitCode) {
    struct Options {
        std::vector<std::string> kinds;
        bool json = false;
    };
    // Shared with the callback, because the parser writes into these fields after this function
    // has returned.
    auto options = std::make_shared<Options>();
    auto* cmd =
        cli.add_subcommand("kinds", "List the component kinds, their fields and operations, and the static fields");
    cmd->add_option("kind", options->kinds, "Only these kinds");
    cmd->add_flag("--json", options->json, "One JSON object instead of text");
    cmd->callback([options, &exitCode] { exitCode = listKinds(options->kinds, options->json); });
}

}  // namespace app
