/*
 * Turns the screen layout's current list into Dear ImGui shapes, in list order, so later items
 * cover earlier ones. The layout counts y up from the bottom and ImGui counts it down from the
 * top, so each item's box is flipped before one of the helpers draws it. Fonts have to be in the
 * atlas before the first frame, since text is drawn from the faces loaded there. The scope is
 * shared work: the glass circle is handed out for the world renderer to mask, and a flag set
 * before drawing then leaves only the cross to draw here.
 */
#include "app/desktop/InterfaceDrawer.h"

#include "app/desktop/ScopeRing.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <imgui.h>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/ui/Font.h"
#include "engine/ui/ScreenLayout.h"

namespace app {
namespace {

constexpr float kAtlasPx = 32.0f;  // the atlas's size; texts scale from it

// The alpha is clamped after the product, so a group alpha above 1 cannot push it past opaque. A
// colour alpha of 0.8 in a group at 0.5 comes out at 0.4.
ImU32 colour(glm::vec4 c, float alpha = 1.0f) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, std::clamp(c.a * alpha, 0.0f, 1.0f)));
}

// From the layout's screen space (y up) to ImGui's (y down).
struct Flip {
    // The top edge in one space is the bottom edge in the other, so min takes the rectangle's
    // max.y and max its min.y. In a screen 720 high, a box from y 100 to 150 becomes 570 to 620.
    float height;
    ImVec2 min(const eng::ScreenRect& r) const { return {r.min.x, height - r.max.y}; }
    ImVec2 max(const eng::ScreenRect& r) const { return {r.max.x, height - r.min.y}; }
};

// The proportions are those of a box 42 pixels wide: gap 5 plus arm 16 reach 21, half the box. A
// box of 84 doubles them, to gap 10, arm 32 and thickness 6. The thickness never goes below one
// pixel, so a small cross does not fade away.
void crosshair(ImDrawList& list, ImVec2 centre, float box, ImU32 c) {
    const float k = box / 42.0f, gap = 5.0f * k, arm = 16.0f * k, w = std::max(3.0f * k, 1.0f);
    list.AddRectFilled({centre.x - gap - arm, centre.y - w * 0.5f}, {centre.x - gap, centre.y + w * 0.5f}, c);
    list.AddRectFilled({centre.x + gap, centre.y - w * 0.5f}, {centre.x + gap + arm, centre.y + w * 0.5f}, c);
    list.AddRectFilled({centre.x - w * 0.5f, centre.y - gap - arm}, {centre.x + w * 0.5f, centre.y - gap}, c);
    list.AddRectFilled({centre.x - w * 0.5f, centre.y + gap}, {centre.x + w * 0.5f, centre.y + gap + arm}, c);
    list.AddRectFilled({centre.x - 2.0f * k, centre.y - 2.0f * k}, {centre.x + 2.0f * k, centre.y + 2.0f * k}, c);
}

// The blood flash: the colour over the box at a third of its alpha, and bands that darken
// towards the edges, like blood at the rim of sight.
void bloodFlash(ImDrawList& list, ImVec2 min, ImVec2 max, glm::vec4 c) {
    const float alpha = 1.0f;
    // The bands run from this edge colour to the same colour at zero alpha, over 22% of the box on
    // each side. In the corners two bands overlap and the flash is strongest.
    const ImU32 edge = colour(c, alpha * 0.65f), none = colour(c, 0.0f);
    const float bx = (max.x - min.x) * 0.22f, by = (max.y - min.y) * 0.22f;
    list.AddRectFilled(min, max, colour(c, alpha * 0.35f));
    // The four colours go clockwise from the upper left corner. Each band needs its two opaque
    // corners on the outer edge, or it would darken towards the middle.
    list.AddRectFilledMultiColor(min, {max.x, min.y + by}, edge, edge, none, none);
    list.AddRectFilledMultiColor({min.x, max.y - by}, max, none, none, edge, edge);
    list.AddRectFilledMultiColor(min, {min.x + bx, max.y}, edge, none, none, edge);
    list.AddRectFilledMultiColor({max.x - bx, min.y}, max, none, edge, edge, none);
}

// The scope picture: black everywhere but a circle inscribed in the rectangle, as a ring of
// triangles (ScopeRing.h), with a fine cross through the centre.
void scope(ImDrawList& list, ImVec2 min, ImVec2 max, glm::vec2 screen, float alpha, bool masked) {
    const ImVec2 c((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f);
    const float inner = std::min(max.x - min.x, max.y - min.y) * 0.5f;
    const ImU32 black = colour({0, 0, 0, 1}, alpha);
    // The flags belong to the whole draw list, so they are put back after the ring; otherwise
    // every later shape would lose its smooth edges too.
    const ImDrawListFlags flags = list.Flags;
    list.Flags &= ~ImDrawListFlags_AntiAliasedFill;  // no seams between the ring's pieces
    const std::vector<glm::vec2> ring = masked ? std::vector<glm::vec2>{} : scopeRing({c.x, c.y}, inner, screen);
    // Three points in a row make one triangle. A masked surround leaves the ring empty and the
    // loop does nothing.
    for (std::size_t i = 0; i + 2 < ring.size(); i += 3) {
        list.AddTriangleFilled({ring[i].x, ring[i].y}, {ring[i + 1].x, ring[i + 1].y}, {ring[i + 2].x, ring[i + 2].y},
                               black);
    }
    list.Flags = flags;
    // Each arm stops 6 pixels short of the centre, which leaves the aiming point itself uncovered.
    list.AddLine({c.x - inner, c.y}, {c.x - 6.0f, c.y}, black, 2.0f);
    list.AddLine({c.x + 6.0f, c.y}, {c.x + inner, c.y}, black, 2.0f);
    list.AddLine({c.x, c.y - inner}, {c.x, c.y - 6.0f}, black, 2.0f);
    list.AddLine({c.x, c.y + 6.0f}, {c.x, c.y + inner}, black, 2.0f);
}

void slider(ImDrawList& list, ImVec2 min, ImVec2 max, float t, float alpha) {
    const float midY = (min.y + max.y) * 0.5f;
    // The value is a fraction of the track: 0.25 on a track 200 pixels wide puts the handle 50
    // pixels from its left end.
    const float x = min.x + (max.x - min.x) * t;
    list.AddRectFilled({min.x, midY - 4}, {max.x, midY + 4}, colour({0.2f, 0.2f, 0.2f, 0.8f}, alpha), 4.0f);
    list.AddRectFilled({min.x, midY - 4}, {x, midY + 4}, colour({0.9f, 0.7f, 0.2f, 1.0f}, alpha), 4.0f);
    list.AddCircleFilled({x, midY}, 9.0f, colour({1, 1, 1, 1}, alpha));
}

ImFont* face(bool bold) {
    ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    if (atlas->Fonts.empty()) return ImGui::GetFont();
    // The faces are told apart by the order loadFonts adds them, regular first and bold second.
    // With only the built-in font in the atlas, bold text falls back to it.
    return bold && atlas->Fonts.Size > 1 ? atlas->Fonts[1] : atlas->Fonts[0];
}

void text(ImDrawList& list, const eng::DrawItem& item, ImVec2 min, ImVec2 max) {
    const ImVec4 clip(min.x, min.y, max.x, max.y);
    for (const eng::TextLine& line : item.text.lines) {
        for (const eng::LaidRun& run : line.runs) {
            // Runs of different sizes on one line share its bottom edge: a run 30 pixels high on a
            // line of 40 starts 10 pixels lower.
            const ImVec2 at(min.x + run.x, min.y + line.top + (line.height - run.px));
            const char* begin = run.text.c_str();
            list.AddText(face(run.bold), run.px, at, colour(run.color, item.groupAlpha), begin, begin + run.text.size(),
                         0.0f, &clip);
        }
    }
}

}  // namespace

std::string InterfaceDrawer::loadFonts() {
    ImGuiIO& io = ImGui::GetIO();
    std::string problem;
    for (const char* path : {eng::Font::kRegularPath, eng::Font::kBoldPath}) {
        // The layout's own metrics are checked before ImGui loads the same file, so the two sides
        // use the TrueType faces together or not at all.
        const eng::Font& metrics = path == eng::Font::kRegularPath ? eng::Font::regular() : eng::Font::bold();
        if (!metrics.error().empty()) {
            problem = metrics.error();
            break;
        }
        ImFontConfig config;
        config.OversampleH = 2;
        // ImGui keeps the pointer to the glyph ranges until it builds the atlas, so the table must
        // live at least that long.
        if (!io.Fonts->AddFontFromFileTTF(path, kAtlasPx, &config, eng::kFontGlyphRanges.data())) {
            problem = "cannot load the font file '" + std::string(path) + "'";
            break;
        }
    }
    if (!problem.empty()) {
        // A regular face may already be in when the bold one fails. Clearing first leaves the
        // built-in font as the only face, which is what face() then picks for both weights.
        io.Fonts->Clear();
        ImFontConfig config;
        config.SizePixels = 13.0f;
        io.Fonts->AddFontDefault(&config);
    }
    return problem;
}

void InterfaceDrawer::draw(ImDrawList& list, int width, int height) {
    (void)width;
    const eng::DrawList& items = engine_.service<eng::ScreenLayout>().current();
    const Flip flip{static_cast<float>(height)};
    for (const eng::DrawItem& item : items.items) {
        if (!item.visible()) continue;
        const ImVec2 min = flip.min(item.rect), max = flip.max(item.rect);
        switch (item.kind) {
            case eng::DrawKind::Panel:
            case eng::DrawKind::Backdrop:
                // An empty bar adds no shape; a fill of 0.5 covers the left half of the box.
                if (item.fill > 0.0f)
                    list.AddRectFilled(min, {min.x + (max.x - min.x) * item.fill, max.y}, colour(item.color));
                break;
            case eng::DrawKind::Crosshair:
                crosshair(list, {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}, max.x - min.x, colour(item.color));
                break;
            case eng::DrawKind::Scope: scope(list, min, max, items.screen, item.groupAlpha, worldMasksScope); break;
            case eng::DrawKind::BloodFlash: bloodFlash(list, min, max, item.color); break;
            case eng::DrawKind::Slider: slider(list, min, max, item.fill, item.groupAlpha); break;
            case eng::DrawKind::Text: text(list, item, flip.min(item.clip), flip.max(item.clip)); break;
            case eng::DrawKind::HitArea: break;
        }
    }
}

std::optional<glm::vec3> InterfaceDrawer::scopeGlass(int width, int height) const {
    (void)width;
    (void)height;
    for (const eng::DrawItem& item : engine_.service<eng::ScreenLayout>().current().items) {
        // A scope still fading in lets the world show through its surround, so the world must not
        // be masked for it yet.
        if (item.kind != eng::DrawKind::Scope || item.color.a < 0.999f) continue;
        // The radius is half the shorter side, the same circle that scope() leaves open. The
        // layout already counts y from the bottom, so nothing is flipped here.
        return glm::vec3(item.rect.center(), std::min(item.rect.size().x, item.rect.size().y) * 0.5f);
    }
    return std::nullopt;
}

}  // namespace app
