#pragma once
// The metrics of the game's TrueType font, read with stb_truetype: the same file the window
// rasterises (the desktop front end loads it into its drawer), so a text laid out headless
// takes the same width and lines as on screen.
//
// Sizes are pixels of line height: a glyph's advance is its font units times
// px / (ascent - descent), the rasteriser's own scale; no kerning (the window draws none).
// A code point outside `kFontGlyphRanges`, or one the file has no glyph for, measures (and
// is drawn) as "?". A file that cannot be read leaves the built-in metrics: the fixed-width
// 7/13 em advance of the rasteriser's built-in font, and `error()` says why.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace eng {

// Pairs of first and last code point, closed by 0: Latin-1, punctuation, arrows, shapes.
inline constexpr std::array<std::uint16_t, 13> kFontGlyphRanges = {
    0x0020, 0x00FF, 0x2000, 0x206F, 0x2190, 0x21FF, 0x2500, 0x25FF, 0x2600, 0x26FF, 0x2700, 0x27BF, 0};

class Font {
public:
    static constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    static constexpr float kBuiltInAdvance = 7.0f / 13.0f;

    // The built-in metrics.
    Font() = default;
    // Reads the file; on failure the built-in metrics and an error.
    static Font load(const std::string& path);
    // The game's two faces, each read once for the whole program.
    static const Font& regular();
    static const Font& bold();

    bool builtIn() const { return builtIn_; }
    const std::string& error() const { return error_; }
    const std::string& path() const { return path_; }

    float advance(char32_t codePoint, float px) const { return unitAdvance(codePoint) * px; }
    // The width of a UTF-8 string on one line (a newline counts nothing).
    float width(std::string_view utf8, float px) const;

private:
    float unitAdvance(char32_t codePoint) const;

    bool builtIn_ = true;
    std::string error_;
    std::string path_;
    std::array<float, 256> latin_{};              // advance per pixel of size
    std::unordered_map<char32_t, float> others_;  // the other ranges' glyphs
    float fallback_ = kBuiltInAdvance;            // "?"
};

// Decodes one code point from UTF-8 at `at`, moving it on; a broken sequence reads as U+FFFD.
char32_t nextCodePoint(std::string_view text, std::size_t& at);

}  // namespace eng
