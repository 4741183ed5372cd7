#pragma once
// Draws a WorldFrame with OpenGL 3.3: one flat-shaded, fogged shader lit by the frame's sun
// and ambient term; the ground as one
// mesh per height field (built once per field); boxes, cylinders and cones instanced, one
// draw call each (spheres too); the water plane last among the opaque meshes. The sky is a gradient from the
// horizon's colour (also the fog's, so the far plane fades into it) to the zenith with the sun's
// disc, drawn first (not in the thermal view, whose fog is off); clouds are drawn first, on
// their own far plane, without writing depth. A camera's colour tint is one full-screen
// triangle multiplying what is drawn (the only full-screen pass of the world). After it come
// the see-through shapes (blended, unlit, no depth written) and then the organ markers
// (opaque, unlit), so the thermal view's animals glow in their own colours over the tinted
// world, the markers showing through them. With the scope up, a black ring outside its glass
// is drawn first at the nearest depth, so the world's pixels there fail the depth test before
// they are shaded.
// Needs a current GL context for its whole life.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "app/desktop/WorldScene.h"

namespace app {

class WorldRenderer {
public:
    WorldRenderer();
    ~WorldRenderer();
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;

    void draw(const WorldFrame& frame, int width, int height);
    // Instances submitted by the last draw (after culling), for the benchmark report.
    std::size_t lastInstances() const { return lastInstances_; }

private:
    struct Mesh {
        unsigned vao = 0, vertices = 0, instances = 0;
        int count = 0;
    };
    Mesh makeMesh(const std::vector<float>& vertexData);
    void drawInstanced(Mesh& mesh, const std::vector<WorldInstance>& instances);
    Mesh& groundMesh(const WorldGround& ground);

    void drawShapes(const WorldShapes& shapes);
    void setPass(const glm::mat4& viewProjection, glm::vec3 eye, glm::vec2 fog, bool unlit);
    void drawTint(glm::vec4 tint);
    void drawSky(const WorldFrame& frame);
    void maskOutside(glm::vec3 glass, int width, int height);

    unsigned program_ = 0;
    unsigned tintProgram_ = 0, tintVao_ = 0;
    int tintColor_ = -1;
    unsigned maskProgram_ = 0, maskVao_ = 0, maskVertices_ = 0;
    int viewProjection_ = -1, eye_ = -1, fog_ = -1, sky_ = -1, unlit_ = -1, toSun_ = -1, sunColor_ = -1, ambient_ = -1;
    unsigned skyProgram_ = 0;
    Mesh box_, cylinder_, cone_, sphere_, quad_;
    std::unordered_map<const void*, Mesh> grounds_;
    std::size_t lastInstances_ = 0;
};

}  // namespace app
