#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

namespace {

std::string joined(const eng::RichText& rich) {
    std::string all;
    for (const auto& r : rich.runs) all += r.text;
    return all;
}

struct RichCase {
    const char* text;
    std::size_t runs;
    std::string shown;  // the runs' words together
    std::string problem;
};

const RichCase kRich[] = {
    {"plain words", 1, "plain words", ""},
    {"<size=35>34%</size>", 1, "34%", ""},
    {"LOADING <size=35>34%</size>", 2, "LOADING 34%", ""},
    {"<color=#FF0000>red</color> and <color=yellow>yellow</color>", 3, "red and yellow", ""},
    {"<b>bold</b> then not", 2, "bold then not", ""},
    {"<i>tilted</i>", 1, "<i>tilted</i>", "unknown tag <i>"},
    {"<size=huge>x</size>", 1, "<size=huge>x</size>", "unknown tag <size=huge>"},
    {"</b>stray", 1, "</b>stray", "unknown tag </b>"},
    {"3 < 4 and no close", 1, "3 < 4 and no close", ""},
};

TEST(RichTextTest, TheGamesTagsBecomeRunsAndAnythingElseStaysPlain) {
    for (const auto& c : kRich) {
        SCOPED_TRACE(c.text);
        const eng::RichText rich = eng::parseRichText(c.text, 20.0f, {1, 1, 1, 1});
        EXPECT_EQ(rich.runs.size(), c.runs);
        EXPECT_EQ(joined(rich), c.shown);
        EXPECT_EQ(rich.problem, c.problem);
    }
    const eng::RichText styled =
        eng::parseRichText("a<size=35><color=#00FF0080><b>b</b></color></size>c", 20.0f, {1, 1, 1, 1});
    ASSERT_EQ(styled.runs.size(), 3u);
    EXPECT_FLOAT_EQ(styled.runs[1].size, 35.0f);
    EXPECT_TRUE(styled.runs[1].bold);
    EXPECT_NEAR(styled.runs[1].color.a, 128.0f / 255.0f, 1e-4f);
    EXPECT_FLOAT_EQ(styled.runs[2].size, 20.0f);
    EXPECT_FALSE(styled.runs[2].bold);
}

TEST(FontTest, MetricsComeFromTheTrueTypeFileOrTheBuiltInFallback) {
    const eng::Font& font = eng::Font::regular();
    ASSERT_TRUE(font.error().empty()) << font.error();
    EXPECT_FALSE(font.builtIn());
    EXPECT_LT(font.advance(U'i', 20.0f), font.advance(U'W', 20.0f));  // proportional
    EXPECT_FLOAT_EQ(font.width("HUNT", 40.0f), 2.0f * font.width("HUNT", 20.0f));
    EXPECT_FLOAT_EQ(font.width("é", 20.0f), font.advance(U'\u00E9', 20.0f));  // UTF-8 read as one code point
    // A code point outside the drawn ranges measures as "?", as the window draws it.
    EXPECT_FLOAT_EQ(font.advance(U'\u4E2D', 20.0f), font.advance(U'?', 20.0f));

    const eng::Font missing = eng::Font::load("/nonexistent/font.ttf");
    EXPECT_TRUE(missing.builtIn());
    EXPECT_NE(missing.error().find("cannot read the font file '/nonexistent/font.ttf'"), std::string::npos);
    EXPECT_FLOAT_EQ(missing.width("ab", 13.0f), 14.0f);
    const eng::Font notAFont = eng::Font::load("/etc/hostname");
    EXPECT_TRUE(notAFont.builtIn());
    EXPECT_NE(notAFont.error().find("is not a TrueType font"), std::string::npos);
}

eng::TextBlock lay(const std::string& text, glm::vec2 box, eng::TextAlignment a, float scale = 1.0f,
                   float floor = 1.0f) {
    return eng::layoutText(eng::parseRichText(text, 20.0f, {1, 1, 1, 1}).runs, scale, box, a, floor);
}

TEST(TextLayoutTest, WordsWrapInsideTheBoxAndTheBlockSitsByItsAlignment) {
    const float oneWord = eng::Font::regular().width("HUNTING", 20.0f);
    const eng::TextBlock block =
        lay("HUNTING HUNTING HUNTING", {oneWord * 2.5f, 200.0f}, eng::TextAlignment::MiddleCenter);
    ASSERT_EQ(block.lines.size(), 2u);
    EXPECT_TRUE(block.fits);
    EXPECT_EQ(block.lines[0].runs[0].text, "HUNTING HUNTING");
    EXPECT_EQ(block.lines[1].runs[0].text, "HUNTING");  // the space at the break is dropped
    EXPECT_FLOAT_EQ(block.lines[1].width, oneWord);
    EXPECT_FLOAT_EQ(block.lines[1].runs[0].x, (oneWord * 2.5f - oneWord) * 0.5f);
    EXPECT_FLOAT_EQ(block.lines[0].top, (200.0f - 40.0f) * 0.5f);  // two 20 px lines in the middle

    // A text typed letter by letter stops after a space now and then: the space that ends its
    // line takes no room, so the block neither spills out of a box its words fit nor shifts.
    const eng::TextBlock typed = lay("HUNTING ", {oneWord, 40.0f}, eng::TextAlignment::MiddleCenter);
    EXPECT_TRUE(typed.fits);
    EXPECT_FLOAT_EQ(typed.lines[0].width, oneWord);
    EXPECT_FLOAT_EQ(typed.lines[0].runs[0].x, 0.0f);
    EXPECT_FLOAT_EQ(typed.scale, 1.0f);

    const eng::TextBlock right = lay("a\nbb", {100.0f, 100.0f}, eng::TextAlignment::LowerRight);
    ASSERT_EQ(right.lines.size(), 2u);
    EXPECT_FLOAT_EQ(right.lines[1].top + right.lines[1].height, 100.0f);
    EXPECT_FLOAT_EQ(right.lines[1].runs[0].x + right.lines[1].width, 100.0f);
}

TEST(TextLayoutTest, ABlockTooBigShrinksToItsFloorThenSaysItDoesNotFit) {
    const float word = eng::Font::regular().width("SELECT", 20.0f);
    // At text size 2.0 the word is twice too wide; it may shrink back to its size at 1.0.
    const eng::TextBlock shrunk = lay("SELECT", {word * 1.05f, 40.0f}, eng::TextAlignment::UpperLeft, 2.0f, 0.5f);
    EXPECT_TRUE(shrunk.fits);
    EXPECT_LT(shrunk.scale, 0.55f);
    EXPECT_LE(shrunk.size.x, word * 1.05f);
    const eng::TextBlock spills = lay("SELECT", {word * 0.8f, 40.0f}, eng::TextAlignment::UpperLeft, 2.0f, 0.5f);
    EXPECT_FALSE(spills.fits);
    EXPECT_NEAR(spills.scale, 0.5f, 1e-5f);
    EXPECT_NEAR(spills.smallestPx, 20.0f, 1e-4f);
    // Mixed sizes: a line is as high as its largest run.
    const eng::TextBlock mixed = lay("LOADING <size=35>34%</size>", {1000.0f, 100.0f}, eng::TextAlignment::UpperLeft);
    ASSERT_EQ(mixed.lines.size(), 1u);
    EXPECT_FLOAT_EQ(mixed.lines[0].height, 35.0f);
    EXPECT_FLOAT_EQ(mixed.smallestPx, 20.0f);
}

}  // namespace
