#pragma once
// What the world looks like this frame, read from the scene's render components
// (engine/render/RenderComponents.h); no GL here, and no object is drawn for its name or tag:
//   the camera: among the enabled cameras on active objects that have no camera above them,
//     the one with the highest depth (the main camera on a tie), its field of view and clip
//     planes; the far plane is also cut to the draw distance (quality level). A camera on an
//     object below another camera's object rides with it and draws on top of its picture (the
//     rifle's view-model camera, the thermal view's animal camera), so it never becomes the view;
//   the sky and the sun: the first enabled Sky and Light (defaults without them);
//   the ground: each TerrainRenderer's height field (the TerrainCollider on its object);
//   water: each WaterRenderer, a level plane through its object, `size` (or its scale) across;
//   meshes: each MeshRenderer's mesh from the mesh library (MeshLibrary.h) in its material,
//     the material's pass choosing the list (world, sky layer, see-through, overlay);
//   bodies: each SkinnedMeshRenderer's body posed from the animator and the motion of the
//     object above it (BodyModel.h); a see-through material draws it in the see-through list
//     in the material's colour;
//   particles: each ParticleEmitter bursts once when it appears and its particles fly on
//     (game time) after its object is gone; lines: each LineRenderer; trails: each enabled
//     TrailRenderer leaves a ribbon over the last `time` seconds of its object's path;
//   primitive shapes (engine/render/PrimitiveShape.h), each in its colour;
//   clouds: the two transforms of each CloudMovement that have no mesh of their own, a few
//     white puffs 60 m across times the transform's scale in the sky layer (no fog, seen
//     beyond the draw distance, behind everything else);
//   any other solid (non-trigger) box or capsule collider on an object with nothing drawn on
//     it or above it and not part of a body: its shape in a neutral colour, so that what has
//     no look of its own yet still shows where it stands.
// An unknown mesh or material is reported in the log once, naming the object, and drawn as a
// box in the mesh's colour. The camera's enabled ColorTint multiplies the picture
// (engine/camera/ColorTint.h), and the scene's fog follows RenderSettings::fog (the thermal
// view turns it off). Instances are frustum culled by a bounding sphere.
#include <cstddef>
#include <memory>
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

struct GroundLook {
    glm::vec3 grass{0.33f, 0.52f, 0.22f}, highGrass{0.45f, 0.50f, 0.30f}, dirt{0.45f, 0.36f, 0.24f},
        rock{0.48f, 0.45f, 0.40f}, sand{0.76f, 0.70f, 0.50f};
    float sandHeight = 0.6f, highland = 60.0f, dirtSlope = 0.25f, rockSlope = 0.45f;
};

struct WorldGround {
    const eng::HeightField* field = nullptr;
    glm::vec3 origin{0.0f};
    GroundLook look;
};

struct WorldWater {
    glm::vec3 center{0.0f};
    glm::vec2 size{0.0f};
    glm::vec4 color{0.20f, 0.42f, 0.62f, 1.0f};
    glm::vec4 shore{0.55f, 0.70f, 0.72f, 1.0f};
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

struct WorldLight {
    glm::vec3 toSun{0.4f, 0.9f, 0.3f};  // unit, towards the sun
    glm::vec3 color{1.0f, 0.97f, 0.90f};
    float ambient = 0.45f;
    bool sky = false;  // a Sky gives the gradient and the sun; without one the sky is one flat colour
    glm::vec3 zenith{0.62f, 0.75f, 0.88f}, horizon{0.62f, 0.75f, 0.88f}, sun{0.62f, 0.75f, 0.88f};
};

struct WorldFrame {
    WorldView view;
    WorldLight light;
    WorldShapes solid;              // lit, fogged, opaque
    WorldShapes glowing;            // unlit, fogged, opaque (particles, trails, lines)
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

// What the collector keeps from frame to frame: the animals' motion and hit reactions, the
// particles in flight, the trails' paths, and the bodies read from content on first use.
class WorldMemory {
public:
    WorldMemory();
    ~WorldMemory();
    WorldMemory(const WorldMemory&) = delete;
    WorldMemory& operator=(const WorldMemory&) = delete;
    struct State;
    State& state() { return *state_; }

private:
    std::unique_ptr<State> state_;
};

// `aspect` is width / height of the drawable; `drawDistance` in world units. Without a memory
// bodies stand still, no particles fly and no trails are left.
WorldFrame collectWorld(const eng::Engine& engine, float aspect, float drawDistance, WorldMemory* memory = nullptr);

}  // namespace app
