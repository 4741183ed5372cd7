/*
 * Judges how readable a laid-out text is by repainting the draw list at a few points. Items before
 * the text form its background, and items after it are laid over both text and background. The
 * result keeps the worst contrast found, along with whether the text is on screen and whether
 * something covers it.
 */
#include "engine/ui/Legibility.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/ui/Contrast.h"

namespace eng {

namespace {

// What an item paints at a point (alpha 0: nothing).
glm::vec4 paintAt(const DrawItem& item, glm::vec2 p) {
    if (!item.visible() || !item.clip.contains(p)) return glm::vec4(0.0f);
    switch (item.kind) {
        case DrawKind::Panel:
        case DrawKind::Backdrop:
            // A bar fills from the left: with min.x 100, width 200 and fill 0.25, nothing is
            // painted right of 150.
            if (p.x > item.rect.min.x + item.rect.size().x * item.fill) return glm::vec4(0.0f);
            return item.color;
        // Half the alpha stands for the whole rectangle, whatever the point's distance from the
        // edges.
        case DrawKind::BloodFlash: return {glm::vec3(item.color), item.color.a * 0.5f};
        case DrawKind::Scope: {
            const glm::vec2 d = p - item.rect.center();
            const float r = std::min(item.rect.size().x, item.rect.size().y) * 0.5f;
            // Squared distances spare a root; inside the circle the view stays clear.
            return d.x * d.x + d.y * d.y > r * r ? glm::vec4(0.0f, 0.0f, 0.0f, item.groupAlpha) : glm::vec4(0.0f);
        }
        default: return glm::vec4(0.0f);  // thin marks, hit areas, sliders and other texts
    }
}

// Paints items [begin, end) over `below` in list order, so later ones end up on top.
glm::vec3 compose(const DrawList& list, glm::vec2 p, std::size_t begin, std::size_t end, glm::vec3 below) {
    for (std::size_t i = begin; i < end; ++i) {
        const glm::vec4 c = paintAt(list.items[i], p);
        if (c.a > 0.0f) below = blendOver(c, below);
    }
    return below;
}

}  // namespace

std::string hexColour(glm::vec3 c) {
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    // Room for '#', six digits and the closing null.
    char out[8];
    std::snprintf(out, sizeof out, "#%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
    return out;
}

glm::vec3 colourAt(const DrawList& list, glm::vec2 point, std::size_t end, glm::vec3 world) {
    return compose(list, point, 0, std::min(end, list.items.size()), world);
}

TextLegibility readLegibility(const DrawList& list, std::size_t index) {
    TextLegibility out;
    const DrawItem& item = list.items[index];
    const TextBlock& block = item.text;
    out.px = block.smallestPx;
    // One run that is not bold makes the whole block count as regular, so it needs the larger size
    // to get the lower floor.
    bool bold = true;
    for (const TextLine& l : block.lines) {
        for (const LaidRun& r : l.runs) bold = bold && r.bold;
    }
    out.floor = contrastFloor(out.px, bold);
    // The lines' box on screen, within the text's own rectangle.
    const float top = item.rect.max.y;
    // Starts inside out, so the first line sets the box; without any runs it stays empty and fails
    // the size test below.
    ScreenRect ink{{item.rect.max.x, top}, {item.rect.min.x, top}};
    for (const TextLine& l : block.lines) {
        if (l.runs.empty()) continue;
        ink.min.x = std::min(ink.min.x, item.rect.min.x + l.runs.front().x);
        ink.max.x = std::max(ink.max.x, item.rect.min.x + l.runs.front().x + l.width);
        // Line offsets run down while the screen's y runs up: with top 300, a line at 20 of height
        // 16 spans 264 to 280.
        ink.min.y = std::min(ink.min.y, top - l.top - l.height);
        ink.max.y = std::max(ink.max.y, top - l.top);
    }
    ink = {glm::max(ink.min, item.clip.min), glm::min(ink.max, item.clip.max)};
    if (ink.max.x <= ink.min.x || ink.max.y <= ink.min.y) return out;  // nothing of it shows
    // Half a pixel of slack absorbs rounding; the text's rectangle must fit the screen too, not
    // just its lines.
    out.inside = ink.min.x >= -0.5f && ink.min.y >= -0.5f && ink.max.x <= list.screen.x + 0.5f &&
                 ink.max.y <= list.screen.y + 0.5f && item.rect.min.x >= -0.5f && item.rect.min.y >= -0.5f &&
                 item.rect.max.x <= list.screen.x + 0.5f && item.rect.max.y <= list.screen.y + 0.5f;
    const glm::vec2 c = ink.center(), q = ink.size() * 0.25f;
    // The centre and four points halfway to the corners: for a 100 by 20 box, 25 across and 5 up
    // or down.
    const glm::vec2 samples[] = {c, c - q, c + q, {c.x - q.x, c.y + q.y}, {c.x + q.x, c.y - q.y}};
    // Covered: something opaque enough drawn over its middle.
    for (std::size_t i = index + 1; i < list.items.size(); ++i) {
        const glm::vec4 over = paintAt(list.items[i], c);
        // Each item is tested alone, so two layers of 0.4 do not count as covering, though both
        // still lower the contrast below.
        if (over.a >= 0.5f) {
            out.covered = true;
            // Points into `list`, so it holds only while that list's items stay in place.
            out.coveredBy = &list.items[i];
            break;
        }
    }
    out.contrast = 21.0f;
    for (const glm::vec2 p : samples) {
        // The scene behind is unknown here, so black and white stand in as the extremes, and the
        // lower ratio counts.
        for (const glm::vec3 world : {glm::vec3(0.0f), glm::vec3(1.0f)}) {
            const glm::vec3 back = compose(list, p, 0, index, world);
            for (const TextLine& l : block.lines) {
                for (const LaidRun& r : l.runs) {
                    glm::vec4 tc = r.color;
                    tc.a = std::clamp(tc.a, 0.0f, 1.0f) * item.groupAlpha;
                    const glm::vec3 fore = compose(list, p, index + 1, list.items.size(), blendOver(tc, back));
                    // The same overlays go over text and background alike, so a dimmer on top
                    // pulls the two colours together and lowers the ratio.
                    const glm::vec3 behind = compose(list, p, index + 1, list.items.size(), back);
                    const float ratio = contrastRatio(fore, behind);
                    if (ratio < out.contrast) {
                        out.contrast = ratio;
                        out.textColour = fore;
                        out.backColour = behind;
                    }
                }
            }
        }
    }
    return out;
}

}  // namespace eng
