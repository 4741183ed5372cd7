#pragma once
// Whether a player can read a text on the screen layout's list (ScreenLayout.h): it is drawn,
// inside the window, not covered by another drawn item, at least 12 px high, and its contrast
// against what the list draws behind it reaches the floor (Contrast.h).
//
// The colour behind is composed at a few points of the text's lines from every item drawn
// before it there (panels, backdrops, the scope's black, the blood flash), then what is drawn
// over it is laid on both; where that leaves any see-through part, the world behind the
// interface counts as black and as white and the worse of the two is taken. Each run's
// colour counts (a <color> run can be the unreadable one).
#include <cstddef>

#include <glm/vec3.hpp>

#include "engine/ui/ScreenLayout.h"

namespace eng {

struct TextLegibility {
    bool inside = false;   // the lines lie within the window
    bool covered = false;  // an item drawn over it hides its middle
    const DrawItem* coveredBy = nullptr;
    float px = 0.0f;                               // the smallest run's size
    float contrast = 1.0f;                         // the worst found
    float floor = 4.5f;                            // the floor for its size
    glm::vec3 textColour{1.0f}, backColour{1.0f};  // at the worst point

    bool sizeOk() const { return px >= 12.0f - 0.01f; }
    bool contrastOk() const { return contrast >= floor - 0.005f; }
    bool legible() const { return inside && !covered && sizeOk() && contrastOk(); }
};

TextLegibility readLegibility(const DrawList& list, std::size_t textIndex);

// The colour the list shows at a point from the items before `end` over a world of `world`.
glm::vec3 colourAt(const DrawList& list, glm::vec2 point, std::size_t end, glm::vec3 world);

// "#RRGGBB" of a colour.
std::string hexColour(glm::vec3 c);

}  // namespace eng
