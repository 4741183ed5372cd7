#include "app/ProgramScenes.h"

#include <charconv>
#include <cstddef>
#include <filesystem>
#include <iostream>

#include "app/ContentPath.h"
#include "app/DemoScene.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneContent.h"
#include "engine/core/SceneManifest.h"
#include "engine/store/AtomicFile.h"

namespace app {
namespace {

bool endsWith(const std::string& text, std::string_view end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The largest scenario script read. The game's scripts are a few hundred lines; a file past
// this is refused before a byte of it is read, so a huge file costs neither time nor memory.
constexpr std::size_t kMaxScriptBytes = std::size_t{16} * 1024 * 1024;

// The script's text, or empty (reported) when it cannot be read. A named pipe or a device is
// refused without waiting on it.
std::optional<std::string> readScript(const std::string& path, std::string_view program) {
    std::string text;
    std::string error;
    switch (eng::readWholeFile(path, text, error, kMaxScriptBytes)) {
        case eng::ReadStatus::Ok: return text;
        case eng::ReadStatus::TooLarge:
            std::cerr << program << ": the input script " << error << "; nothing runs\n";
            break;
        case eng::ReadStatus::NotAFile:
            std::cerr << program << ": cannot read the input script '" << path
                      << "': " << (std::filesystem::is_directory(path) ? "it is a folder" : "it is not a regular file")
                      << '\n';
            break;
        case eng::ReadStatus::Missing:
            std::cerr << program << ": cannot read the input script '" << path << "': no such file\n";
            break;
        case eng::ReadStatus::Failed:
            std::cerr << program << ": cannot read the input script: " << error << '\n';
            break;
    }
    return std::nullopt;
}

}  // namespace

void registerProgramScenes(eng::Engine& engine, std::string_view program) {
    const std::size_t logged = engine.log().lines().size();
    if (eng::registerSceneManifest(engine, contentPath("")).errors > 0) {
        const auto& lines = engine.log().lines();
        for (std::size_t i = logged; i < lines.size(); ++i) std::cerr << program << ": " << lines[i] << '\n';
    }
    if (!engine.scenes().has("demo")) registerDemoScene(engine);
}

std::string resolveScene(eng::Engine& engine, const std::string& asked, std::string_view program) {
    eng::SceneManager& scenes = engine.scenes();
    if (endsWith(asked, ".json")) {
        if (!std::filesystem::is_regular_file(asked)) {
            std::cerr << program << ": no scene file '" << asked << "'\n";
            return {};
        }
        // A file that cannot be read as content leaves nothing to run (a run of an empty scene
        // would end as if all went well).
        nlohmann::json document;
        if (const std::string problem = eng::readContentFile(asked, document); !problem.empty()) {
            std::cerr << program << ": the scene file '" << asked << "' cannot be loaded: " << problem << '\n';
            return {};
        }
        std::string name = std::filesystem::path(asked).stem().string();
        scenes.add(name, [asked](eng::Engine& e) { eng::loadSceneFile(e, asked); });
        return name;
    }
    int index = -1;
    const char* last = asked.data() + asked.size();
    if (auto [p, ec] = std::from_chars(asked.data(), last, index); ec == std::errc() && p == last) {
        if (index >= 0 && index < scenes.sceneCount()) return scenes.nameAt(index);
    } else if (scenes.has(asked)) {
        return asked;
    }
    std::cerr << program << ": no scene named '" << asked << "'; scenes:";
    for (int i = 0; i < scenes.sceneCount(); ++i) std::cerr << ' ' << i << ' ' << scenes.nameAt(i);
    std::cerr << '\n';
    return {};
}

std::optional<eng::InputScript> loadScript(const std::string& path, std::string_view program) {
    if (path.empty()) return eng::InputScript{};
    const auto text = readScript(path, program);
    if (!text) return std::nullopt;
    eng::InputScript script = eng::InputScript::parse(*text, path);
    if (script.errors.empty()) return script;
    for (const auto& error : script.errors) std::cerr << program << ": " << error << '\n';
    return std::nullopt;
}

}  // namespace app
