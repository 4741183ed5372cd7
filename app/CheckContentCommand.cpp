/*
 * Checks content by running it: the manifest is registered into a probe engine to learn its faults
 * and scene count, then each scene is loaded into an engine of its own, stepped one frame and
 * searched. Problems come from three places: error lines the load writes to the log, button and
 * slider bindings that reach nothing, and the game's content rules. checkContent prints them scene
 * by scene and turns the total into the exit code.
 */
#include "app/CheckContentCommand.h"

#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/ContentPath.h"
#include "app/ProgramKinds.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneContent.h"
#include "engine/core/SceneManifest.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/checks/ContentRules.h"
#include "game/controls/DefaultInputMap.h"

namespace app {
namespace {

struct Options {
    std::string content;  // empty: the program's content folder
};

// The content file of each scene the manifest lists, by scene name ("scenes/island.json"); the
// manifest's own faults are reported by its loader.
std::map<std::string, std::string> sceneFiles(const std::string& root) {
    std::map<std::string, std::string> files;
    nlohmann::json manifest;
    // A manifest that cannot be read, or is not an object, gives an empty map; checkScene then
    // uses the scene's name where the file name would stand.
    if (!eng::readContentFile(root + "/" + eng::kSceneManifestFile, manifest).empty() || !manifest.is_object())
        return files;
    const auto scenes = manifest.find("scenes");
    if (scenes == manifest.end() || !scenes->is_array()) return files;
    for (const auto& entry : *scenes) {
        // contains comes before operator[] because a const JSON object must not be indexed with a
        // missing key. An entry lacking either string is skipped.
        if (entry.is_object() && entry.contains("name") && entry["name"].is_string() && entry.contains("file") &&
            entry["file"].is_string()) {
            // emplace keeps the first file when two entries share a name.
            files.emplace(entry["name"].get<std::string>(), entry["file"].get<std::string>());
        }
    }
    return files;
}

// Every binding must reach an object that has a component taking its operation.
void checkBindings(eng::Engine& engine, const std::vector<eng::OperationBinding>& bindings, const std::string& where,
                   std::vector<std::string>& problems) {
    for (const auto& b : bindings) {
        eng::GameObject* target = b.target.get();
        // The path is looked up only when the direct reference gives no object; with an empty path
        // as well, the binding has no target.
        if (!target && !b.targetPath.empty()) target = eng::findObjectByPath(engine, b.targetPath);
        if (!target) {
            problems.push_back(where + ": a binding of '" + b.operation + "' has no target");
            continue;
        }
        bool taken = false;
        for (const auto& c : target->components()) {
            // A component may have no kind, so the pointer is tested before its operations are
            // searched. One component that takes the operation is enough.
            if (const auto* kind = c->kind(); kind && kind->op(b.operation)) taken = true;
        }
        if (!taken)
            problems.push_back(where + ": no component of '" + objectPath(*target) + "' takes '" + b.operation + "'");
    }
}

// Returns one scene's problems in the order log, bindings, rules. The engine is local, so objects
// and log lines of one scene do not reach the check of the next.
std::vector<std::string> checkScene(const std::string& root, int index,
                                    const std::map<std::string, std::string>& files) {
    std::vector<std::string> problems;
    eng::Engine engine;
    engine.service<eng::Input>().setMap(game::defaultInputMap());
    eng::registerSceneManifest(engine, root);
    const std::string name = engine.scenes().nameAt(index);
    const auto file = files.find(name);
    const std::string sceneFile = file == files.end() ? name : file->second;
    // Registering the manifest again can log its faults again; starting from this count leaves
    // them out, as checkContent already prints them from the probe.
    const std::size_t before = engine.log().lines().size();
    engine.scenes().load(index);
    engine.tick(1.0 / 60.0);
    const auto& lines = engine.log().lines();
    for (std::size_t i = before; i < lines.size(); ++i) {
        // rfind from position 0 can match only at the start, so a line counts when it begins with
        // "error" and has "content " anywhere.
        if (lines[i].find("content ") != std::string::npos && lines[i].rfind("error", 0) == 0) {
            problems.push_back(lines[i]);
        }
    }
    for (eng::GameObject* o : engine.objects()) {
        for (const auto& c : o->components()) {
            const std::string where = sceneFile + ": " + objectPath(*o) + ":" + c->kindName();
            if (auto* button = dynamic_cast<eng::Button*>(c.get()))
                checkBindings(engine, button->onClick, where, problems);
            if (auto* slider = dynamic_cast<eng::Slider*>(c.get())) {
                checkBindings(engine, slider->onValueChanged, where, problems);
            }
        }
    }
    for (auto& p : ContentRules::check(engine, sceneFile)) problems.push_back(std::move(p));
    return problems;
}

int checkContent(const Options& options) {
    registerProgramKinds();
    const std::string root = options.content.empty() ? contentPath("") : options.content;
    eng::Engine probe;
    const auto manifest = eng::registerSceneManifest(probe, root);
    int problems = 0;
    // Each line in the probe's log counts as a problem, without the wording filter that checkScene
    // applies.
    for (const auto& line : probe.log().lines()) {
        std::cout << line << '\n';
        ++problems;
    }
    const auto files = sceneFiles(root);
    // An index means the same scene in checkScene, whose engine registers the manifest from the
    // same root.
    for (int i = 0; i < probe.scenes().sceneCount(); ++i) {
        for (const auto& p : checkScene(root, i, files)) {
            std::cout << p << '\n';
            ++problems;
        }
    }
    std::cout << "checked " << manifest.scenes << " scene" << (manifest.scenes == 1 ? "" : "s") << ": " << problems
              << " problem" << (problems == 1 ? "" : "s") << '\n';
    return problems == 0 ? 0 : 1;
}

}  // namespace

void addCheckContentCommand(CLI::App& cli, int& exitCode) {
    // Parsing happens after this function returns, so the callback's shared pointer keeps the
    // options alive; exitCode is held by reference and must outlive the parse.
    auto options = std::make_shared<Options>();
    auto* cmd = cli.add_subcommand("check-content", "Load every scene of the manifest and report content problems");
    cmd->add_option("--content", options->content, "Content folder (default: the game's)");
    cmd->callback([options, &exitCode] { exitCode = checkContent(*options); });
}

}  // namespace app
