/*
 * Reads glyph advances from a TrueType file once, scaled to one pixel of line height, so measuring
 * a text is a sum of table lookups times the size. Code points below 256 sit in an array, the
 * other ranges in a map. If loading fails, the font stays on its fixed built-in advance.
 */
#include "engine/ui/Font.h"

#include <fstream>
#include <iterator>
#include <vector>

#include <stb_truetype.h>

namespace eng {

namespace {
bool inRanges(char32_t c) {
    for (std::size_t i = 0; i + 1 < kFontGlyphRanges.size() && kFontGlyphRanges[i] != 0; i += 2) {
        if (c >= kFontGlyphRanges[i] && c <= kFontGlyphRanges[i + 1]) return true;
    }
    return false;
}
}  // namespace

char32_t nextCodePoint(std::string_view text, std::size_t& at) {
    // `at` must be below the text's size. At least one byte is consumed per call, so loops over a
    // string always end.
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0 || lead >= 0xF8) return 0xFFFD;
    // Keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 following bytes. E2 86 92 goes
    // 0x2, 0x86, 0x2192.
    char32_t c = lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        // The offending byte is not consumed, so the next call reads it as a start of its own.
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) return 0xFFFD;
        c = (c << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    }
    return c;
}

Font Font::load(const std::string& path) {
    Font font;
    font.path_ = path;
    font.latin_.fill(kBuiltInAdvance);
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    stbtt_fontinfo info{};
    if (bytes.empty() || stbtt_GetFontOffsetForIndex(bytes.data(), 0) < 0 ||
        !stbtt_InitFont(&info, bytes.data(), stbtt_GetFontOffsetForIndex(bytes.data(), 0))) {
        font.error_ =
            bytes.empty() ? "cannot read the font file '" + path + "'" : "'" + path + "' is not a TrueType font";
        return font;
    }
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    // `descent` is normally negative: 1900 and -500 make 2400 units, so an advance of 1200 becomes
    // 0.5. The floor of 1 prevents division by zero.
    const float unit = 1.0f / static_cast<float>(std::max(ascent - descent, 1));
    auto glyphAdvance = [&](char32_t c) -> float {
        const int glyph = stbtt_FindGlyphIndex(&info, static_cast<int>(c));
        // Glyph 0 means the font lacks the character; -1 keeps that apart from a real advance of
        // 0.
        if (glyph == 0) return -1.0f;
        int adv = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&info, glyph, &adv, &bearing);
        return static_cast<float>(adv) * unit;
    };
    // Set before the loop, which copies it into Latin slots without a glyph. Gaps in the other
    // ranges are left out of the map and resolved in unitAdvance.
    font.fallback_ = std::max(glyphAdvance(U'?'), 0.0f);
    for (std::size_t i = 0; i + 1 < kFontGlyphRanges.size() && kFontGlyphRanges[i] != 0; i += 2) {
        for (char32_t c = kFontGlyphRanges[i]; c <= kFontGlyphRanges[i + 1]; ++c) {
            const float a = glyphAdvance(c);
            if (c < 256)
                font.latin_[c] = a < 0.0f ? font.fallback_ : a;
            else if (a >= 0.0f)
                font.others_.emplace(c, a);
        }
    }
    // These slots still hold the built-in advance from the fill above; zero makes newlines and
    // other control characters add no width.
    for (char32_t c = 0; c < 0x20; ++c) font.latin_[c] = 0.0f;
    font.builtIn_ = false;
    return font;
}

const Font& Font::regular() {
    static const Font font = load(kRegularPath);
    return font;
}

const Font& Font::bold() {
    static const Font font = load(kBoldPath);
    return font;
}

float Font::unitAdvance(char32_t c) const {
    if (builtIn_) return c < 0x20 ? 0.0f : kBuiltInAdvance;
    if (c < 256) return latin_[c];
    if (!inRanges(c)) return fallback_;
    const auto it = others_.find(c);
    return it == others_.end() ? fallback_ : it->second;
}

float Font::width(std::string_view utf8, float px) const {
    float w = 0.0f;
    for (std::size_t at = 0; at < utf8.size();) w += unitAdvance(nextCodePoint(utf8, at));
    return w * px;
}

}  // namespace eng
