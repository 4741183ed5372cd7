#pragma once
// Draws the screen layout's list (engine/ui/ScreenLayout.h) into a Dear ImGui draw list, item
// by item in its order; it decides nothing of its own about what shows or where:
//   panel, backdrop  its rectangle in its colour (a filled bar: the left `fill` of it);
//   crosshair        a cross in its colour, the size of its box (at the centre of view);
//   scope            black around the circle inscribed in its box, out to the screen's edges,
//                    and a fine cross (only the cross when the world renderer already masked
//                    the surround: `worldMasksScope`);
//   blood flash      its colour over its box, strongest at the edges;
//   slider           a track, the part up to its value, and a handle;
//   text             each laid-out run at its place, size and colour, in the regular or bold
//                    face, clipped to the text's rectangle;
//   hit area         nothing (a button with no picture).
// The fonts are the layout's TrueType files (engine/ui/Font.h), loaded by `loadFonts` into
// ImGui's atlas before the first frame; when they cannot be read, ImGui's built-in font
// stands in, the layout measures with its metrics, and the reason is returned.
// Call `draw` between ImGui::NewFrame and ImGui::Render.
#include <optional>
#include <string>

#include <glm/vec3.hpp>

namespace eng {
class Engine;
}  // namespace eng

struct ImDrawList;
struct ImFont;

namespace app {

class InterfaceDrawer {
public:
    explicit InterfaceDrawer(eng::Engine& engine) : engine_(engine) {}

    // Adds the regular and bold faces to the current ImGui context's atlas; "" when both
    // loaded, otherwise what went wrong (the built-in font is used then).
    static std::string loadFonts();

    // The world renderer already blacked out the scope's surround (scopeGlass): only the
    // cross is drawn then. Blending that area again cost a third of the frame in software.
    bool worldMasksScope = false;

    void draw(ImDrawList& list, int width, int height);
    // The glass of a shown, opaque scope picture: centre x, y and radius in pixels, y up from
    // the bottom (GL's window coordinates); empty when no scope is up. The world renderer
    // masks everything outside it before drawing, so those pixels are never shaded.
    std::optional<glm::vec3> scopeGlass(int width, int height) const;

private:
    eng::Engine& engine_;
};

}  // namespace app
