#pragma once
// What the player sees, read by object path ("Canvas/Success/Next"): whether a widget is
// shown, its text, an image's colour. Paths are looked up once and kept as handles; a handle
// that went empty (its scene was unloaded or reloaded) is looked up again, and a path that is
// not in the scene is looked up again only every `kRetryFrames` frames, so reading a dozen
// widgets a frame costs next to nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include <glm/vec4.hpp>

#include "engine/core/Object.h"

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace app {

class Screen {
public:
    static constexpr std::int64_t kRetryFrames = 30;

    explicit Screen(eng::Engine& engine) : engine_(engine) {}

    // The object at `path` (active or not), or nullptr.
    eng::GameObject* find(const std::string& path);
    // The object is active in the hierarchy.
    bool shown(const std::string& path);
    // The text of the object's Text component while the object is shown and the text enabled;
    // "" otherwise.
    const std::string& text(const std::string& path);
    // The colour of the object's Image, when it has one.
    std::optional<glm::vec4> colour(const std::string& path);

private:
    struct Entry {
        eng::Ref<eng::GameObject> object;
        std::int64_t lookedUpAt = -1;  // frame of the last lookup
    };

    eng::Engine& engine_;
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace app
