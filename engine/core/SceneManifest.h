#pragma once
// The scenes manifest: the game's scene names in build-index order, each with its content
// file, read from "scenes.json" in the content folder:
//
//   { "scenes": [ { "name": "Start", "file": "scenes/start.json" }, ... ] }
//
// Registering the manifest adds each scene to the engine's scene list in that order, so the
// first entry is build index 0. Loading a scene builds its file (and its includes) under the
// content folder. Faults (a missing or bad file, a duplicate or empty name, an unknown key)
// are reported once each with the manifest's path; the faulty entry is skipped.
#include <string>

namespace eng {

class Engine;

struct ManifestReport {
    int scenes = 0;
    int errors = 0;
};

inline constexpr const char* kSceneManifestFile = "scenes.json";

ManifestReport registerSceneManifest(Engine& engine, const std::string& contentRoot);

}  // namespace eng
