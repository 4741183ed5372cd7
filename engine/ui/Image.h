#pragma once
// A coloured, optionally sprite-textured rectangle: panels, icons and filled bars.
//
// `fillAmount` is the shown part of a filled bar, always within 0..1 (1 = full). The alpha
// is the colour's fourth channel; the canvas groups above multiply it when drawn.
// Whether it shows is the component's enabled flag.
//
// `role` says what the picture is, for the screen layout (ScreenLayout.h) and the window:
//   ""            a plain rectangle in its colour (a panel, a bar, an icon's place);
//   "crosshair"   the aim mark at the centre of view (it needs no rectangle);
//   "scope"       the scope's view: black around the circle inscribed in the rectangle, out
//                 to the screen's edges, with a fine cross (no rectangle: the screen's height
//                 across, in the middle);
//   "bloodFlash"  a flash over the rectangle (no rectangle: the whole screen), strongest at
//                 the edges;
//   "backdrop"    a full-screen dimmer behind a modal panel.
// Any other role draws as a plain rectangle, and the layout says so once.
#include <string>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace eng {

void registerUiKinds();

class Image final : public Component {
public:
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};  // linear RGBA, 0..1
    std::string sprite;                       // content name of the picture; empty = plain colour
    bool raycastTarget = true;                // catches pointer hits (see EventSystem)
    std::string role;                         // see above

    float alpha() const { return color.a; }
    void setAlpha(float a) { color.a = a; }

    float fillAmount() const;
    void setFillAmount(float amount);  // clamped to 0..1; NaN reads as 0

private:
    friend void registerUiKinds();
    float fillAmount_ = 1.0f;
};

}  // namespace eng
