#pragma once
// Draws the interface from the widget data (engine/ui) into a Dear ImGui draw list, in the
// event system's draw order (root objects in creation order, each followed by its children),
// so what is drawn on top is what catches the pointer.
//   Image   its rectangle in its colour times the canvas groups' alpha; a filled bar shows
//           the left `fillAmount` of it (pictures are not loaded: a sprite shows as its colour,
//           except a sprite named with "scope": black around the circle inscribed in the
//           rectangle, out to the screen's edges, with a fine cross — the scope's view);
//   Slider  a track, the part up to its value, and a handle;
//   Text    in its colour and size (times the text-size option), placed by its alignment,
//           wrapped to its rectangle;
//   Button  drawn by its image; one with no text on or below it is labelled with its object's
//           name (greyed when it cannot press);
//   the aim mark: an image on an object named "Aim" with no rectangle is the crosshair at the
//           centre of view, in the image's colour (the scope's aim, turned green on an animal);
//   the blood flash: an image on an object whose name has "blood" in it covers its rectangle,
//           or the whole screen without one, in its colour, strongest at the edges;
//   a scope without a rectangle: an image whose sprite or object is named with "scope" and
//           has no rectangle is the scope's view with its glass the screen's height across;
// Any other element without a rectangle (a text, an image) draws nothing: it has no place.
// Inactive objects and disabled components draw nothing. Call between ImGui::NewFrame and
// ImGui::Render.
namespace eng {
class Engine;
class GameObject;
}  // namespace eng

struct ImDrawList;

#include <optional>

#include <glm/vec3.hpp>

namespace app {

class InterfaceDrawer {
public:
    explicit InterfaceDrawer(eng::Engine& engine) : engine_(engine) {}

    float textScale = 1.0f;  // the text-size option
    // The world renderer already blacked out the scope's surround (scopeGlass): only the
    // cross is drawn then. Blending that area again cost a third of the frame in software.
    bool worldMasksScope = false;

    void draw(ImDrawList& list, int width, int height);
    // The glass of a shown, opaque scope picture: centre x, y and radius in pixels, y up from
    // the bottom (GL's window coordinates); empty when no scope is up. The world renderer
    // masks everything outside it before drawing, so those pixels are never shaded.
    std::optional<glm::vec3> scopeGlass(int width, int height) const;

private:
    void drawObject(ImDrawList& list, const eng::GameObject& object);
    std::optional<glm::vec3> findGlass(const eng::GameObject& object, int width, int height) const;

    eng::Engine& engine_;
    float width_ = 0.0f, height_ = 0.0f;
};

}  // namespace app
