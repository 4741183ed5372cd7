#pragma once
// What the world looks like this frame, read from the scene's objects (no GL here):
//   the camera: the enabled camera on an active object with the highest depth (the main
//     camera on a tie), its field of view and clip planes; the far plane is also cut to the
//     draw distance (quality level);
//   the ground: every active TerrainCollider's height field, placed at its object;
//   water: active objects tagged "Water", a level plane through their position, as wide as
//     their scale on x and z;
//   trees and rocks: the colliders under an object named "Trees" (a trunk and a crown over
//     each capsule) or "Rocks" (each box);
//   bullets: active objects tagged "Bullet" with no shape of their own, a brass slug 2 cm
//     thick and 30 cm long along their forward axis (long enough to follow in slow motion);
//   primitive shapes (engine/render/PrimitiveShape.h): animals, the rifle and whatever
//     content gives a look, each part in its colour;
//   any other solid (non-trigger) box or capsule collider on an object with no primitive
//     shape on it or above it: its shape in a neutral colour, so that what has no look of its
//     own yet still shows where it stands.
// The camera's enabled ColorTint multiplies the picture (engine/camera/ColorTint.h).
// Instances are frustum culled by a bounding sphere.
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

struct WorldView {
    bool hasCamera = false;
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 eye{0.0f};
    float farPlane = 1000.0f;
    glm::vec4 tint{1.0f};  // the camera's enabled colour tint (the thermal view), white for none
};

struct WorldFrame {
    WorldView view;
    std::vector<WorldInstance> boxes;      // unit cube centred on the origin
    std::vector<WorldInstance> cylinders;  // radius 1, y 0..1
    std::vector<WorldInstance> cones;      // base radius 1 at y 0, tip at y 1
    std::vector<WorldInstance> spheres;    // radius 1 centred on the origin
    std::vector<WorldGround> grounds;
    std::vector<WorldWater> waters;
    // The scope's glass (x, y, radius in pixels, y up): what lies outside is masked before
    // the world is drawn. Set by the caller from the interface; empty: the whole screen.
    std::optional<glm::vec3> glass;
};

// `aspect` is width / height of the drawable; `drawDistance` in world units.
WorldFrame collectWorld(const eng::Engine& engine, float aspect, float drawDistance);

}  // namespace app
