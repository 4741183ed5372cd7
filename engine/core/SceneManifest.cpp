/*
 * Turns the manifest into scene registrations, checking each entry before adding it. A manifest
 * that cannot be read or has no "scenes" array ends the work with one error, while a bad entry
 * costs only itself. Scene files are only checked for existence here; their content is read when
 * the scene is loaded.
 */
#include "engine/core/SceneManifest.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/SceneContent.h"

namespace eng {

ManifestReport registerSceneManifest(Engine& engine, const std::string& contentRoot) {
    namespace fs = std::filesystem;
    ManifestReport report;
    const fs::path root = fs::path(contentRoot).lexically_normal();
    const std::string path = (root / kSceneManifestFile).string();
    auto fault = [&](const std::string& where, const std::string& what) {
        ++report.errors;
        engine.log().error("content " + path + ": " + where + what);
    };
    nlohmann::json manifest;
    if (std::string err = readContentFile(path, manifest); !err.empty()) {
        fault("", err);
        return report;
    }
    if (!manifest.is_object() || !manifest.contains("scenes") || !manifest["scenes"].is_array()) {
        fault("", "expected an object with a \"scenes\" array");
        return report;
    }
    // Unknown keys count as errors but stop nothing: an entry with one can still be registered and
    // add to both counts.
    for (auto it = manifest.begin(); it != manifest.end(); ++it) {
        if (it.key() != "scenes" && it.key() != "comment") fault("", "unknown key '" + it.key() + "'");
    }
    int index = 0;
    for (const auto& entry : manifest["scenes"]) {
        // Counts positions in the file, skipped entries included, so it can differ from the build
        // index: if entry 1 is skipped, entry 2 becomes build index 1 in a list that began empty.
        const std::string where = "scene " + std::to_string(index++) + ": ";
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() || !entry.contains("file") ||
            !entry["file"].is_string()) {
            fault(where, R"(expected { "name": text, "file": text }; skipped)");
            continue;
        }
        for (auto it = entry.begin(); it != entry.end(); ++it) {
            if (it.key() != "name" && it.key() != "file" && it.key() != "comment") {
                fault(where, "unknown key '" + it.key() + "'");
            }
        }
        const std::string name = entry["name"].get<std::string>();
        const fs::path file(entry["file"].get<std::string>());
        // The check covers the engine's whole list, because add would replace the builder of a
        // scene already registered under that name.
        if (name.empty() || engine.scenes().has(name)) {
            fault(where, name.empty() ? "an empty name; skipped" : "'" + name + "' is listed twice; skipped");
            continue;
        }
        // Works on the text of the paths: under root "content", "scenes/../../x.json" becomes
        // "x.json", whose relative path "../x.json" starts with ".." and is refused.
        const fs::path full = (root / file).lexically_normal();
        const fs::path rel = full.lexically_relative(root);
        if (file.empty() || file.is_absolute() || rel.empty() || *rel.begin() == "..") {
            fault(where, "the file of '" + name + "' must lie in the content folder; skipped");
            continue;
        }
        // With an error code the query does not throw; a path that cannot be examined is treated
        // as missing.
        std::error_code error;
        if (!fs::is_regular_file(full, error)) {
            fault(where, "no file '" + full.string() + "' for '" + name + "'; skipped");
            continue;
        }
        // The builder runs long after this function returns, so it holds its own copies of both
        // paths.
        engine.scenes().add(
            name, [scene = full.string(), rootText = root.string()](Engine& e) { loadSceneFile(e, scene, rootText); });
        ++report.scenes;
    }
    return report;
}

}  // namespace eng
