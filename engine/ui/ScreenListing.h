#pragma once
// The screen layout's list (ScreenLayout.h) as JSON, for a screenshot's reader to check what a
// player can read and press in the picture: one entry per item, in draw order,
//   {"path", "kind", "rect": [left, top, right, bottom] (image pixels, y down), "alpha",
//    "interactable", "tappable"; for texts also "text" (the laid-out lines, "\n" between
//    them), "px" (the smallest run), "contrast", "legible"}.
#include <nlohmann/json.hpp>

#include "engine/ui/ScreenLayout.h"

namespace eng {

nlohmann::json screenListing(const DrawList& list);

}  // namespace eng
