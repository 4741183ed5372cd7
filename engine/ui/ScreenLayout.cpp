/*
 * Turns the scene into a flat list of draw items for a given screen size. The walk starts at the
 * root objects and goes parent before child, handing rectangle, scale, group alpha and input flags
 * down by value and appending items as it goes, so an item's position in the list is its depth on
 * screen. Hit testing, modal panels and the look-ups rest on that order, and the look-ups are
 * filled after the walk. ScreenLayout keeps one such list and rebuilds it when the frame, the
 * window size or the text size differs.
 */
#include "engine/ui/ScreenLayout.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace eng {

namespace {

constexpr float kCrosshairPx = 42.0f;  // the aim mark's box, reference pixels

bool finite(glm::vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Whether a component is one of the kinds the layout reads. Most of a scene is world (trees, rocks,
// animals and their zones), and six dynamic casts per object dominated the pass. The kinds read
// are final classes, so the exact dynamic type decides; the answer is kept per type, and each
// type is compared by name once.
static_assert(std::is_final_v<RectTransform> && std::is_final_v<CanvasGroup> && std::is_final_v<Image> &&
                  std::is_final_v<Text> && std::is_final_v<Button> && std::is_final_v<Slider>,
              "the layout tells its kinds by their exact type");

bool mayTakePart(const Component& c) {
    // One map per thread needs no lock. The key is the address of the type record; a second record
    // for the same type would only cost another entry, since the test below compares types, not
    // addresses.
    thread_local std::unordered_map<const std::type_info*, bool> known;
    const std::type_info* type = &typeid(c);
    auto it = known.find(type);
    if (it == known.end()) {
        const std::type_info& t = *type;
        const bool takesPart = t == typeid(RectTransform) || t == typeid(CanvasGroup) || t == typeid(Image) ||
                               t == typeid(Text) || t == typeid(Button) || t == typeid(Slider);
        it = known.emplace(type, takesPart).first;
    }
    return it->second;
}

// Looks at component types alone, so a disabled Image or Text still counts as a part here; whether
// it draws is decided later in Builder::items.
bool hasLayoutParts(const GameObject& object) {
    return std::any_of(object.components().begin(), object.components().end(),
                       [](const std::unique_ptr<Component>& c) { return mayTakePart(*c); });
}

// Depth-first, ending at the first part found. Active state is ignored on purpose of the cache in
// WorldSkips: switching an object on changes neither of its counters, so an inactive part must
// already count.
bool subtreeHasParts(const GameObject& object) {
    if (hasLayoutParts(object)) return true;
    return std::any_of(object.transform().children().begin(), object.transform().children().end(),
                       [](const Transform* child) { return subtreeHasParts(child->gameObject()); });
}

// Which scene roots hold no component the layout reads anywhere below them (the world: terrain,
// trees, rocks, animals), so the pass need not walk them: such a subtree lays out nothing. The
// answers stand until a component is attached anywhere or any node changes its parent; an object
// that went away and left its address to a new one is covered too, as the new one's components
// are attached.
class WorldSkips {
public:
    // Both counters are compared before the look-up, and a change in either drops all the answers.
    // The stored addresses serve as keys and are not followed, so an entry for a deleted root does
    // no harm.
    bool mayDraw(const GameObject& root) {
        if (attached_ != GameObject::attachCount() || hierarchy_ != Transform::hierarchyChangeCount()) {
            roots_.clear();
            attached_ = GameObject::attachCount();
            hierarchy_ = Transform::hierarchyChangeCount();
        }
        auto [it, fresh] = roots_.try_emplace(&root, false);
        if (fresh) it->second = subtreeHasParts(root);
        return it->second;
    }

private:
    // All bits set stands for "nothing read yet", so the first call takes the clearing branch and
    // loads the real counts.
    std::uint64_t attached_ = ~std::uint64_t{0};
    std::uint64_t hierarchy_ = ~std::uint64_t{0};
    std::unordered_map<const GameObject*, bool> roots_;
};

ScreenRect scaled(const ScreenRect& r, float s) { return {r.min * s, r.max * s}; }

// For rectangles that do not meet, max would fall below min; raising it to min gives size zero
// instead of a negative size. Spans 0..10 and 20..30 give 20..20.
ScreenRect intersect(const ScreenRect& a, const ScreenRect& b) {
    ScreenRect r{glm::max(a.min, b.min), glm::min(a.max, b.max)};
    r.max = glm::max(r.max, r.min);
    return r;
}

// What a parent hands to its children. It is passed by value, so a change made for one child
// cannot reach its siblings. With hasRect false, the next RectTransform met starts a new canvas
// root; scale, alpha and the two flags pass on regardless.
struct Inherited {
    bool hasRect = false;
    ScreenRect rect;  // canvas units
    float scale = 1.0f;
    float alpha = 1.0f;
    bool interactable = true;
    bool blocks = true;
};

class Builder {
public:
    Builder(DrawList& list, float textScale) : list_(list), textScale_(textScale) {}

    void visit(const GameObject& object, Inherited in) {
        // Returning here drops the whole subtree, so children of an inactive, removed or template
        // object are not visited even when they are active themselves.
        if (!object.activeSelf() || object.isRemoved() || object.isTemplate()) return;
        if (!hasLayoutParts(object)) {
            // Nothing of its own to draw, and no rectangle: its children lay out as a canvas root's.
            Inherited mine = in;
            mine.hasRect = false;
            for (const Transform* child : object.transform().children()) visit(child->gameObject(), mine);
            return;
        }
        const auto* rectT = object.getComponent<RectTransform>();
        Inherited mine = in;
        if (rectT) {
            if (!in.hasRect) {
                // A canvas root spans the whole window, measured in its own units. A 1920 x 1080
                // window with a 1280 x 720 reference gives scale 1.5 and a canvas of 1280 x 720;
                // items() multiplies by the scale to get back to pixels.
                mine.scale = canvasScale(list_.screen, rectT->referenceResolution);
                mine.rect = {{0.0f, 0.0f}, list_.screen / mine.scale};
                list_.canvasScale = mine.scale;
            }
            // mine.hasRect still holds the parent's answer at this point, so a root is placed
            // within the full canvas set just above and other objects within their parent's
            // rectangle. Setting the flag must come after this line.
            mine.rect = rectOf(object, *rectT, mine.hasRect ? in.rect : mine.rect);
            mine.hasRect = true;
        } else {
            mine.hasRect = false;
        }
        bool modal = false;
        // Nested groups combine: alphas multiply (0.5 inside 0.5 gives 0.25) and the flags are
        // joined with "and", so an inner group cannot turn back on what an outer one turned off. A
        // non-finite alpha counts as 0. Modal is not handed down to the children.
        for (const CanvasGroup* g : object.getComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            mine.alpha *= std::clamp(std::isfinite(g->alpha) ? g->alpha : 0.0f, 0.0f, 1.0f);
            mine.interactable = mine.interactable && g->interactable;
            mine.blocks = mine.blocks && g->blocksRaycasts;
            modal = modal || g->modal;
        }
        // Taken before the object's own items are added, so that a modal range covers the panel
        // itself as well as its children.
        const std::size_t begin = list_.items.size();
        items(object, rectT ? &mine.rect : nullptr, mine);
        for (const Transform* child : object.transform().children()) visit(child->gameObject(), mine);
        // Recorded after the children, when the end of the range is known. A nested modal panel is
        // therefore listed before the one around it, and hitAt compares positions instead of
        // trusting the order. A panel faded to 0.001 or less blocks nothing.
        if (modal && mine.alpha > 0.001f) list_.modals.push_back({&object, begin, list_.items.size()});
    }

private:
    ScreenRect rectOf(const GameObject& object, const RectTransform& r, const ScreenRect& parent) {
        const bool ok = finite(r.anchorMin) && finite(r.anchorMax) && finite(r.anchoredPosition) &&
                        finite(r.sizeDelta) && finite(r.pivot);
        ScreenRect out = ok ? r.rectIn(parent) : ScreenRect{};
        const glm::vec2 size = out.size();
        // Size zero is accepted. The comparisons are written so that a NaN size, which finite but
        // huge inputs can produce, fails them and falls through to the report.
        if (ok && size.x >= 0.0f && size.y >= 0.0f) return out;
        char figures[96];
        std::snprintf(figures, sizeof figures, "%g x %g", static_cast<double>(size.x), static_cast<double>(size.y));
        // The message contains the size, and ScreenLayout::build logs each distinct text once, so
        // the same object with another bad size is logged anew.
        list_.problems.push_back(
            "screen layout: '" + objectPath(object) + "' has a RectTransform " +
            (ok ? std::string("of size ") + figures : std::string("with a number that is not finite")) +
            ": laid out as an empty rectangle");
        const glm::vec2 c = parent.center();
        return {c, c};
    }

    DrawItem base(const GameObject& object, DrawKind kind, const ScreenRect& rect, const Inherited& in) const {
        DrawItem item;
        item.object = &object;
        item.kind = kind;
        item.rect = rect;
        item.clip = intersect(rect, {{0.0f, 0.0f}, list_.screen});
        item.groupAlpha = in.alpha;
        return item;
    }

    // An unknown role still yields a usable kind; `known` lets the caller report it while the
    // image is drawn as a panel.
    static DrawKind kindOf(const std::string& role, bool& known) {
        known = true;
        if (role.empty()) return DrawKind::Panel;
        if (role == "crosshair") return DrawKind::Crosshair;
        if (role == "scope") return DrawKind::Scope;
        if (role == "bloodFlash") return DrawKind::BloodFlash;
        if (role == "backdrop") return DrawKind::Backdrop;
        known = false;
        return DrawKind::Panel;
    }

    // Where a picture without a rectangle goes, by its role; false: nowhere.
    bool rectlessPlace(DrawKind kind, float scale, ScreenRect& out) const {
        const glm::vec2 s = list_.screen;
        switch (kind) {
            case DrawKind::Crosshair: {
                // The mark grows with the inherited canvas scale, which is 1 when no canvas root
                // lies above. At scale 1.5 the box is 63 pixels wide, 31.5 to each side of the
                // screen's centre.
                const glm::vec2 half(kCrosshairPx * 0.5f * scale);
                out = {s * 0.5f - half, s * 0.5f + half};
                return true;
            }
            // A square as high as the screen, centred across it: 1920 x 1080 gives x from 420 to
            // 1500. On a screen taller than wide it reaches past both sides, and base() clips it
            // to the window.
            case DrawKind::Scope: out = {{(s.x - s.y) * 0.5f, 0.0f}, {(s.x + s.y) * 0.5f, s.y}}; return true;
            case DrawKind::BloodFlash:
            case DrawKind::Backdrop: out = {{0.0f, 0.0f}, s}; return true;
            default: return false;
        }
    }

    // Appends one object's items next to each other, in the order image or hit area, slider, text.
    // DrawList::find needs them adjacent, and the closing loop needs `first` to mark where they
    // begin.
    void items(const GameObject& object, const ScreenRect* canvasRect, const Inherited& in) {
        const float s = in.scale;
        const std::optional<ScreenRect> rect =
            canvasRect ? std::optional<ScreenRect>(scaled(*canvasRect, s)) : std::nullopt;
        const auto* button = object.getComponent<Button>();
        if (button && !button->enabled()) button = nullptr;
        const auto* slider = object.getComponent<Slider>();
        if (slider && !slider->enabled()) slider = nullptr;
        const auto* image = object.getComponent<Image>();
        const auto* text = object.getComponent<Text>();
        // Whether the button takes input is not asked here: a button with interactable off still
        // catches the press, which keeps it from going through to whatever lies beneath.
        const bool catches =
            in.blocks && (button || (image && image->enabled() && image->raycastTarget) ||
                          (text && text->enabled() && text->raycastTarget) || (slider && slider->raycastTarget));
        const std::size_t first = list_.items.size();
        if (image && image->enabled()) {
            bool known = true;
            const DrawKind kind = kindOf(image->role, known);
            if (!known) {
                list_.problems.push_back("screen layout: '" + objectPath(object) + "' has an image of unknown role \"" +
                                         image->role + "\": drawn as a plain rectangle");
            }
            ScreenRect r;
            if (rect || rectlessPlace(kind, s, r)) {
                DrawItem item = base(object, kind, rect ? *rect : r, in);
                item.color = image->color;
                item.color.a = std::clamp(item.color.a, 0.0f, 1.0f) * in.alpha;
                item.fill = image->fillAmount();
                list_.items.push_back(std::move(item));
            }
        }
        // A button that got no image item needs something to be hit. The transparent item fails
        // visible(), so topmostAt passes over it, but hitAt does not test visibility and finds it.
        if (rect && button && list_.items.size() == first) {
            DrawItem item = base(object, DrawKind::HitArea, *rect, in);
            item.color = {0.0f, 0.0f, 0.0f, 0.0f};
            list_.items.push_back(std::move(item));
        }
        if (rect && slider) {
            DrawItem item = base(object, DrawKind::Slider, *rect, in);
            item.color = {1.0f, 1.0f, 1.0f, in.alpha};
            item.fill = slider->normalizedValue();
            list_.items.push_back(std::move(item));
        }
        if (text && text->enabled() && !text->text.empty()) {
            if (!rect) {
                list_.unplaced.push_back(&object);
            } else {
                list_.items.push_back(textItem(object, *text, *rect, in));
            }
        }
        // Runs last because it marks whatever was added above. The items of an object with a
        // rectangle share that rectangle, so one catcher is enough: a press on a button's own
        // label resolves to the object's first item. All of them still point to the button and
        // slider.
        for (std::size_t i = first; i < list_.items.size(); ++i) {
            DrawItem& item = list_.items[i];
            item.button = button;
            item.slider = slider;
            item.pressable = in.interactable && ((button && button->interactable) || (slider && slider->interactable));
            item.catchesHits = catches && i == first;
        }
    }

    DrawItem textItem(const GameObject& object, const Text& text, const ScreenRect& rect, const Inherited& in) {
        DrawItem item = base(object, DrawKind::Text, rect, in);
        item.color = text.color;
        item.color.a = std::clamp(item.color.a, 0.0f, 1.0f) * in.alpha;
        const float size = static_cast<float>(std::max(text.fontSize, 1));
        RichText rich = parseRichText(text.text, size, text.color);
        if (!rich.problem.empty()) {
            list_.problems.push_back("screen layout: '" + objectPath(object) + "' text has an " + rich.problem +
                                     ": shown as plain text");
        }
        // Stays infinite when there are no runs; the 12 px term below then becomes 0 and leaves
        // the floor to the text scale.
        float smallest = INFINITY;
        for (const TextRun& r : rich.runs) smallest = std::min(smallest, r.size);
        const float px = in.scale * textScale_;
        // The smallest shrink factor allowed. At text scale 2 and canvas scale 1, a 16 px text is
        // asked for at 32 and may shrink by 0.5, back to 16. An 8 px text is asked for at 16 and
        // stops at 0.75, which is 12 px. A 5 px text would need 1.2, so the cap at 1 keeps it from
        // shrinking at all.
        const float floor = std::min(1.0f, std::max(1.0f / textScale_, kMinPx / std::max(smallest * px, 1e-3f)));
        item.fontPx = size * px;
        item.text = layoutText(rich.runs, px, rect.size(), text.alignment, floor);
        return item;
    }

    static constexpr float kMinPx = 12.0f;
    DrawList& list_;
    float textScale_;
};

}  // namespace

const char* drawKindName(DrawKind kind) {
    switch (kind) {
        case DrawKind::Panel: return "panel";
        case DrawKind::Crosshair: return "crosshair";
        case DrawKind::Scope: return "scope";
        case DrawKind::BloodFlash: return "blood flash";
        case DrawKind::Backdrop: return "backdrop";
        case DrawKind::HitArea: return "hit area";
        case DrawKind::Slider: return "slider";
        case DrawKind::Text: return "text";
    }
    return "?";
}

// The tests are negated so that NaN fails them too; a missing, negative or non-finite reference
// gives scale 1, which means screen pixels. For a 2560 x 1080 screen and a 1280 x 720 reference
// the ratios are 2 and 1.5, and the scale is about 1.73.
float canvasScale(glm::vec2 screen, glm::vec2 reference) {
    if (!(reference.x > 0.0f && reference.y > 0.0f) || !finite(reference) || !(screen.x > 0.0f && screen.y > 0.0f))
        return 1.0f;
    // exp(lerp(ln(w / rw), ln(h / rh), 0.5)): the geometric mean of the two ratios.
    return std::sqrt((screen.x / reference.x) * (screen.y / reference.y));
}

DrawList layoutScreen(Engine& engine, glm::vec2 screen, float textScale) {
    DrawList list;
    list.screen = screen;
    list.textScale = textScale;
    Builder builder(list, textScale);
    // Kept between calls, so the world's subtrees are searched again only after one of the
    // counters in WorldSkips moves.
    thread_local WorldSkips skips;
    for (const GameObject* o : engine.objects()) {
        if (!o->transform().parent() && skips.mayDraw(*o)) builder.visit(*o, {});
    }
    // Must follow the walk, as the look-ups store positions in the finished item vector. Code that
    // changes `items` afterwards has to call index() again.
    list.index();
    return list;
}

void DrawList::index() {
    first_.clear();
    shown_.clear();
    for (std::size_t i = 0; i < items.size(); ++i) {
        // emplace leaves an existing entry alone, so the position kept is that of the object's
        // first item.
        first_.emplace(items[i].object, i);
        if (!items[i].visible()) continue;
        for (const Transform* t = &items[i].object->transform(); t; t = t->parent()) {
            // An ancestor already in the set had its own ancestors added at that time, so the
            // climb can stop there.
            if (!shown_.insert(&t->gameObject()).second) break;
        }
    }
}

std::size_t DrawList::topmostAt(glm::vec2 p) const {
    // Walks from the last drawn item to the first. The test comes before the decrement, so the
    // unsigned index ends at 0 without wrapping.
    for (std::size_t i = items.size(); i-- > 0;) {
        if (items[i].visible() && items[i].clip.contains(p)) return i;
    }
    return npos;
}

std::size_t DrawList::hitAt(glm::vec2 p) const {
    if (!(p.x >= 0.0f && p.y >= 0.0f && p.x <= screen.x && p.y <= screen.y)) return npos;
    // The lowest item a modal panel above lets a press reach.
    std::size_t floor = 0, blocker = npos;
    // Finds the non-empty modal range that starts latest. With ten items and a modal range of 6 to
    // 9 (end excluded), the scan below runs from 9 down to 6: item 9, drawn after the panel, can
    // still catch the press, items 0 to 5 cannot, and if nothing catches it the answer is 6. A
    // range starting at 0 has nothing beneath it to shield and sets no blocker.
    for (const ModalPanel& m : modals) {
        if (m.begin > floor && m.begin < m.end) {
            floor = m.begin;
            blocker = m.begin;
        }
    }
    for (std::size_t i = items.size(); i-- > floor;) {
        if (items[i].catchesHits && items[i].clip.contains(p)) return i;
    }
    return blocker;
}

// The pointer leads into `items` and is good only until that vector changes or the list is
// rebuilt.
const DrawItem* DrawList::interactableAt(glm::vec2 p) const {
    const std::size_t i = hitAt(p);
    return i != npos && items[i].interactable() ? &items[i] : nullptr;
}

const DrawItem* DrawList::find(const GameObject& object, DrawKind kind) const {
    const std::size_t i = indexOf(object);
    // An object's items are adjacent, so the loop can end at the first item of another object. An
    // object without items starts at npos and yields nullptr.
    for (std::size_t k = i; k != npos && k < items.size() && items[k].object == &object; ++k) {
        if (items[k].kind == kind) return &items[k];
    }
    return nullptr;
}

std::size_t DrawList::indexOf(const GameObject& object) const {
    const auto it = first_.find(&object);
    return it == first_.end() ? npos : it->second;
}

bool DrawList::shows(const GameObject& object) const { return shown_.count(&object) > 0; }

// A NaN or infinite value becomes 1. The cached list needs no explicit reset, because current()
// compares its text scale.
void ScreenLayout::setTextScale(float s) { textScale_ = std::isfinite(s) ? std::clamp(s, 1.0f, 2.0f) : 1.0f; }

DrawList ScreenLayout::build(glm::vec2 screen, float textScale) {
    DrawList list = layoutScreen(engine_, screen, textScale);
    for (const Font* face : {&Font::regular(), &Font::bold()}) {
        if (!face->error().empty())
            list.problems.push_back("screen layout: " + face->error() + ": texts are measured with the built-in font");
    }
    for (const std::string& p : list.problems) {
        // The set lives as long as this service, so a second build in the same frame for another
        // text size does not log the same text twice.
        if (reported_.insert(p).second) engine_.log().write(p);
    }
    return list;
}

const DrawList& ScreenLayout::current() {
    const Screen& screen = engine_.service<Screen>();
    const glm::vec2 size(static_cast<float>(screen.width()), static_cast<float>(screen.height()));
    const std::int64_t frame = engine_.time().frameCount();
    // Scene changes within a frame are not noticed here; invalidate() sets builtAt_ to -1 to force
    // a rebuild. Rebuilding overwrites list_, so item pointers taken from an earlier call do not
    // survive it.
    if (builtAt_ != frame || builtFor_ != size || list_.textScale != textScale_) {
        list_ = build(size, textScale_);
        builtAt_ = frame;
        builtFor_ = size;
    }
    return list_;
}

}  // namespace eng
