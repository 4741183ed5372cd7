#pragma once
// What content says is drawn. The front end draws these components and nothing else by name:
//
//   Material          a named look: colour, lit or unlit, and the pass it is drawn in (the
//                     world, the sky layer behind it, the see-through pass of the thermal view,
//                     or the overlay drawn over everything after the camera's tint).
//   MeshRenderer      a mesh of the mesh library (MeshLibrary.h) by name, in a material, scaled
//                     by `size` and moved by `center` in the object's local space.
//   SkinnedMeshRenderer  a posed body (an animal): its mesh names a body of the library, its
//                     pose follows the animator on the object above it.
//   TerrainRenderer   the ground: the height field of the TerrainCollider on its object,
//                     coloured by height and slope.
//   WaterRenderer     a level water surface through the object's position, `size` across.
//   ParticleEmitter   a burst of small particles when its object wakes (hit effects).
//   LineRenderer      a straight line between two points in world space.
//   Light             the sun: direction, colour and the ambient term.
//   Sky               the sky gradient and the fog's colour.
//
// Headless these are plain state; nothing here draws.
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {

class Material final : public Component {
public:
    enum class Pass { World, Sky, SeeThrough, Overlay };

    std::string name;  // empty: the object's name
    glm::vec4 color{1.0f};
    bool unlit = false;
    std::string pass = "world";  // "world", "sky", "seeThrough" or "overlay"

    // The material's name as meshes refer to it.
    const std::string& materialName() const;
    // The pass its name gives (World for an unknown one, reported once at OnEnable).
    Pass drawPass() const;
    void OnEnable() override;

private:
    bool reported_ = false;
};

class MeshRenderer : public Component {
public:
    std::string mesh = "box";
    std::string material;    // empty: the mesh's own colours
    glm::vec4 color{1.0f};   // multiplies the material's (or the mesh's) colour
    glm::vec3 size{1.0f};    // scales the mesh; negative components count by magnitude
    glm::vec3 center{0.0f};  // where the mesh's origin sits in the object's space
};

// The drawn body of an animal. Thermal mode swaps `material` between the level's normal and
// see-through materials; the body's own colours show for a material that is not see-through.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    SkinnedMeshRenderer() { mesh.clear(); }
    std::string pose;  // empty: follow the animator and the motion; "dead": falls and lies still
};

class TerrainRenderer final : public Component {
public:
    glm::vec4 grass{0.33f, 0.52f, 0.22f, 1.0f};
    glm::vec4 highGrass{0.45f, 0.50f, 0.30f, 1.0f};  // the grass colour at `highland`
    glm::vec4 dirt{0.45f, 0.36f, 0.24f, 1.0f};
    glm::vec4 rock{0.48f, 0.45f, 0.40f, 1.0f};
    glm::vec4 sand{0.76f, 0.70f, 0.50f, 1.0f};
    float sandHeight = 0.6f;  // below it: the shore
    float highland = 60.0f;   // the height where the grass has turned to `highGrass`
    float dirtSlope = 0.25f;  // 1 - normal.y from which the ground shows dirt
    float rockSlope = 0.45f;  // and from which it shows rock
};

class WaterRenderer : public Component {
public:
    Ref<Camera> renderCamera;  // the camera the water follows (empty: none)
    glm::vec4 color{0.20f, 0.42f, 0.62f, 1.0f};
    glm::vec4 shore{0.55f, 0.70f, 0.72f, 1.0f};  // the colour where the water meets the ground
    glm::vec2 size{0.0f};                        // across x and z; 0: the object's scale

    void SetRenderCamera(Camera* camera) { renderCamera = camera; }
};

class ParticleEmitter final : public Component {
public:
    static constexpr int kMaxCount = 256;

    std::string material;  // empty: `color`
    glm::vec4 color{0.6f, 0.05f, 0.03f, 1.0f};
    int count = 16;         // particles in the burst, 0..kMaxCount
    float speed = 3.0f;     // m/s along the object's forward axis at the burst
    float spread = 0.6f;    // sideways share of the speed
    float lifetime = 0.8f;  // seconds a particle lives
    float size = 0.05f;     // metres across
    float gravity = 9.81f;  // m/s^2 pulling particles down

    // Particles in the burst, cut to 0..kMaxCount (a count past the limit is reported once).
    int burstCount() const;
    void OnEnable() override;

private:
    bool reported_ = false;
};

class LineRenderer final : public Component {
public:
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    float width = 0.02f;
    glm::vec4 color{1.0f, 0.9f, 0.6f, 1.0f};

    void SetPosition(int index, glm::vec3 point) { (index == 0 ? from : to) = point; }
};

class Light final : public Component {
public:
    glm::vec3 direction{-0.4f, -0.9f, -0.3f};  // the way the sunlight travels
    glm::vec4 color{1.0f, 0.97f, 0.90f, 1.0f};
    float ambient = 0.45f;  // the share of light in shadow
};

class Sky final : public Component {
public:
    glm::vec4 zenith{0.36f, 0.55f, 0.82f, 1.0f};
    glm::vec4 horizon{0.72f, 0.82f, 0.90f, 1.0f};  // also the fog's colour
    glm::vec4 sun{1.0f, 0.95f, 0.80f, 1.0f};
};

}  // namespace eng
