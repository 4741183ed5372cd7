#pragma once
// What the player sees, read from the screen layout's list of the frame
// (engine/ui/ScreenLayout.h), by object path ("Canvas/Success/Next"):
//   shown     the object is active and something at or beneath it is drawn (visible);
//   text      its text while the list draws it legibly (engine/ui/Legibility.h: inside the
//             window, not covered, at least 12 px, contrast at its floor), else "";
//   colour    the colour its picture is drawn in (the crosshair's red or green);
//   tappable  a press at the middle of its widget reaches it (it is topmost there, no modal
//             panel above); the autopilot taps nothing else.
// Paths are looked up once and kept as handles; a handle that went empty (its scene was
// unloaded or reloaded) is looked up again, and a path that is not in the scene is looked up
// again only every `kRetryFrames` frames. Texts read in one frame are judged once per frame.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include <glm/vec4.hpp>

#include "engine/core/Object.h"

namespace eng {
class DrawList;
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
    bool shown(const std::string& path);
    const std::string& text(const std::string& path);
    // The text as it was last read legibly (a counter dimmed behind a result panel), or "".
    const std::string& lastText(const std::string& path);
    std::optional<glm::vec4> colour(const std::string& path);
    bool tappable(const std::string& path);

private:
    struct Entry {
        eng::Ref<eng::GameObject> object;
        std::int64_t lookedUpAt = -1;  // frame of the last lookup
        std::int64_t readAt = -1;      // frame its text was last judged
        bool legible = false;
        std::string last;  // the text when last read legibly
    };

    const eng::DrawList& list();
    Entry* entry(const std::string& path);

    eng::Engine& engine_;
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace app
