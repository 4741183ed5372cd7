#pragma once
// Lines of rich text laid out in a box with the font's metrics (Font.h): words wrap at spaces
// and at newlines; a line is as high as its largest run; the block sits in the box by the
// text's alignment. A block that does not fit (a word wider than the box, or more lines than
// its height holds) is shrunk in steps, never below `floorScale` of its size; what still does
// not fit then reports `fits` false (the drawer clips it to the box: it never spills out).
//
// Positions are pixels from the box's top-left corner, x right and y down.
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace eng {

struct LaidRun {
    std::string text;
    float x = 0.0f;   // from the box's left edge
    float px = 0.0f;  // size on screen
    glm::vec4 color{1.0f};
    bool bold = false;
};

struct TextLine {
    std::vector<LaidRun> runs;
    float top = 0.0f;  // from the box's top edge, downward
    float width = 0.0f;
    float height = 0.0f;
};

struct TextBlock {
    std::vector<TextLine> lines;
    glm::vec2 size{0.0f};  // of the lines together
    float scale = 1.0f;    // the shrink applied, 1 = none
    bool fits = true;
    float smallestPx = 0.0f;  // of the runs drawn
};

// `scale` turns the runs' content sizes into pixels; `box` is in pixels.
TextBlock layoutText(const std::vector<TextRun>& runs, float scale, glm::vec2 box, TextAlignment alignment,
                     float floorScale);

}  // namespace eng
