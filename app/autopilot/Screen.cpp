#include "app/autopilot/Screen.h"

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/OperationBinding.h"
#include "engine/ui/Text.h"

namespace app {
namespace {
const std::string kNoText;
}

eng::GameObject* Screen::find(const std::string& path) {
    Entry& entry = entries_[path];
    if (eng::GameObject* o = entry.object.get()) return o;
    const std::int64_t frame = engine_.time().frameCount();
    // A handle that went empty is looked up at once: its scene was just replaced.
    if (entry.lookedUpAt >= 0 && !entry.object.rawAnchor() && frame - entry.lookedUpAt < kRetryFrames) return nullptr;
    entry.lookedUpAt = frame;
    entry.object = eng::findObjectByPath(engine_, path);
    return entry.object.get();
}

bool Screen::shown(const std::string& path) {
    const eng::GameObject* o = find(path);
    return o && o->activeInHierarchy();
}

const std::string& Screen::text(const std::string& path) {
    const eng::GameObject* o = find(path);
    if (!o || !o->activeInHierarchy()) return kNoText;
    const auto* text = o->getComponent<eng::Text>();
    return text && text->enabled() ? text->text : kNoText;
}

std::optional<glm::vec4> Screen::colour(const std::string& path) {
    const eng::GameObject* o = find(path);
    if (!o) return std::nullopt;
    const auto* image = o->getComponent<eng::Image>();
    if (!image) return std::nullopt;
    return image->color;
}

}  // namespace app
