#pragma once
// What the world looks like this frame, read from the scene's objects (no GL here):
//   the camera: among the enabled cameras on active objects that have no camera above them,
//     the one with the highest depth (the main camera on a tie), its field of view and clip
//     planes; the far plane is also cut to the draw distance (quality level). A camera on an
//     object below another camera's object rides with it and draws on top of its picture (the
//     rifle's view-model camera, the thermal view's animal camera), so it never becomes the view;
//   the ground: every active TerrainCollider's height field, placed at its object;
//   water: active objects tagged "Water", a level plane through their position, as wide as
//     their scale on x and z;
//   trees and rocks: the colliders under an object named "Trees" (a trunk and a crown over
//     each capsule) or "Rocks" (each box);
//   bullets: active objects tagged "Bullet" with no shape of their own, a copper slug 2 cm
//     thick and 30 cm long with a pointed nose along their forward axis (long enough to follow
//     in slow motion);
//   casings: copies of an active rifle's `Shell` template (same name, no parent) with no shape
//     of their own, a brass case 1.2 cm thick and 5 cm long along their forward axis;
//   clouds: the two transforms of each CloudMovement, a few flattened white puffs 60 m across
//     times the transform's scale, drawn as a sky layer (no fog, seen beyond the draw
//     distance, behind everything else);
//   animals: the colliders of an object with a SkinnedMeshRenderer child are drawn in the
//     skin material's look (MaterialLook.h); a see-through material puts them in the
//     see-through list;
//   organ markers: an active child named "Marker" of an object tagged "Heart", "Lungs" or
//     "Brain" with no shape of its own marks its organ: the organ's box collider (or a 30 cm
//     ball without one) in the organ's colour, unlit;
//   primitive shapes (engine/render/PrimitiveShape.h): animals, the rifle and whatever
//     content gives a look, each part in its colour;
//   any other solid (non-trigger) box or capsule collider on an object with no primitive
//     shape on it or above it: its shape in a neutral colour, so that what has no look of its
//     own yet still shows where it stands.
// The camera's enabled ColorTint multiplies the picture (engine/camera/ColorTint.h), and the
// scene's fog follows RenderSettings::fog (the thermal view turns it off).
// Instances are frustum culled by a bounding sphere.
#include <cstddef>
#include <optional>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace eng {
class Engine;
class HeightField;
}  // namespace eng

namespace app {

struct WorldInstance {
    glm::mat4 model{1.0f};
    glm::vec4 color{1.0f};
};

struct WorldGround {
    const eng::HeightField* field = nullptr;
    glm::vec3 origin{0.0f};
};

struct WorldWater {
    glm::vec3 center{0.0f};
    glm::vec2 size{0.0f};
};

// Instances by primitive.
struct WorldShapes {
    std::vector<WorldInstance> boxes;      // unit cube centred on the origin
    std::vector<WorldInstance> cylinders;  // radius 1, y 0..1
    std::vector<WorldInstance> cones;      // base radius 1 at y 0, tip at y 1
    std::vector<WorldInstance> spheres;    // radius 1 centred on the origin
    std::size_t size() const { return boxes.size() + cylinders.size() + cones.size() + spheres.size(); }
};

struct WorldView {
    bool hasCamera = false;
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 eye{0.0f};
    float farPlane = 1000.0f;
    glm::vec4 tint{1.0f};  // the camera's enabled colour tint (the thermal view), white for none
    bool fog = true;
};

struct WorldFrame {
    WorldView view;
    WorldShapes solid;              // lit, fogged, opaque
    WorldShapes seeThrough;         // after the tint: translucent (colour alpha), unlit, no fog
    WorldShapes markers;            // after the tint: opaque, unlit, no fog
    WorldShapes clouds;             // the sky layer, before everything: unlit, no fog, no far limit
    glm::mat4 skyProjection{1.0f};  // the camera's projection reaching the clouds
    std::vector<WorldGround> grounds;
    std::vector<WorldWater> waters;
    // The scope's glass (x, y, radius in pixels, y up): what lies outside is masked before
    // the world is drawn. Set by the caller from the interface; empty: the whole screen.
    std::optional<glm::vec3> glass;
};

// `aspect` is width / height of the drawable; `drawDistance` in world units.
WorldFrame collectWorld(const eng::Engine& engine, float aspect, float drawDistance);

}  // namespace app
