/*
 * Turns the engine's live components into a WorldFrame of view, light, grounds, waters and
 * per-primitive instance lists; it issues no draw calls. collectWorld picks a camera, derives the
 * frustum from its view, then runs each kind of component through a Collector, which culls by
 * bounding sphere and lets the material decide the list. Whatever needs history between frames
 * (body speeds, hits, particles, trails) lives in WorldMemory::State; without a memory, bodies get
 * no motion states and the effects are skipped. Order matters: the light is read before the sun's
 * disc is placed, and skinned bodies are gathered before the colliders that must leave them out.
 */
#include "app/desktop/WorldScene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "app/ContentPath.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/camera/ColorTint.h"
#include "engine/camera/TrailRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/BodyModel.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/PrimitiveShape.h"
#include "engine/render/RenderComponents.h"
#include "game/hunt/animals/DamageManager.h"
#include "game/hunt/level/kit/RenderSettings.h"
#include "game/ui/CloudMovement.h"

namespace app {

// What survives from one collection to the next. The component pointers are used only as map and
// set keys and never dereferenced, so an entry may outlive its component until it is pruned.
struct WorldMemory::State {
    // One per skinned renderer, holding what is needed to derive a speed and a pose from
    // successive frames.
    struct Track {
        glm::vec3 position{0.0f};
        float speed = 0.0f;  // smoothed ground speed, m/s
        float hp = 0.0f;
        // Game times in seconds. A negative hitAt means no hit has been noticed yet; stateSince is
        // the zero point of the current pose's clock.
        double hitAt = -1.0, seenAt = 0.0, stateSince = 0.0;
        eng::BodyState state = eng::BodyState::Idle;
        bool alive = true;
    };
    // Kept in world space and independent of its emitter, so a burst plays on after the emitter is
    // gone.
    struct Particle {
        glm::vec3 position, velocity;
        glm::vec4 color;
        float size;
        float gravity;
        double dies;
    };
    // Points are in time order, oldest at the front. The seen flag is cleared and set again in
    // each collection to find trails whose renderer has gone.
    struct Trail {
        std::deque<std::pair<double, glm::vec3>> points;
        bool seen = false;
    };
    bool bodiesLoaded = false;
    double lastTime = -1.0;  // game time of the last collection
    std::unordered_map<const eng::Component*, Track> tracks;
    std::unordered_set<const eng::Component*> burst;  // emitters that have burst
    std::vector<Particle> particles;
    std::unordered_map<const eng::Component*, Trail> trails;
    // Messages already logged, each joined with its object's name, so a lasting fault is not
    // logged again every frame.
    std::unordered_set<std::string> reported;
    unsigned random = 12345u;

    // A linear congruential generator that wraps at 32 bits. Dropping the low 8 bits leaves 24,
    // which a float holds exactly, so dividing by 2^24 gives a value from 0 up to but not
    // including 1.
    float next() {
        random = random * 1664525u + 1013904223u;
        return static_cast<float>(random >> 8) / 16777216.0f;
    }
};

WorldMemory::WorldMemory() : state_(std::make_unique<State>()) {}
// Defined here, where State is a complete type, because destroying the pointer to it needs the
// full definition.
WorldMemory::~WorldMemory() = default;

namespace {

// The colour given to colliders on objects that have nothing else to show them.
const glm::vec4 kSolid{0.72f, 0.58f, 0.40f, 1.0f};

// Starts at the parent, so a camera's own component does not count, only one on an ancestor.
bool underCamera(const eng::Camera& camera) {
    for (const eng::Transform* t = camera.gameObject().transform().parent(); t; t = t->parent()) {
        if (t->gameObject().getComponent<eng::Camera>()) return true;
    }
    return false;
}

// Picks the camera of greatest depth among those not nested under another. The main camera is the
// starting choice and the comparison is strict, so it wins a tie. Returns null if no camera
// qualifies.
const eng::Camera* activeCamera(const eng::Engine& engine) {
    const eng::Camera* main = eng::Camera::main(engine);
    const eng::Camera* best = main && !underCamera(*main) ? main : nullptr;
    for (const eng::Camera* c : engine.findObjectsOfType<eng::Camera>()) {
        if (underCamera(*c)) continue;
        if (!best || c->depth > best->depth) best = c;
    }
    return best;
}

// The engine's camera looks along +z with +x to its right; GL's view space looks along -z.
WorldView viewOf(const eng::Camera& camera, float aspect, float drawDistance) {
    const eng::Transform& t = camera.gameObject().transform();
    const glm::vec3 eye = t.position(), right = t.right(), up = t.up(), forward = t.forward();
    WorldView v;
    v.hasCamera = true;
    v.eye = eye;
    // GLM takes columns, so each vec4 holds one component of right, up and minus forward; those
    // axes form the rows. The last column moves the eye to the origin. A point 5 m ahead of the
    // eye lands at z = -5.
    v.view = glm::mat4(glm::vec4(right.x, up.x, -forward.x, 0.0f), glm::vec4(right.y, up.y, -forward.y, 0.0f),
                       glm::vec4(right.z, up.z, -forward.z, 0.0f),
                       glm::vec4(-glm::dot(right, eye), -glm::dot(up, eye), glm::dot(forward, eye), 1.0f));
    const float nearPlane = std::max(camera.nearClipPlane, 0.01f);
    // The far plane is the nearer of the camera's own and the draw distance, but at least twice
    // the near plane, so the range never collapses. Near 0.3, far 1000 and draw distance 400 give
    // 400; a draw distance of 0 gives 0.6.
    v.farPlane = std::max(std::min(camera.farClipPlane, drawDistance), nearPlane * 2.0f);
    // Keeps the angle strictly between 0 and 180 degrees, where the projection's tangent stays
    // finite and above zero.
    const float fov = std::clamp(camera.fieldOfView, 0.1f, 179.0f);
    v.projection = glm::perspective(glm::radians(fov), aspect, nearPlane, v.farPlane);
    if (const auto* tint = camera.gameObject().getComponent<eng::ColorTint>(); tint && tint->enabled()) {
        v.tint = glm::clamp(tint->color, glm::vec4(0.0f), glm::vec4(1.0f));
    }
    v.fog = RenderSettings::fog;
    return v;
}

// The six planes of the view volume (Gribb and Hartmann), normalised, pointing inwards.
struct Frustum {
    std::array<glm::vec4, 6> planes{};
    explicit Frustum(const glm::mat4& m) {
        // GLM matrices are indexed by column; after transposing, t[i] is row i, which the plane
        // sums need.
        const glm::mat4 t = glm::transpose(m);
        planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
        // Dividing by the normal's length makes the dot product in sees() a distance in world
        // units, comparable with a radius.
        for (auto& p : planes) p /= glm::length(glm::vec3(p));
    }
    // Rejects a sphere only when it lies wholly behind one plane. One near a corner of the volume
    // may be kept although it is outside, which costs an instance but loses nothing visible.
    bool sees(glm::vec3 centre, float radius) const {
        for (const auto& p : planes) {
            if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
        }
        return true;
    }
};

// Whether something is drawn for the object or an object above it.
bool drawnAt(const eng::GameObject& object) {
    // Begins with the object itself and climbs to the root. Children are not looked at, so a mesh
    // on a child does not count for its parent's collider.
    for (const eng::Transform* t = &object.transform(); t; t = t->parent()) {
        const eng::GameObject& o = t->gameObject();
        if (o.getComponent<eng::PrimitiveShape>() || o.getComponent<eng::MeshRenderer>()) return true;
    }
    return false;
}

// Cone leaves the switch to reach the final return, so the function returns a list for any value.
std::vector<WorldInstance>& listOf(WorldShapes& shapes, eng::Primitive p) {
    switch (p) {
        case eng::Primitive::Box: return shapes.boxes;
        case eng::Primitive::Sphere: return shapes.spheres;
        case eng::Primitive::Cylinder: return shapes.cylinders;
        case eng::Primitive::Cone: break;
    }
    return shapes.cones;
}

using Materials = std::unordered_map<std::string, const eng::Material*>;

// Holds references to the frame, frustum and materials, so it must not outlive the collectWorld
// call that made them. The memory may be null.
struct Collector {
    const Frustum& frustum;
    WorldFrame& frame;
    const Materials& materials;
    WorldMemory::State* memory;

    void report(const eng::Component& c, const std::string& what) {
        // insert reports whether the text was new, so with a memory each message is logged once
        // per object name. Without one it is logged on each call.
        if (memory && !memory->reported.insert(what + c.gameObject().name()).second) return;
        c.log().error(what + " on '" + c.gameObject().name() + "'; drawn as a box");
    }

    // The list a material draws into, and its colour (white without a material).
    std::pair<WorldShapes*, glm::vec4> look(const eng::Component& c, const std::string& material) {
        if (material.empty()) return {&frame.solid, glm::vec4(1.0f)};
        auto it = materials.find(material);
        if (it == materials.end()) {
            report(c, "unknown material '" + material.substr(0, 40) + "'");
            return {&frame.solid, glm::vec4(1.0f)};
        }
        const eng::Material& m = *it->second;
        // The pass is decided before the unlit flag, which only matters for World materials: it
        // chooses between the glowing and the solid list.
        switch (m.drawPass()) {
            case eng::Material::Pass::Sky: return {&frame.clouds, m.color};
            case eng::Material::Pass::SeeThrough: return {&frame.seeThrough, m.color};
            case eng::Material::Pass::Overlay: return {&frame.markers, m.color};
            case eng::Material::Pass::World: break;
        }
        return {m.unlit ? &frame.glowing : &frame.solid, m.color};
    }

    void mesh(const eng::Mesh& mesh, const glm::mat4& world, WorldShapes& into, glm::vec4 tint, bool ownColours,
              bool cull = true) {
        if (cull) {
            // The sphere sits at the middle of the mesh's bounds, and its radius is half the
            // transformed diagonal. The diagonal is passed with w = 0 so that translation does not
            // lengthen it: bounds 1 across scaled by (2, 2, 1) have a diagonal of 3 and a radius
            // of 1.5.
            const glm::vec3 centre(world * glm::vec4(0.5f * (mesh.low + mesh.high), 1.0f));
            const float radius = 0.5f * glm::length(glm::vec3(world * glm::vec4(mesh.high - mesh.low, 0.0f)));
            if (!frustum.sees(centre, radius)) return;
        }
        for (const eng::MeshPart& p : mesh.parts) {
            // With ownColours each part's colour is multiplied by the tint; otherwise all parts
            // take the tint alone and the mesh shows as one flat colour.
            listOf(into, p.shape).push_back({world * p.local, ownColours ? p.color * tint : tint});
        }
    }

    void meshRenderer(const eng::MeshRenderer& r) {
        const eng::Mesh* m = eng::MeshLibrary::global().find(r.mesh);
        if (!m) {
            report(r, "unknown mesh '" + r.mesh.substr(0, 40) + "'");
            // The look-up continues with "box", so an unknown name still gives something visible
            // in the right place. This relies on the library holding a mesh of that name.
            m = eng::MeshLibrary::global().find("box");
        }
        const auto [into, colour] = look(r, r.material);
        // Centre and size apply in the object's local space, before its transform. A negative size
        // is made positive, so it cannot mirror the mesh.
        const glm::mat4 world =
            glm::scale(glm::translate(r.gameObject().transform().localToWorld(), r.center), glm::abs(r.size));
        // See-through and marker materials replace the parts' own colours, while the solid,
        // glowing and cloud lists keep them.
        mesh(*m, world, *into, colour * r.color,
             into == &frame.solid || into == &frame.glowing || into == &frame.clouds);
    }

    void shape(const eng::PrimitiveShape& shape) {
        const glm::mat4 world = shape.gameObject().transform().localToWorld();
        const glm::vec3 e = shape.extent();
        // Half the diagonal of the scaled extent, the radius of a sphere round the whole box that
        // encloses the shape.
        const float radius = 0.5f * glm::length(shape.gameObject().transform().lossyScale() * e);
        const glm::vec3 centre(world * glm::vec4(shape.center, 1.0f));
        if (!frustum.sees(centre, radius)) return;
        const glm::vec4 c = shape.color;
        // The cylinder and cone primitives stand on their origin and rise 1 along y, while the box
        // and sphere are centred on theirs, so the former are placed from the bottom of the
        // extent.
        const glm::vec3 base = shape.center - glm::vec3(0.0f, 0.5f * e.y, 0.0f);
        WorldShapes& into = frame.solid;
        switch (shape.kind()) {
            case eng::PrimitiveShape::Shape::Box:
                into.boxes.push_back({glm::scale(glm::translate(world, shape.center), e), c});
                break;
            case eng::PrimitiveShape::Shape::Sphere:
                into.spheres.push_back({glm::scale(glm::translate(world, shape.center), 0.5f * e), c});
                break;
            case eng::PrimitiveShape::Shape::Cylinder:
                // The primitive has radius 1, hence the halves in x and z but the full height in
                // y. An extent of (2, 4, 2) centred at 0 starts at y = -2 with scale (1, 4, 1) and
                // ends at y = 2.
                into.cylinders.push_back({glm::scale(glm::translate(world, base), {0.5f * e.x, e.y, 0.5f * e.z}), c});
                break;
            case eng::PrimitiveShape::Shape::Cone:
                into.cones.push_back({glm::scale(glm::translate(world, base), {0.5f * e.x, e.y, 0.5f * e.z}), c});
                break;
        }
    }

    void box(WorldShapes& into, const eng::BoxCollider& box, glm::vec4 color) {
        const glm::mat4 world = box.gameObject().transform().localToWorld();
        const glm::vec3 size = box.size, center = box.center;
        const glm::mat4 model = glm::scale(glm::translate(world, center), size);
        const float radius = 0.5f * glm::length(box.gameObject().transform().lossyScale() * size);
        // The unit box is centred on its origin, so the model matrix takes (0, 0, 0) to the box's
        // centre in the world.
        const glm::vec3 centre(model * glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
        if (frustum.sees(centre, radius)) into.boxes.push_back({model, color});
    }
    void capsule(WorldShapes& into, const eng::CapsuleCollider& capsule, glm::vec4 color) {
        const glm::mat4 world = capsule.gameObject().transform().localToWorld();
        // A capsule cannot be shorter than its two round ends, so radius 0.5 with height 0.6 is
        // drawn 1 high. It is shown as a plain cylinder of that height.
        const float r = capsule.radius, h = std::max<float>(capsule.height, 2.0f * r);
        const glm::vec3 center = capsule.center;
        const glm::vec3 base = center - glm::vec3(0.0f, 0.5f * h, 0.0f);
        const glm::mat4 model = glm::scale(glm::translate(world, base), {r, h, r});
        if (frustum.sees(glm::vec3(model * glm::vec4(0, 0.5f, 0, 1)), h)) into.cylinders.push_back({model, color});
    }

    // A thin box from a to b, `width` across.
    void segment(WorldShapes& into, glm::vec3 a, glm::vec3 b, float width, glm::vec4 color) {
        // Ends that almost coincide give no direction to align the box with, so such a segment is
        // dropped.
        if (glm::length(b - a) < 1e-5f || !frustum.sees(0.5f * (a + b), 0.5f * glm::length(b - a) + width)) return;
        // between() maps y from 0 to 1 onto a to b, while the box runs from -0.5 to 0.5; the shift
        // by half lines them up. For a width of 0.1 it scales x and z by 0.05, and the factor 2
        // below restores 0.1.
        const glm::mat4 m = eng::between(a, b, width) * glm::translate(glm::mat4(1.0f), {0, 0.5f, 0});
        // between() scales x and z by half the width for a radius-1 primitive; the box is 1 across
        into.boxes.push_back({m * glm::scale(glm::mat4(1.0f), {2.0f, 1.0f, 2.0f}), color});
    }
};

// The order of the tests is the priority: death over a hit, a hit over the animator's attack and
// eating, and those over movement. Measured speed comes before the animator's "Speed", which can
// only raise an otherwise idle body to walking.
eng::BodyState chooseState(const eng::Animator* animator, float speed, bool dead, bool hit) {
    if (dead) return eng::BodyState::Dead;
    if (hit) return eng::BodyState::Hit;
    if (animator) {
        if (animator->isTriggerSet("Attack")) return eng::BodyState::Attack;
        if (animator->GetBool("Eat")) return eng::BodyState::Eat;
    }
    if (speed > 2.5f) return eng::BodyState::Run;
    if (speed > 0.2f) return eng::BodyState::Walk;
    if (animator && animator->GetFloat("Speed") > 0.5f) return eng::BodyState::Walk;
    return eng::BodyState::Idle;
}

// Updates the body's track, chooses its pose and adds its posed parts. The track is updated before
// culling, so speed and hits stay current while the body is out of view.
void collectBody(const eng::Engine& engine, const eng::SkinnedMeshRenderer& skin, Collector& collect) {
    const eng::Mesh* body = eng::MeshLibrary::global().find(skin.mesh);
    if (!body) {
        if (!skin.mesh.empty()) collect.report(skin, "unknown body '" + skin.mesh.substr(0, 40) + "'");
        body = eng::MeshLibrary::global().find("box");
    }
    const eng::Transform* parent = skin.gameObject().transform().parent();
    // Animator and DamageManager are looked up on the renderer's parent, or on its own object if
    // it has none. Position is measured there too.
    const eng::GameObject& root = parent ? parent->gameObject() : skin.gameObject();
    const glm::mat4 world =
        glm::scale(glm::translate(skin.gameObject().transform().localToWorld(), skin.center), glm::abs(skin.size));
    eng::BodyPose bodyPose;
    const double now = engine.time().time();
    bodyPose.time = static_cast<float>(now);
    // Derived from the address, so it stays the same for the renderer's lifetime and usually
    // differs between bodies. The remainder keeps it between 0 and about 368.5.
    bodyPose.seed = static_cast<float>(reinterpret_cast<std::uintptr_t>(&skin) % 997u) * 0.37f;
    const auto* damage = root.getComponent<DamageManager>();
    const bool dead = skin.pose == "dead";
    if (WorldMemory::State* memory = collect.memory) {
        // try_emplace leaves an existing track untouched. A new one only records its starting
        // point, because a speed needs two positions.
        auto [it, fresh] = memory->tracks.try_emplace(&skin);
        WorldMemory::State::Track& track = it->second;
        const glm::vec3 at = root.transform().position();
        const auto dt = static_cast<float>(now - track.seenAt);
        if (fresh) {
            track.position = at;
            track.hp = damage ? damage->hp : 0.0f;
            track.stateSince = now;
        } else if (dt > 1e-4f) {
            // Only horizontal movement counts. The speed closes a share of 4 * dt of the gap to
            // the measured one: 0.15 m in 0.05 s is 3 m/s, and with k = 0.2 a body at rest goes to
            // 0.6. Steps of almost no time are skipped, which avoids dividing by zero while the
            // clock stands still.
            const glm::vec2 moved(at.x - track.position.x, at.z - track.position.z);
            const float k = std::min(1.0f, dt * 4.0f);
            track.speed += (glm::length(moved) / dt - track.speed) * k;
            track.position = at;
        }
        track.seenAt = now;
        // A hit is noticed as a drop in hp since the previous collection, so this comparison must
        // come before the stored value is refreshed.
        if (damage && damage->hp < track.hp) track.hitAt = now;
        if (damage) track.hp = damage->hp;
        const bool hit = track.hitAt >= 0.0 && now - track.hitAt < 0.4;
        const eng::BodyState state = chooseState(root.getComponent<eng::Animator>(), track.speed, dead, hit);
        if (state != track.state) {
            track.state = state;
            // A reaction is timed from the hit itself; this also applies when the hit kills, since
            // the dead state is chosen while hit is still true.
            track.stateSince = hit ? track.hitAt : now;
        }
        bodyPose.state = state;
        bodyPose.stateTime = static_cast<float>(now - track.stateSince);
    } else if (dead) {
        bodyPose.state = eng::BodyState::Dead;
        // With no memory there is no time of death, so the body is posed as one that has been dead
        // for 10 seconds.
        bodyPose.stateTime = 10.0f;
    }
    const auto [into, colour] = collect.look(skin, skin.material);
    // Only the solid list keeps the parts' own colours here; a body with an unlit, see-through or
    // overlay material is painted in that material's colour throughout.
    const bool ownColours = into == &collect.frame.solid;
    {
        const glm::vec3 centre(world * glm::vec4(0.5f * (body->low + body->high), 1.0f));
        const float radius = 0.5f * glm::length(glm::vec3(world * glm::vec4(body->high - body->low, 0.0f)));
        if (!collect.frustum.sees(centre, radius)) return;
    }
    const eng::PosedBody posed = eng::pose(*body, bodyPose);
    // Applied from right to left, a part goes through its local matrix, its bone, the pose's root
    // and finally the object's placement.
    const glm::mat4 placed = world * posed.root;
    for (const eng::MeshPart& p : body->parts) {
        // A part with a negative or too large bone index gets the identity and simply follows the
        // root.
        const glm::mat4 bone = p.bone >= 0 && static_cast<std::size_t>(p.bone) < posed.bones.size()
                                   ? posed.bones[static_cast<std::size_t>(p.bone)]
                                   : glm::mat4(1.0f);
        listOf(*into, p.shape).push_back({placed * bone * p.local, ownColours ? p.color * colour : colour});
    }
}

// Advances particles and trails by the time since the last collection and adds them, with the
// lines, to the glowing list. It should run once per collection, because it moves lastTime on.
void collectEffects(const eng::Engine& engine, Collector& collect) {
    WorldMemory::State* memory = collect.memory;
    if (!memory) return;
    const double now = engine.time().time();
    // The first collection has no earlier time and gets a step of 0; a clock that went backwards
    // also gives 0, so particles never run in reverse.
    const float dt = memory->lastTime < 0.0 ? 0.0f : static_cast<float>(std::max(0.0, now - memory->lastTime));
    memory->lastTime = now;
    for (const eng::ParticleEmitter* e : engine.findObjectsOfType<eng::ParticleEmitter>()) {
        // insert succeeds only the first time an emitter is met, so each one bursts once.
        if (!memory->burst.insert(e).second) continue;
        const eng::Transform& t = e->gameObject().transform();
        // Only the colour is taken from the material; particles always join the glowing list.
        const auto [into, colour] = collect.look(*e, e->material);
        (void)into;
        const glm::vec4 c = e->material.empty() ? e->color : colour * e->color;
        for (int i = 0; i < e->burstCount(); ++i) {
            // Each sideways factor lies between -1 and 1 before the spread is applied, and the
            // forward share below is 0.5 to 1, so with no spread a particle leaves at half to full
            // speed.
            const glm::vec3 side = (memory->next() - 0.5f) * 2.0f * t.right() + (memory->next() - 0.5f) * 2.0f * t.up();
            const glm::vec3 v = e->speed * (t.forward() * (0.5f + 0.5f * memory->next()) + e->spread * side);
            const float shade = 0.75f + 0.5f * memory->next();
            // Size varies from 0.6 to 1.4 times the emitter's and life from 0.6 to 1 times: a size
            // of 0.1 and a lifetime of 2 give 0.06 to 0.14 and 1.2 to 2 seconds.
            memory->particles.push_back({t.position(), v, glm::vec4(glm::vec3(c) * shade, c.a),
                                         e->size * (0.6f + 0.8f * memory->next()), e->gravity,
                                         now + e->lifetime * (0.6f + 0.4f * memory->next())});
        }
    }
    // Emitters that are gone may be met again at the same address: forget them.
    if (memory->burst.size() > 64) {
        // The set is rebuilt against the emitters still present only once it exceeds 64 entries,
        // which spares small scenes the second search.
        std::unordered_set<const eng::Component*> live;
        for (const eng::ParticleEmitter* e : engine.findObjectsOfType<eng::ParticleEmitter>()) live.insert(e);
        std::erase_if(memory->burst, [&](const eng::Component* c) { return !live.count(c); });
    }
    std::erase_if(memory->particles, [&](const WorldMemory::State::Particle& p) { return p.dies <= now; });
    for (auto& p : memory->particles) {
        // Velocity changes first and the new value moves the particle. Both happen before the
        // visibility test, so particles out of view keep falling and may come back into it.
        p.velocity.y -= p.gravity * dt;
        p.position += p.velocity * dt;
        if (!collect.frustum.sees(p.position, p.size)) continue;
        collect.frame.glowing.boxes.push_back(
            {glm::scale(glm::translate(glm::mat4(1.0f), p.position), glm::vec3(p.size)), p.color});
    }
    for (auto& [key, trail] : memory->trails) trail.seen = false;
    for (const eng::TrailRenderer* r : engine.findObjectsOfType<eng::TrailRenderer>()) {
        auto& trail = memory->trails[r];
        trail.seen = true;
        const glm::vec3 at = r->gameObject().transform().position();
        // A point is added only after moving more than 0.1 mm, so a resting object piles up no
        // duplicates and its trail fades away as the old points expire.
        if (trail.points.empty() || glm::length(trail.points.back().second - at) > 1e-4f)
            trail.points.emplace_back(now, at);
        while (!trail.points.empty() && trail.points.front().first < now - std::max(r->time, 0.0f))
            trail.points.pop_front();
        const std::size_t n = trail.points.size();
        for (std::size_t i = 1; i < n; ++i) {
            // Later points are newer and wider. With four points f is 0.25, 0.5 and 0.75, giving
            // 0.475, 0.65 and 0.825 of the full width.
            const float f = static_cast<float>(i) / static_cast<float>(n);
            collect.segment(collect.frame.glowing, trail.points[i - 1].second, trail.points[i].second,
                            std::max(r->width, 0.001f) * (0.3f + 0.7f * f), glm::vec4(0.95f, 0.93f, 0.85f, 1.0f));
        }
    }
    // Drops the trails that were not marked above, so a new renderer at an old address does not
    // inherit them.
    std::erase_if(memory->trails, [](const auto& entry) { return !entry.second.seen; });
    for (const eng::LineRenderer* l : engine.findObjectsOfType<eng::LineRenderer>())
        collect.segment(collect.frame.glowing, l->from, l->to, std::max(l->width, 0.001f), l->color);
}

}  // namespace

// Builds one frame from the engine's present state. The memory is optional, but the same one must
// be passed each time for speeds, bursts and trails to carry on.
WorldFrame collectWorld(const eng::Engine& engine, float aspect, float drawDistance, WorldMemory* memoryHolder) {
    WorldFrame frame;
    WorldMemory::State* memory = memoryHolder ? &memoryHolder->state() : nullptr;
    if (memory && !memory->bodiesLoaded) {
        // Set before loading, so faulty content is reported once and not read again in each frame.
        memory->bodiesLoaded = true;
        std::vector<std::string> faults;
        eng::loadBodies(contentPath("species/bodies.json"), eng::MeshLibrary::global(), faults);
        for (const std::string& f : faults) const_cast<eng::Engine&>(engine).log().error(f);
    }
    const eng::Camera* camera = activeCamera(engine);
    // Without a usable camera the frame goes back as it was constructed, before any effect or
    // track has been advanced.
    if (!camera) return frame;
    frame.view = viewOf(*camera, aspect, drawDistance);
    const float nearPlane = std::max(camera->nearClipPlane, 0.01f);
    // Same angle and near plane as the main view, but a far plane of at least 5000, so the sun's
    // disc 4000 away is not clipped by a short draw distance.
    frame.skyProjection = glm::perspective(glm::radians(std::clamp(camera->fieldOfView, 0.1f, 179.0f)), aspect,
                                           nearPlane, std::max(4.0f * frame.view.farPlane, 5000.0f));
    if (const auto lights = engine.findObjectsOfType<eng::Light>(); !lights.empty()) {
        const eng::Light& l = *lights.front();
        const float len = glm::length(l.direction);
        // The light's direction points away from the sun, so it is negated and normalised. A
        // direction of almost no length leaves the default in place. Only the first light found is
        // used.
        if (len > 1e-6f) frame.light.toSun = -l.direction / len;
        frame.light.color = glm::vec3(l.color);
        frame.light.ambient = std::clamp(l.ambient, 0.0f, 1.0f);
    }
    if (const auto skies = engine.findObjectsOfType<eng::Sky>(); !skies.empty()) {
        frame.light.sky = true;
        frame.light.zenith = glm::vec3(skies.front()->zenith);
        frame.light.horizon = glm::vec3(skies.front()->horizon);
        frame.light.sun = glm::vec3(skies.front()->sun);
        // the sun's disc, far out in the sky layer along the light
        const glm::vec3 at = frame.view.eye + frame.light.toSun * 4000.0f;
        // A radius of 70 at a distance of 4000 makes a disc about 2 degrees across. Being placed
        // relative to the eye, it stays the same size wherever the camera goes.
        frame.clouds.spheres.push_back(
            {glm::scale(glm::translate(glm::mat4(1.0f), at), glm::vec3(70.0f)), glm::vec4(1.0f, 0.97f, 0.88f, 1.0f)});
    }
    Materials materials;
    // emplace keeps the first entry, so of several materials sharing a name the first one found is
    // used.
    for (const eng::Material* m : engine.findObjectsOfType<eng::Material>()) materials.emplace(m->materialName(), m);
    // Uses the world's projection and not the sky's, so culling also drops what lies beyond the
    // draw distance.
    const Frustum frustum(frame.view.projection * frame.view.view);
    Collector collect{frustum, frame, materials, memory};
    for (const eng::TerrainRenderer* r : engine.findObjectsOfType<eng::TerrainRenderer>()) {
        const auto* ground = r->gameObject().getComponent<eng::TerrainCollider>();
        if (!ground || !ground->field()) continue;
        GroundLook look{glm::vec3(r->grass), glm::vec3(r->highGrass), glm::vec3(r->dirt),          glm::vec3(r->rock),
                        glm::vec3(r->sand),  r->sandHeight,           std::max(r->highland, 1.0f), r->dirtSlope,
                        r->rockSlope};
        frame.grounds.push_back({ground->field(), ground->gameObject().transform().position(), look});
    }
    for (const eng::WaterRenderer* w : engine.findObjectsOfType<eng::WaterRenderer>()) {
        const eng::Transform& t = w->gameObject().transform();
        // Unless both sides are positive the size comes from the transform's scale; (0, 50), for
        // example, is ignored as a whole.
        const glm::vec2 size =
            w->size.x > 0.0f && w->size.y > 0.0f ? w->size : glm::vec2(t.lossyScale().x, t.lossyScale().z);
        frame.waters.push_back({t.position(), size, w->color, w->shore});
    }
    // The root objects of the skinned bodies. This must be complete before the collider loops,
    // which use it to avoid drawing hit shapes over the animals.
    std::unordered_set<const eng::GameObject*> bodies;
    for (const eng::MeshRenderer* r : engine.findObjectsOfType<eng::MeshRenderer>()) {
        // Skinned renderers are mesh renderers too and arrive in the same search, so the cast
        // separates them; otherwise they would be drawn without a pose.
        if (const auto* skin = dynamic_cast<const eng::SkinnedMeshRenderer*>(r)) {
            const eng::Transform* parent = skin->gameObject().transform().parent();
            bodies.insert(parent ? &parent->gameObject() : &skin->gameObject());
            collectBody(engine, *skin, collect);
        } else {
            collect.meshRenderer(*r);
        }
    }
    if (memory) {
        const double now = engine.time().time();
        // A track untouched for half a second of game time belongs to a renderer that is no longer
        // found. Removing it keeps a later one at the same address from taking over its speed and
        // hp.
        std::erase_if(memory->tracks, [&](const auto& entry) { return entry.second.seenAt < now - 0.5; });
    }
    for (const eng::PrimitiveShape* shape : engine.findObjectsOfType<eng::PrimitiveShape>()) collect.shape(*shape);
    // The scrolling clouds' transforms with no mesh of their own: puffs about 60 m across.
    if (const eng::Mesh* cloud = eng::MeshLibrary::global().find("cloud")) {
        for (const CloudMovement* clouds : engine.findObjectsOfType<CloudMovement>()) {
            for (const eng::Transform* t : {clouds->cloud1.get(), clouds->cloud2.get()}) {
                // A cloud with its own MeshRenderer was already added by the loop above and would
                // appear twice.
                if (!t || !t->gameObject().activeInHierarchy() || t->gameObject().getComponent<eng::MeshRenderer>())
                    continue;
                // Culling is off because the frustum ends at the world's far plane, while the
                // clouds are drawn with the longer sky projection.
                collect.mesh(*cloud, glm::scale(t->localToWorld(), glm::vec3(60.0f)), frame.clouds,
                             glm::vec4(0.97f, 0.97f, 0.98f, 1.0f), true, false);
            }
        }
    }
    collectEffects(engine, collect);
    auto partOfBody = [&](const eng::GameObject& object) {
        if (bodies.empty()) return false;
        // Climbs from the object to the root, so colliders on a limb deep below the body's root
        // are recognised as well.
        for (const eng::Transform* t = &object.transform(); t; t = t->parent()) {
            if (bodies.count(&t->gameObject())) return true;
        }
        return false;
    };
    for (const eng::CapsuleCollider* c : engine.findObjectsOfType<eng::CapsuleCollider>()) {
        // Triggers are volumes without substance and stay invisible. The rest are drawn only if
        // neither a visible shape, a mesh nor a body already stands for them.
        if (c->isTrigger || drawnAt(c->gameObject()) || partOfBody(c->gameObject())) continue;
        collect.capsule(frame.solid, *c, kSolid);
    }
    for (const eng::BoxCollider* b : engine.findObjectsOfType<eng::BoxCollider>()) {
        if (b->isTrigger || drawnAt(b->gameObject()) || partOfBody(b->gameObject())) continue;
        collect.box(frame.solid, *b, kSolid);
    }
    return frame;
}

}  // namespace app
