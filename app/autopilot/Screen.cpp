/*
 * Answers questions about the screen by joining two sources: the scene object found by path, and
 * the frame's draw list, which tells whether that object can be seen, read or pressed. Each query
 * goes through one cached entry per path, which holds the object's handle, the frame of its last
 * lookup and the last verdict on its text.
 */
#include "app/autopilot/Screen.h"

#include "engine/core/Engine.h"
#include "engine/ui/Legibility.h"
#include "engine/ui/OperationBinding.h"
#include "engine/ui/ScreenLayout.h"
#include "engine/ui/Text.h"

namespace app {
namespace {
// text returns a reference, so its empty answer needs a string that outlives the call.
const std::string kNoText;
}

const eng::DrawList& Screen::list() { return engine_.service<eng::ScreenLayout>().current(); }

Screen::Entry* Screen::entry(const std::string& path) {
    // References into an unordered_map survive later insertions, so an entry stays valid while
    // other paths are added.
    Entry& e = entries_[path];
    if (e.object.get()) return &e;
    const std::int64_t frame = engine_.time().frameCount();
    // A handle that went empty is looked up at once: its scene was just replaced.
    if (e.lookedUpAt >= 0 && !e.object.rawAnchor() && frame - e.lookedUpAt < kRetryFrames) return &e;
    e.lookedUpAt = frame;
    e.object = eng::findObjectByPath(engine_, path);
    return &e;
}

eng::GameObject* Screen::find(const std::string& path) { return entry(path)->object.get(); }

bool Screen::shown(const std::string& path) {
    const eng::GameObject* o = find(path);
    return o && o->activeInHierarchy() && list().shows(*o);
}

const std::string& Screen::text(const std::string& path) {
    Entry& e = *entry(path);
    const eng::GameObject* o = e.object.get();
    if (!o || !o->activeInHierarchy()) return kNoText;
    const auto* text = o->getComponent<eng::Text>();
    if (!text || !text->enabled()) return kNoText;
    const std::int64_t frame = engine_.time().frameCount();
    // Legibility is judged once a frame, but the words are taken fresh from the component on each
    // call.
    if (e.readAt != frame) {
        e.readAt = frame;
        const eng::DrawList& l = list();
        const eng::DrawItem* item = l.find(*o, eng::DrawKind::Text);
        e.legible = item && item->visible() &&
                    eng::readLegibility(l, static_cast<std::size_t>(item - l.items.data())).legible();
    }
    if (!e.legible) return kNoText;
    e.last = text->text;
    return text->text;
}

const std::string& Screen::lastText(const std::string& path) {
    // Called for its side effect: a legible reading refreshes last, any other leaves it alone.
    text(path);
    return entry(path)->last;
}

std::optional<glm::vec4> Screen::colour(const std::string& path) {
    const eng::GameObject* o = find(path);
    if (!o) return std::nullopt;
    const eng::DrawList& l = list();
    const std::size_t i = l.indexOf(*o);
    if (i == eng::DrawList::npos || !l.items[i].visible() || l.items[i].kind == eng::DrawKind::Text)
        return std::nullopt;
    return l.items[i].color;
}

bool Screen::tappable(const std::string& path) {
    const eng::GameObject* o = find(path);
    if (!o || !o->activeInHierarchy()) return false;
    const eng::DrawList& l = list();
    const std::size_t i = l.indexOf(*o);
    if (i == eng::DrawList::npos || !l.items[i].interactable()) return false;
    // Both pointers lead into the same list, so equal addresses mean the press lands on this very
    // item.
    return l.interactableAt(l.items[i].rect.center()) == &l.items[i];
}

}  // namespace app
