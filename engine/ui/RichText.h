#pragma once
// The rich-text subset the game's texts use, split into runs of one style:
//   <size=N>...</size>     N pixels (content pixels, scaled like the text's own size)
//   <color=#RRGGBB>, <color=#RRGGBBAA> or <color=NAME>...</color>   (NAME: white, black, red,
//                          green, blue, yellow, orange, grey/gray, cyan, magenta, lime, ...)
//   <b>...</b>             bold
// Tags nest; a closing tag ends the innermost one of its kind. Anything else in angle brackets
// (an unknown tag, a bad value, a closing tag with nothing open) is kept as plain text, and
// `problem` names the first such tag, for the caller to report once.
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

namespace eng {

struct TextRun {
    std::string text;  // UTF-8, may hold newlines
    float size = 14.0f;
    glm::vec4 color{1.0f};
    bool bold = false;
};

struct RichText {
    std::vector<TextRun> runs;
    std::string problem;  // "unknown tag <i>", or ""
};

RichText parseRichText(std::string_view text, float size, glm::vec4 color);

}  // namespace eng
