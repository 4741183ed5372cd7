/*
 * Draws a WorldFrame as flat-shaded triangles. The constructor compiles the shaders and builds a
 * few unit shapes; the frame's objects are instances of these, uploaded again for each draw call,
 * while ground meshes are built when first seen and kept. draw() goes from the scope mask through
 * solids and water to the sky, then tints the picture and adds what must escape the tint. The
 * steps hand each other the depth buffer and OpenGL state, so their order is part of the result.
 * The same context must be current from construction to destruction.
 */
#include "app/desktop/WorldRenderer.h"

#include "app/desktop/ScopeRing.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/physics/HeightField.h"

namespace app {
namespace {

// A mat4 attribute takes four locations, so iModel fills 3 to 6 and iColor comes at 7; makeMesh()
// sets up the same numbers. With uAmbient at 0.4 and a white sun, a face turned to the sun gets
// 1.0 and one turned away 0.4. uUnlit at 1 shows the plain colour.
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aColor;
layout(location = 3) in mat4 iModel;
layout(location = 7) in vec4 iColor;
uniform mat4 uViewProjection;
uniform float uUnlit;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform float uAmbient;
flat out vec4 vColor;
out vec3 vWorld;
void main() {
    vec4 world = iModel * vec4(aPos, 1.0);
    vec3 n = normalize(mat3(iModel) * aNormal);
    vec3 light = vec3(uAmbient) + (1.0 - uAmbient) * max(dot(n, uToSun), 0.0) * uSunColor;
    vColor = vec4(aColor * iColor.rgb * mix(light, vec3(1.0), uUnlit), iColor.a);
    vWorld = world.xyz;
    gl_Position = uViewProjection * world;
}
)";

// uFog holds the distances where fog starts and where it is complete. With 210 and 600, a point
// 405 away is mixed half and half with uSky. The alpha is left as it was.
const char* kFragmentShader = R"(#version 330 core
flat in vec4 vColor;
in vec3 vWorld;
uniform vec3 uEye;
uniform vec2 uFog;
uniform vec3 uSky;
out vec4 outColor;
void main() {
    // Per pixel: a distance interpolated over a large ground triangle would fog its near end.
    float f = clamp((distance(vWorld, uEye) - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0);
    outColor = vec4(mix(vColor.rgb, uSky, f), vColor.a);
}
)";

// One triangle covers the screen with no vertex data: ids 0, 1 and 2 give (-1, -1), (3, -1) and
// (-1, 3), and what sticks out is clipped.
const char* kTintVertexShader = R"(#version 330 core
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// A z of -1 is the near plane, depth 0, so nothing drawn later with a less-than test can cover the
// mask.
const char* kMaskVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPos;
void main() { gl_Position = vec4(aPos, -1.0, 1.0); }
)";

// The sky: a gradient from the horizon to the zenith and the sun's disc, behind everything.
// The sky: a gradient from the horizon to the zenith with a glow around the sun, worked out at
// the corners of a coarse screen grid and blended between them (a software rasteriser shades
// every sky pixel, so the pixels only interpolate). The sun's disc is a ball in the sky layer.
constexpr int kSkyColumns = 16, kSkyRows = 12;
// kColumns and kRows must equal kSkyColumns and kSkyRows, which set the number of vertices drawn.
// Six ids make one cell: id 100 is corner 4 of quad 16, the first cell of the second row. A
// direction comes from unprojecting the same screen point at the near and far planes and
// subtracting. The z written here does not matter, as draw() squeezes the depth range to 1.
const char* kSkyVertexShader = R"(#version 330 core
uniform mat4 uInverse;
uniform vec3 uHorizon;
uniform vec3 uZenith;
uniform vec3 uSun;
uniform vec3 uToSun;
out vec3 vColor;
const int kColumns = 16;
const int kRows = 12;
void main() {
    int quad = gl_VertexID / 6, corner = gl_VertexID % 6;
    ivec2 offsets[6] = ivec2[6](ivec2(0, 0), ivec2(1, 0), ivec2(1, 1), ivec2(0, 0), ivec2(1, 1), ivec2(0, 1));
    ivec2 cell = ivec2(quad % kColumns, quad / kColumns) + offsets[corner];
    vec2 ndc = vec2(cell) / vec2(kColumns, kRows) * 2.0 - 1.0;
    vec4 a = uInverse * vec4(ndc, -1.0, 1.0);
    vec4 b = uInverse * vec4(ndc, 1.0, 1.0);
    vec3 dir = normalize(b.xyz / b.w - a.xyz / a.w);
    vec3 c = mix(uHorizon, uZenith, pow(clamp(dir.y, 0.0, 1.0), 0.55));
    c = mix(c, uSun, 0.35 * pow(max(dot(dir, uToSun), 0.0), 24.0));
    vColor = c;
    gl_Position = vec4(ndc, 0.0, 1.0);
}
)";

const char* kSkyFragmentShader = R"(#version 330 core
in vec3 vColor;
out vec4 outColor;
void main() { outColor = vec4(vColor, 1.0); }
)";

const char* kTintFragmentShader = R"(#version 330 core
uniform vec4 uTint;
out vec4 outColor;
void main() { outColor = uTint; }
)";

// A shader that fails to compile throws with the driver's log, so the constructor does not go on
// with a broken program.
unsigned compile(GLenum type, const char* source) {
    const unsigned shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        throw std::runtime_error(std::string("world shader: ") + log);
    }
    return shader;
}

// Appends one triangle with its face normal and a colour.
void triangle(std::vector<float>& out, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 color = glm::vec3(1.0f)) {
    glm::vec3 n = glm::cross(b - a, c - a);
    const float len = glm::length(n);
    // A triangle without area has no normal; up stands in for it, where dividing by the zero
    // length would give NaN.
    n = len > 0.0f ? n / len : glm::vec3(0, 1, 0);
    for (const glm::vec3& p : {a, b, c})
        out.insert(out.end(), {p.x, p.y, p.z, n.x, n.y, n.z, color.r, color.g, color.b});
}

// A triangle of a closed shape, turned so that its normal points away from `inside`.
void outward(std::vector<float>& out, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 inside) {
    // Compares the normal with the direction from `inside` to the triangle's centre, and swaps two
    // corners if they disagree. The shape lists can thus name corners in either order, provided
    // `inside` really lies within the shape.
    if (glm::dot(glm::cross(b - a, c - a), (a + b + c) / 3.0f - inside) < 0.0f) std::swap(b, c);
    triangle(out, a, b, c);
}

// Edge length 1 about the origin, so an instance's scale is its full size. Two triangles on six
// faces make 36 vertices.
std::vector<float> cubeData() {
    std::vector<float> v;
    const glm::vec3 c[8] = {{-.5f, -.5f, -.5f}, {.5f, -.5f, -.5f}, {.5f, .5f, -.5f}, {-.5f, .5f, -.5f},
                            {-.5f, -.5f, .5f},  {.5f, -.5f, .5f},  {.5f, .5f, .5f},  {-.5f, .5f, .5f}};
    const int faces[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 4, 7, 3}, {1, 2, 6, 5}, {3, 7, 6, 2}, {0, 1, 5, 4}};
    for (const auto& f : faces) {
        outward(v, c[f[0]], c[f[1]], c[f[2]], glm::vec3(0.0f));
        outward(v, c[f[0]], c[f[2]], c[f[3]], glm::vec3(0.0f));
    }
    return v;
}

// A cylinder (tip radius 1) or a cone (tip radius 0) of radius 1 at y = 0, height 1.
std::vector<float> roundData(int sides, float tipRadius) {
    std::vector<float> v;
    for (int i = 0; i < sides; ++i) {
        const float a0 = 6.2831853f * static_cast<float>(i) / static_cast<float>(sides);
        const float a1 = 6.2831853f * static_cast<float>(i + 1) / static_cast<float>(sides);
        const glm::vec3 b0(std::cos(a0), 0, std::sin(a0)), b1(std::cos(a1), 0, std::sin(a1));
        const glm::vec3 t0 = b0 * tipRadius + glm::vec3(0, 1, 0), t1 = b1 * tipRadius + glm::vec3(0, 1, 0);
        // A point on the axis that lies inside both the cylinder and the cone.
        const glm::vec3 inside(0.0f, 0.4f, 0.0f);
        outward(v, b0, t0, b1, inside);
        // On a cone t0 and t1 are the same point, so this triangle and the top cap would have no
        // area. A side therefore costs four triangles on a cylinder and two on a cone.
        if (tipRadius > 0.0f) outward(v, b1, t0, t1, inside);
        outward(v, glm::vec3(0), b0, b1, inside);
        if (tipRadius > 0.0f) outward(v, glm::vec3(0, 1, 0), t0, t1, inside);
    }
    return v;
}

// A sphere of radius 1: `rings` bands of `sides` quads each, flat-shaded.
std::vector<float> sphereData(int rings, int sides) {
    std::vector<float> v;
    auto at = [&](int ring, int side) {
        const float polar = 3.14159265f * static_cast<float>(ring) / static_cast<float>(rings);
        const float around = 6.2831853f * static_cast<float>(side) / static_cast<float>(sides);
        return glm::vec3(std::sin(polar) * std::cos(around), std::cos(polar), std::sin(polar) * std::sin(around));
    };
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < sides; ++s) {
            // At the poles two corners of the quad meet: a and d in the first band, b and c in the
            // last. The tests below leave out the triangle that would collapse. With 5 rings and 8
            // sides that leaves 64 triangles.
            const glm::vec3 a = at(r, s), b = at(r + 1, s), c = at(r + 1, s + 1), d = at(r, s + 1);
            if (r > 0) outward(v, a, c, d, glm::vec3(0.0f));
            if (r + 1 < rings) outward(v, a, b, c, glm::vec3(0.0f));
        }
    }
    return v;
}

// A small hash of a grid cell, 0..1, so neighbouring triangles differ a little.
float speckle(int i, int j) {
    // Unsigned arithmetic wraps around by definition, so large or negative cell numbers are fine
    // and a cell has the same value on every run.
    unsigned h = static_cast<unsigned>(i) * 73856093u ^ static_cast<unsigned>(j) * 19349663u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>(h & 0xffffu) / 65535.0f;
}

// Layers are mixed in order, so later ones cover earlier ones: grass by height, sand near the
// shore, dirt, then rock. `steepness` is 1 minus the normal's y: 0 on the flat, about 0.29 on a 45
// degree slope. Ground below sandHeight is sand however steep it is.
glm::vec3 groundColor(const GroundLook& look, float height, float steepness, float jitter) {
    if (height < look.sandHeight) return look.sand * (0.95f + 0.1f * jitter);
    glm::vec3 c = glm::mix(look.grass, look.highGrass, std::min(height / look.highland, 1.0f));
    // Fades from sand over 0.8 units of height, which avoids a hard edge: 0.2 above sandHeight the
    // colour is a quarter grass.
    if (height < look.sandHeight + 0.8f) c = glm::mix(look.sand, c, (height - look.sandHeight) / 0.8f);
    if (steepness > look.dirtSlope) c = glm::mix(c, look.dirt, std::min(1.0f, (steepness - look.dirtSlope) / 0.08f));
    if (steepness > look.rockSlope) c = glm::mix(c, look.rock, std::min(1.0f, (steepness - look.rockSlope) / 0.08f));
    return c * (0.92f + 0.16f * jitter);
}

// Builds two triangles per grid cell in the field's own coordinates; the ground's origin is added
// later by the instance matrix. The loops stop one sample short because a cell needs its right and
// far neighbours, so a field with a single row or column gives no triangles.
std::vector<float> groundData(const eng::HeightField& field, const GroundLook& look) {
    std::vector<float> v;
    const float s = field.spacing();
    auto at = [&](int i, int j) {
        return glm::vec3(static_cast<float>(i) * s, field.sample(i, j), static_cast<float>(j) * s);
    };
    for (int j = 0; j + 1 < field.samplesZ(); ++j) {
        for (int i = 0; i + 1 < field.samplesX(); ++i) {
            const glm::vec3 p00 = at(i, j), p10 = at(i + 1, j), p01 = at(i, j + 1), p11 = at(i + 1, j + 1);
            using Tri = std::array<glm::vec3, 3>;
            for (const Tri& tri : {Tri{p00, p01, p11}, Tri{p00, p11, p10}}) {
                glm::vec3 n = glm::normalize(glm::cross(tri[1] - tri[0], tri[2] - tri[0]));
                if (n.y < 0.0f) n = -n;
                const float h = (tri[0].y + tri[1].y + tri[2].y) / 3.0f;
                // Height and slope are taken per triangle but the speckle per cell, so the two
                // halves of a cell share their jitter.
                const glm::vec3 color = groundColor(look, h, 1.0f - n.y, speckle(i, j));
                // triangle() takes the normal from the order of the corners, so the order is
                // swapped where it would face down and lose the sunlight.
                if (glm::cross(tri[1] - tri[0], tri[2] - tri[0]).y < 0.0f)
                    triangle(v, tri[0], tri[2], tri[1], color);
                else
                    triangle(v, tri[0], tri[1], tri[2], color);
            }
        }
    }
    return v;
}

}  // namespace

// The shaders are deleted while still attached, which only marks them: OpenGL frees them together
// with the program.
static unsigned link(const char* vertex, const char* fragment) {
    const unsigned vs = compile(GL_VERTEX_SHADER, vertex), fs = compile(GL_FRAGMENT_SHADER, fragment);
    const unsigned program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    return program;
}

WorldRenderer::WorldRenderer() {
    program_ = link(kVertexShader, kFragmentShader);
    tintProgram_ = link(kTintVertexShader, kTintFragmentShader);
    tintColor_ = glGetUniformLocation(tintProgram_, "uTint");
    // This array object stays empty. The core profile refuses to draw without one bound, even when
    // the shader reads nothing but gl_VertexID; the sky uses it too.
    glGenVertexArrays(1, &tintVao_);
    maskProgram_ = link(kMaskVertexShader, kTintFragmentShader);
    glGenVertexArrays(1, &maskVao_);
    glBindVertexArray(maskVao_);
    glGenBuffers(1, &maskVertices_);
    glBindBuffer(GL_ARRAY_BUFFER, maskVertices_);
    glEnableVertexAttribArray(0);
    // Records maskVertices_ in the array object, so maskOutside() only has to refill the buffer.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glBindVertexArray(0);
    viewProjection_ = glGetUniformLocation(program_, "uViewProjection");
    eye_ = glGetUniformLocation(program_, "uEye");
    fog_ = glGetUniformLocation(program_, "uFog");
    sky_ = glGetUniformLocation(program_, "uSky");
    unlit_ = glGetUniformLocation(program_, "uUnlit");
    toSun_ = glGetUniformLocation(program_, "uToSun");
    sunColor_ = glGetUniformLocation(program_, "uSunColor");
    ambient_ = glGetUniformLocation(program_, "uAmbient");
    skyProgram_ = link(kSkyVertexShader, kSkyFragmentShader);
    box_ = makeMesh(cubeData());
    cylinder_ = makeMesh(roundData(10, 1.0f));
    cone_ = makeMesh(roundData(9, 0.0f));
    sphere_ = makeMesh(sphereData(5, 8));
    // A flat unit square for water. The inside point lies below it, which turns both normals up.
    std::vector<float> quad;
    outward(quad, {-.5f, 0, -.5f}, {-.5f, 0, .5f}, {.5f, 0, .5f}, {0, -1, 0});
    outward(quad, {-.5f, 0, -.5f}, {.5f, 0, .5f}, {.5f, 0, -.5f}, {0, -1, 0});
    quad_ = makeMesh(quad);
}

// Needs the context still current, since the names are released through it.
WorldRenderer::~WorldRenderer() {
    auto drop = [](Mesh& m) {
        glDeleteBuffers(1, &m.vertices);
        glDeleteBuffers(1, &m.instances);
        glDeleteVertexArrays(1, &m.vao);
    };
    for (Mesh* m : {&box_, &cylinder_, &cone_, &sphere_, &quad_}) drop(*m);
    for (auto& [key, m] : grounds_) drop(m);
    glDeleteProgram(program_);
    glDeleteProgram(tintProgram_);
    glDeleteProgram(skyProgram_);
    glDeleteVertexArrays(1, &tintVao_);
    glDeleteProgram(maskProgram_);
    glDeleteBuffers(1, &maskVertices_);
    glDeleteVertexArrays(1, &maskVao_);
}

// `glass` is the circle in pixels: x and y its centre, counted from the bottom left, and z its
// radius. Drawing the surround before the world means that covered pixels fail the depth test
// later and are not shaded.
void WorldRenderer::maskOutside(glm::vec3 glass, int width, int height) {
    const glm::vec2 screen(static_cast<float>(width), static_cast<float>(height));
    std::vector<glm::vec2> v = scopeRing({glass.x, glass.y}, glass.z, screen);
    // Pixels to clip space: on a screen 1280 wide, x = 640 becomes 0 and x = 1280 becomes 1.
    for (glm::vec2& p : v) p = p / screen * 2.0f - 1.0f;
    glEnable(GL_DEPTH_TEST);
    // The depth test stays enabled, because OpenGL writes no depth without it; GL_ALWAYS lets
    // every mask pixel through. GL_LESS is put back at the end.
    glDepthFunc(GL_ALWAYS);
    glUseProgram(maskProgram_);
    glUniform4f(glGetUniformLocation(maskProgram_, "uTint"), 0.0f, 0.0f, 0.0f, 1.0f);
    glBindVertexArray(maskVao_);
    glBindBuffer(GL_ARRAY_BUFFER, maskVertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(glm::vec2)), v.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(v.size()));
    glDepthFunc(GL_LESS);
}

void WorldRenderer::drawTint(glm::vec4 tint) {
    // Multiplying by white changes nothing, so the full-screen pass is skipped.
    if (tint == glm::vec4(1.0f)) return;
    // Depth is left disabled afterwards; draw() enables it again before its last shapes.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_DST_COLOR, GL_ZERO);  // picture x tint
    glUseProgram(tintProgram_);
    glUniform4fv(tintColor_, 1, glm::value_ptr(tint));
    glBindVertexArray(tintVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDisable(GL_BLEND);
}

// Expects 9 floats per vertex: position, normal, colour. A box of 324 floats thus counts 36
// vertices. Both buffers are recorded in the array object, but the instance buffer gets its
// contents only in drawInstanced().
WorldRenderer::Mesh WorldRenderer::makeMesh(const std::vector<float>& data) {
    Mesh m;
    m.count = static_cast<int>(data.size() / 9);
    glGenVertexArrays(1, &m.vao);
    glBindVertexArray(m.vao);
    glGenBuffers(1, &m.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, m.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    for (unsigned a = 0; a < 3; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(
            a, 3, GL_FLOAT, GL_FALSE, 9 * sizeof(float),
            reinterpret_cast<const void*>(static_cast<std::uintptr_t>(std::size_t{a} * 3 * sizeof(float))));
    }
    glGenBuffers(1, &m.instances);
    glBindBuffer(GL_ARRAY_BUFFER, m.instances);
    // Five groups of four floats: the matrix's four columns at locations 3 to 6, then the colour
    // at 7. WorldInstance must keep exactly that layout, with the colour starting at byte 64.
    for (unsigned a = 0; a < 5; ++a) {
        glEnableVertexAttribArray(3 + a);
        glVertexAttribPointer(
            3 + a, 4, GL_FLOAT, GL_FALSE, sizeof(WorldInstance),
            reinterpret_cast<const void*>(static_cast<std::uintptr_t>(std::size_t{a} * 4 * sizeof(float))));
        // Advances once per instance instead of once per vertex, so all corners of a shape share
        // one matrix and colour.
        glVertexAttribDivisor(3 + a, 1);
    }
    glBindVertexArray(0);
    return m;
}

// Draws with whatever program and pass are current, so setPass() has to come first. The instance
// buffer is replaced on each call, which lets one mesh be drawn several times in a frame with
// different lists.
void WorldRenderer::drawInstanced(Mesh& mesh, const std::vector<WorldInstance>& instances) {
    if (instances.empty()) return;
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.instances);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(WorldInstance)), instances.data(),
                 GL_STREAM_DRAW);
    glDrawArraysInstanced(GL_TRIANGLES, 0, mesh.count, static_cast<GLsizei>(instances.size()));
    lastInstances_ += instances.size();
}

// Keyed by the field, so heights and look are read when the mesh is built and later frames only
// look it up. The origin is not part of the mesh and may change freely.
WorldRenderer::Mesh& WorldRenderer::groundMesh(const WorldGround& ground) {
    auto it = grounds_.find(ground.field);
    if (it == grounds_.end())
        it = grounds_.emplace(ground.field, makeMesh(groundData(*ground.field, ground.look))).first;
    return it->second;
}

void WorldRenderer::drawShapes(const WorldShapes& shapes) {
    drawInstanced(box_, shapes.boxes);
    drawInstanced(cylinder_, shapes.cylinders);
    drawInstanced(cone_, shapes.cones);
    drawInstanced(sphere_, shapes.spheres);
}

// Uniforms go to the program in use, so program_ must be bound before this call. The values stay
// until the next call, which is why draw() sets the pass again after an unlit group.
void WorldRenderer::setPass(const glm::mat4& viewProjection, glm::vec3 eye, glm::vec2 fog, bool unlit) {
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(eye_, 1, glm::value_ptr(eye));
    glUniform2f(fog_, fog.x, fog.y);
    glUniform1f(unlit_, unlit ? 1.0f : 0.0f);
}

// Relies on draw() for the depth state that keeps the sky behind the world. It leaves skyProgram_
// bound, so the caller must bind program_ again before drawing shapes.
void WorldRenderer::drawSky(const WorldFrame& frame) {
    const WorldLight& l = frame.light;
    glUseProgram(skyProgram_);
    const glm::mat4 inverse = glm::inverse(frame.view.projection * frame.view.view);
    glUniformMatrix4fv(glGetUniformLocation(skyProgram_, "uInverse"), 1, GL_FALSE, glm::value_ptr(inverse));
    glUniform3fv(glGetUniformLocation(skyProgram_, "uHorizon"), 1, glm::value_ptr(l.horizon));
    glUniform3fv(glGetUniformLocation(skyProgram_, "uZenith"), 1, glm::value_ptr(l.zenith));
    glUniform3fv(glGetUniformLocation(skyProgram_, "uSun"), 1, glm::value_ptr(l.sun));
    glUniform3fv(glGetUniformLocation(skyProgram_, "uToSun"), 1, glm::value_ptr(l.toSun));
    glBindVertexArray(tintVao_);
    // 6 x 16 x 12 = 1152 vertices, made from their ids alone.
    glDrawArrays(GL_TRIANGLES, 0, 6 * kSkyColumns * kSkyRows);
}

void WorldRenderer::draw(const WorldFrame& frame, int width, int height) {
    lastInstances_ = 0;
    glViewport(0, 0, width, height);
    const glm::vec3 horizon = frame.light.horizon;
    // The clear colour is also the fog colour, so ground and shapes fade into the background at
    // the far plane with no visible edge.
    glClearColor(horizon.r, horizon.g, horizon.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Without a camera the frame is just the horizon colour, and neither tint nor markers are
    // drawn.
    if (!frame.view.hasCamera) return;
    if (frame.glass) maskOutside(*frame.glass, width, height);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_CULL_FACE);  // the engine's left-handed view flips the winding; shapes are closed anyway
    glDisable(GL_BLEND);
    glUseProgram(program_);
    glUniform3fv(sky_, 1, glm::value_ptr(horizon));
    glUniform3fv(toSun_, 1, glm::value_ptr(frame.light.toSun));
    glUniform3fv(sunColor_, 1, glm::value_ptr(frame.light.color));
    glUniform1f(ambient_, frame.light.ambient);
    // Distances so large that the fog factor is clamped to 0 for anything in the scene, which
    // saves a second shader.
    const glm::vec2 noFog(1e30f, 2e30f);
    const glm::mat4 viewProjection = frame.view.projection * frame.view.view;
    // Fog starts at 35% of the far plane and is complete there: with a far plane of 600, from 210
    // to 600.
    const glm::vec2 fog = frame.view.fog ? glm::vec2(frame.view.farPlane * 0.35f, frame.view.farPlane) : noFog;
    setPass(viewProjection, frame.view.eye, fog, false);
    for (const WorldGround& ground : frame.grounds) {
        drawInstanced(groundMesh(ground), {{glm::translate(glm::mat4(1.0f), ground.origin), glm::vec4(1.0f)}});
    }
    drawShapes(frame.solid);
    if (frame.glowing.size() > 0) {
        setPass(viewProjection, frame.view.eye, fog, true);
        drawShapes(frame.glowing);
        // Back to lit shading, which the water below needs.
        setPass(viewProjection, frame.view.eye, fog, false);
    }
    std::vector<WorldInstance> waters;
    for (const WorldWater& w : frame.waters) {
        // The unit square is scaled to the water's full size about its centre: a size of 40
        // reaches 20 to either side. Blending is off here, so the water is drawn opaque and its
        // depth keeps the sky from covering it.
        waters.push_back({glm::scale(glm::translate(glm::mat4(1.0f), w.center), {w.size.x, 1.0f, w.size.y}), w.color});
    }
    drawInstanced(quad_, waters);
    // The sky only where nothing was drawn (nor masked): at the far depth, the gradient and then
    // the clouds, far beyond the draw distance; no sky pixel is shaded twice.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    // Gives everything drawn from here on depth 1, the cleared value. With the less-or-equal test
    // it passes only on untouched pixels and fails behind solids, water and the mask.
    glDepthRange(1.0, 1.0);
    if (frame.view.fog && frame.light.sky) drawSky(frame);
    if (frame.clouds.size() > 0) {
        glUseProgram(program_);
        // The clouds use a projection of their own, since the world's far plane would clip them.
        // Fog is off, or at their distance they would vanish into the horizon colour.
        setPass(frame.skyProjection * frame.view.view, frame.view.eye, noFog, true);
        drawShapes(frame.clouds);
    }
    glDepthRange(0.0, 1.0);
    // Must be on again before the next frame: glClear skips the depth buffer while depth writes
    // are off.
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    drawTint(frame.view.tint);
    // After the tint: what the thermal view shows in its own colours.
    if (frame.seeThrough.size() + frame.markers.size() > 0) {
        // drawTint() turns the depth test off and binds its own program, so both are set again.
        // With the test on, the scope mask and nearer solids still hide these shapes.
        glEnable(GL_DEPTH_TEST);
        glUseProgram(program_);
        setPass(viewProjection, frame.view.eye, noFog, true);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Without depth writes, overlapping see-through shapes blend instead of cutting each other
        // out.
        glDepthMask(GL_FALSE);
        drawShapes(frame.seeThrough);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        drawShapes(frame.markers);  // over the see-through bodies, which wrote no depth
    }
    // Unbinds the last mesh, so that vertex setup done elsewhere cannot change its array object.
    glBindVertexArray(0);
}

}  // namespace app
