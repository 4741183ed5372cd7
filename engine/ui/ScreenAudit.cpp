/*
 * Looks through a screen's draw list for faults a player would notice: unreadable or cut-off
 * texts, widgets that are hard to press or unlabelled, and panels that block others without
 * dimming them. Finder makes three passes over the items, whose index is their draw order, so a
 * later item lies over an earlier one. ScreenAudit::check runs it on the current layout and on one
 * built at text size 2, and passes a fault to the sink once its figures have held still for enough
 * checks in a row, one time per scene, object and kind of fault.
 */
#include "engine/ui/ScreenAudit.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "engine/core/Screen.h"
#include "engine/ui/Contrast.h"
#include "engine/ui/Legibility.h"
#include "engine/ui/Text.h"

namespace eng {

namespace {

// The least alpha at which a full-screen item counts as a dimmer, which puts everything drawn
// before it out of play for the contrast and target checks.
constexpr float kDimmerAlpha = 0.3f;

// Patterns may only use floating-point conversions, as the arguments are passed as doubles. Unused
// ones are ignored by snprintf, and a result longer than 159 characters is cut.
std::string format(const char* pattern, double a, double b = 0.0, double c = 0.0, double d = 0.0) {
    char out[160];
    std::snprintf(out, sizeof out, pattern, a, b, c, d);
    return out;
}

// Each edge has half a pixel of slack: on a 1920 px wide screen, a right edge at 1919.6 still
// covers it.
bool coversScreen(const DrawItem& item, glm::vec2 screen) {
    return item.rect.min.x <= 0.5f && item.rect.min.y <= 0.5f && item.rect.max.x >= screen.x - 0.5f &&
           item.rect.max.y >= screen.y - 0.5f;
}

// A full-screen item that dims what lies behind it.
bool dims(const DrawItem& item, glm::vec2 screen) {
    return (item.kind == DrawKind::Backdrop || item.kind == DrawKind::Panel) && item.color.a >= kDimmerAlpha &&
           item.fill >= 0.999f && coversScreen(item, screen);
}

// An object counts as its own descendant, since the walk starts at its own transform.
bool descends(const GameObject* object, const GameObject* ancestor) {
    for (const Transform* t = &object->transform(); t; t = t->parent()) {
        if (&t->gameObject() == ancestor) return true;
    }
    return false;
}

// A name written as code: a lower-case letter followed by a capital ("ScopeButton").
bool codeName(const std::string& name) {
    // The casts are needed because islower and isupper are undefined for negative char values,
    // which UTF-8 bytes can be.
    for (std::size_t i = 1; i < name.size(); ++i) {
        if (std::islower(static_cast<unsigned char>(name[i - 1])) && std::isupper(static_cast<unsigned char>(name[i])))
            return true;
    }
    return false;
}

class Finder {
public:
    // Keeps references to the lists, so both must outlive the finder. The last dimmer found wins,
    // being the one on top.
    Finder(const DrawList& list, const DrawList* wide) : list_(list), wide_(wide) {
        for (std::size_t i = 0; i < list_.items.size(); ++i) {
            if (dims(list_.items[i], list_.screen)) lastDimmer_ = i;
        }
    }

    // Moves the collected faults out, so a finder is good for one run.
    std::vector<ScreenFault> run() {
        texts();
        targets();
        modals();
        return std::move(faults_);
    }

private:
    void add(const GameObject& object, std::string what, std::string figures) {
        faults_.push_back({objectPath(object), std::move(what), std::move(figures)});
    }

    bool interactive(const DrawItem& item) const {
        return item.catchesHits && item.interactable() && item.groupAlpha > 0.001f;
    }
    // Asks the list's own hit test, so an item that another one covers at its middle is not
    // reachable.
    bool reachable(std::size_t i) const { return list_.hitAt(list_.items[i].rect.center()) == i; }
    // Not behind a modal panel nor a dimmer: a player sees it and may reach it.
    bool live(std::size_t i) const {
        if (lastDimmer_ != DrawList::npos && i < lastDimmer_) return false;
        // A modal owns the items from `begin` up to but not including `end`. Items before `begin`
        // are behind it, and a modal with an empty range blocks nothing.
        return std::none_of(list_.modals.begin(), list_.modals.end(),
                            [&](const ModalPanel& m) { return i < m.begin && m.begin < m.end; });
    }

    void texts() {
        for (const GameObject* o : list_.unplaced) add(*o, "text drawn nowhere", "it has no RectTransform");
        for (std::size_t i = 0; i < list_.items.size(); ++i) {
            const DrawItem& item = list_.items[i];
            if (item.kind != DrawKind::Text || !item.visible()) continue;
            fits(item, 1.0f);
            standIn(item);
            if (lastDimmer_ != DrawList::npos && i < lastDimmer_) continue;  // dimmed behind a panel
            const TextLegibility read = readLegibility(list_, i);
            if (read.covered) continue;
            if (!read.sizeOk()) add(*item.object, "text below 12 px", format("%.1f px high", read.px));
            if (!read.contrastOk()) {
                add(*item.object, "text below the contrast floor",
                    format("%.2f:1, floor %.1f:1", read.contrast, read.floor) + ", text " + hexColour(read.textColour) +
                        " on " + hexColour(read.backColour));
            }
        }
        // The enlarged layout is only used to see whether texts still fit.
        if (!wide_) return;
        for (const DrawItem& item : wide_->items) {
            if (item.kind == DrawKind::Text && item.visible()) fits(item, wide_->textScale);
        }
    }

    void fits(const DrawItem& item, float scale) {
        if (item.text.fits) return;
        add(*item.object, "text does not fit its box",
            format("at text size %.1f: needs %.0f x %.0f px", scale, item.text.size.x, item.text.size.y) +
                format(", box %.0f x %.0f px", item.rect.size().x, item.rect.size().y));
    }

    // Climbs from the text to the nearest object with a button panel or a hit area, then compares
    // the text with its own object's name and that widget's name. "ScopeButton" written on an
    // object of that name is reported, but "Play" on "Play" is not, since it does not look like
    // code.
    void standIn(const DrawItem& item) {
        const GameObject* named = item.object;
        for (const GameObject* o = item.object; o;
             o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr) {
            if (const DrawItem* own = list_.find(*o, DrawKind::Panel); own && own->button) {
                named = o;
                break;
            }
            if (list_.find(*o, DrawKind::HitArea)) {
                named = o;
                break;
            }
        }
        const auto* text = item.object->getComponent<Text>();
        if (!text) return;
        for (const GameObject* o : {item.object, named}) {
            if (text->text == o->name() && codeName(o->name())) {
                add(*item.object, "stand-in label", "it says its object's name \"" + o->name() + "\"");
                return;
            }
        }
    }

    // Whether a legible text or a drawn icon is on the widget; `best` gets the best contrast
    // of its texts (0 when it has none).
    bool labelled(std::size_t i, float& best) const {
        best = 0.0f;
        const DrawItem& item = list_.items[i];
        const GameObject* owner = item.object;
        // A slider's label usually sits beside it, so the search for texts starts from its parent;
        // other widgets must carry the label beneath themselves.
        const GameObject* around =
            item.slider && owner->transform().parent() ? &owner->transform().parent()->gameObject() : owner;
        for (std::size_t j = 0; j < list_.items.size(); ++j) {
            const DrawItem& other = list_.items[j];
            if (j == i || !other.visible() || !descends(other.object, around)) continue;
            if (other.kind == DrawKind::Text) {
                const TextLegibility read = readLegibility(list_, j);
                if (read.legible()) return true;
                best = std::max(best, read.contrast);
            }
            // An icon counts only below the widget itself, drawn after it and on another object,
            // so the widget's own face is no label. It needs a contrast of 3 against what is drawn
            // before it, with mid-grey for the world.
            const bool inside = descends(other.object, owner) && j > i;
            if (inside && other.kind == DrawKind::Panel && other.object != owner &&
                contrastRatio(glm::vec3(other.color), colourAt(list_, other.rect.center(), j, glm::vec3(0.5f))) >= 3.0f)
                return true;
        }
        return false;
    }

    void targets() {
        // Indices of the widgets in play, in draw order, for the overlap test at the end.
        std::vector<std::size_t> reach;
        for (std::size_t i = 0; i < list_.items.size(); ++i) {
            const DrawItem& item = list_.items[i];
            if (!interactive(item)) continue;
            const ScreenRect& r = item.rect;
            // Comes before the `live` test, so widgets behind a modal panel or dimmer are checked
            // for this too.
            if (r.min.x < -0.5f || r.min.y < -0.5f || r.max.x > list_.screen.x + 0.5f ||
                r.max.y > list_.screen.y + 0.5f) {
                add(*item.object, "partly outside the window",
                    format("rectangle %.0f,%.0f to %.0f,%.0f", r.min.x, r.min.y, r.max.x, r.max.y) +
                        format(" on %.0f x %.0f", list_.screen.x, list_.screen.y));
            }
            if (!live(i)) continue;
            reach.push_back(i);
            // A side up to half a pixel short of the minimum still passes.
            if (r.size().x < kMinTargetPx - 0.5f || r.size().y < kMinTargetPx - 0.5f)
                add(*item.object, "target below 44 x 44 px", format("%.0f x %.0f px", r.size().x, r.size().y));
            // Only asked when the middle can be pressed; a widget with another one over its middle
            // gets the fault below instead. `best` stays 0 when no text was found, which picks the
            // wording.
            if (float best = 0.0f; reachable(i) && !labelled(i, best)) {
                add(*item.object, "no readable label",
                    std::string(item.slider ? "slider" : "button") +
                        (best > 0.0f ? format(", its best text %.2f:1", best) : std::string(", no text on it")));
            }
            if (const std::size_t hit = list_.hitAt(r.center()); hit != i && hit != DrawList::npos) {
                add(*item.object, "cannot be pressed at its middle",
                    "'" + objectPath(*list_.items[hit].object) + "' takes the press");
            }
        }
        for (std::size_t a = 0; a < reach.size(); ++a) {
            // Each pair is tested once, and as `reach` is in draw order the second is the one on
            // top.
            for (std::size_t b = a + 1; b < reach.size(); ++b) overlap(list_.items[reach[a]], list_.items[reach[b]]);
        }
    }

    void overlap(const DrawItem& below, const DrawItem& above) {
        const ScreenRect& p = below.rect;
        const ScreenRect& q = above.rect;
        // Width and height of the shared area, negative when the two lie apart: spans 0 to 100 and
        // 90 to 200 share 10. Half a pixel or less is taken as touching.
        const float w = std::min(p.max.x, q.max.x) - std::max(p.min.x, q.min.x);
        const float h = std::min(p.max.y, q.max.y) - std::max(p.min.y, q.min.y);
        if (w <= 0.5f || h <= 0.5f) return;
        auto holds = [](const ScreenRect& outer, const ScreenRect& inner) {
            return inner.min.x >= outer.min.x - 0.5f && inner.min.y >= outer.min.y - 0.5f &&
                   inner.max.x <= outer.max.x + 0.5f && inner.max.y <= outer.max.y + 0.5f;
        };
        // One widget wholly inside the other is taken as nesting and not reported.
        if (holds(p, q) || holds(q, p)) return;
        add(*above.object, "overlaps", "'" + objectPath(*below.object) + "' by " + format("%.0f x %.0f px", w, h));
    }

    void modals() {
        // A declared modal must have a dimmer among its own items; one drawn before its range does
        // not count.
        for (const ModalPanel& m : list_.modals) {
            bool backed = false;
            for (std::size_t k = m.begin; k < m.end && !backed; ++k) backed = dims(list_.items[k], list_.screen);
            if (!backed) add(*m.object, "modal panel without a backdrop", "a modal canvas group with no dimmer");
        }
        // Next come panels that act as modal without being declared so: they take presses, are not
        // widgets themselves and lie outside the modal ranges judged above.
        for (std::size_t p = 0; p < list_.items.size(); ++p) {
            const DrawItem& panel = list_.items[p];
            if (panel.kind != DrawKind::Panel || !panel.catchesHits || !panel.visible() || panel.interactable() ||
                inModal(p))
                continue;
            std::size_t covered = DrawList::npos, count = 0;
            for (std::size_t i = 0; i < p; ++i) {
                const DrawItem& item = list_.items[i];
                // Counts a widget whose middle lies in the panel's clip and no longer takes the
                // press there. A panel that belongs to the widget is skipped, since a button's own
                // face does not block it.
                if (!interactive(item) || !panel.clip.contains(item.rect.center()) ||
                    descends(panel.object, item.object) || list_.hitAt(item.rect.center()) == i)
                    continue;
                bool dimmed = false;
                // Any dimmer drawn after the widget, up to and including the panel itself, serves
                // as the backdrop.
                for (std::size_t k = i + 1; k <= p && !dimmed; ++k) dimmed = dims(list_.items[k], list_.screen);
                if (dimmed) continue;
                if (covered == DrawList::npos) covered = i;
                ++count;
            }
            if (covered == DrawList::npos) continue;
            add(*panel.object, "modal panel without a backdrop",
                "it covers '" + objectPath(*list_.items[covered].object) + "'" +
                    (count > 1 ? " and " + std::to_string(count - 1) + " more" : std::string()));
        }
    }

    bool inModal(std::size_t i) const {
        return std::any_of(list_.modals.begin(), list_.modals.end(),
                           [&](const ModalPanel& m) { return i >= m.begin && i < m.end; });
    }

    const DrawList& list_;
    const DrawList* wide_;
    // npos while the list has no dimmer, so it has to be tested before an index is compared with
    // it.
    std::size_t lastDimmer_ = DrawList::npos;
    std::vector<ScreenFault> faults_;
};

}  // namespace

// Without `wide` the fit of enlarged text is not checked.
std::vector<ScreenFault> findScreenFaults(const DrawList& list, const DrawList* wide) {
    return Finder(list, wide).run();
}

// Only swaps the sink; faults already reported stay reported and are not sent to the new one.
void ScreenAudit::start(Sink sink) { sink_ = std::move(sink); }

void ScreenAudit::check() {
    auto& layout = engine_.service<ScreenLayout>();
    const DrawList& list = layout.current();
    const DrawList wide = layout.build(list.screen, 2.0f);
    const std::string& scene = engine_.scenes().activeName();
    // Built afresh on each check from the faults still present, then swapped in at the end.
    std::unordered_map<std::string, Streak> streaks;
    for (const ScreenFault& f : findScreenFaults(list, &wide)) {
        // The figures are left out of the key, so a reported fault is not sent again when its
        // numbers change. The scene is in it, so the same path in another scene counts separately.
        const std::string key = scene + '\n' + f.path + '\n' + f.what;
        // A text that fits at neither size gives two faults with one key; the first, from the
        // current layout, is kept.
        if (reported_.count(key) || streaks.count(key)) continue;
        // Counted while its figures hold still: a fade changes them every frame.
        const auto it = streaks_.find(key);
        // Figures that read the same on three checks count 1, 2, 3; a change on the next check
        // starts again at 1.
        const int frames = it != streaks_.end() && it->second.figures == f.figures ? it->second.frames + 1 : 1;
        streaks.emplace(key, Streak{f.figures, frames});
        if (frames < kSettleFrames) continue;
        // Marked even when there is no sink, so a sink set later does not hear of it.
        reported_.insert(key);
        if (sink_) sink_("screen audit: " + scene + ": " + f.path + ": " + f.what + " (" + f.figures + ")");
    }
    streaks_ = std::move(streaks);  // a fault that went away starts again from nothing
}

// Hands the sink to the engine's audit service; the checking itself happens in `check`, which is
// not called here.
ScreenAudit& installScreenAudit(Engine& engine, ScreenAudit::Sink sink) {
    auto& audit = engine.service<ScreenAudit>();
    audit.start(std::move(sink));
    return audit;
}

}  // namespace eng
