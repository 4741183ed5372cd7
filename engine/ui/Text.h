#pragma once
// A line (or block) of interface text. Headless it is plain state; the desktop front end
// draws it inside the object's RectTransform.
//
// The text is shown as given; markup such as "<size=35>" is left for the renderer.
#include <string>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace eng {

// Where the text sits inside its rectangle.
enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class Text final : public Component {
public:
    std::string text;
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};  // linear RGBA, 0..1
    int fontSize = 14;                        // pixels
    TextAlignment alignment = TextAlignment::UpperLeft;
    bool raycastTarget = false;  // catches pointer hits (see EventSystem); labels let them through
};

}  // namespace eng
