#include "app/desktop/WorldScene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <unordered_map>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "app/desktop/MaterialLook.h"
#include "engine/camera/Camera.h"
#include "engine/camera/ColorTint.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/PrimitiveShape.h"
#include "game/hunt/level/kit/RenderSettings.h"
#include "game/hunt/level/kit/SkinnedMeshRenderer.h"
#include "game/ui/CloudMovement.h"
#include "game/weapon/rifle/Gun.h"

namespace app {
namespace {

const glm::vec4 kBark{0.36f, 0.25f, 0.15f, 1.0f};
const glm::vec4 kLeaves{0.16f, 0.38f, 0.15f, 1.0f};
const glm::vec4 kStone{0.45f, 0.44f, 0.42f, 1.0f};
const glm::vec4 kBrass{0.80f, 0.62f, 0.25f, 1.0f};
const glm::vec4 kCopper{0.72f, 0.42f, 0.22f, 1.0f};
const glm::vec4 kSolid{0.72f, 0.58f, 0.40f, 1.0f};
const glm::vec4 kCloud{0.97f, 0.97f, 0.98f, 1.0f};

struct Organ {
    std::string_view tag;
    glm::vec4 color;
};
const std::array kOrgans = {Organ{"Heart", {1.0f, 0.08f, 0.08f, 1.0f}}, Organ{"Lungs", {1.0f, 0.35f, 0.75f, 1.0f}},
                            Organ{"Brain", {0.70f, 0.25f, 1.0f, 1.0f}}};

bool underCamera(const eng::Camera& camera) {
    for (const eng::Transform* t = camera.gameObject().transform().parent(); t; t = t->parent()) {
        if (t->gameObject().getComponent<eng::Camera>()) return true;
    }
    return false;
}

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
    v.view = glm::mat4(glm::vec4(right.x, up.x, -forward.x, 0.0f), glm::vec4(right.y, up.y, -forward.y, 0.0f),
                       glm::vec4(right.z, up.z, -forward.z, 0.0f),
                       glm::vec4(-glm::dot(right, eye), -glm::dot(up, eye), glm::dot(forward, eye), 1.0f));
    const float nearPlane = std::max(camera.nearClipPlane, 0.01f);
    v.farPlane = std::max(std::min(camera.farClipPlane, drawDistance), nearPlane * 2.0f);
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
        const glm::mat4 t = glm::transpose(m);
        planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
        for (auto& p : planes) p /= glm::length(glm::vec3(p));
    }
    bool sees(glm::vec3 centre, float radius) const {
        for (const auto& p : planes) {
            if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
        }
        return true;
    }
};

// Whether the object or one above it is named `name`.
bool under(const eng::GameObject& object, std::string_view name) {
    for (const eng::Transform* t = &object.transform(); t; t = t->parent()) {
        if (t->gameObject().name() == name) return true;
    }
    return false;
}

bool hasShape(const eng::GameObject& object) {
    for (const eng::Transform* t = &object.transform(); t; t = t->parent()) {
        if (t->gameObject().getComponent<eng::PrimitiveShape>()) return true;
    }
    return false;
}

// Animal roots (the parent of a skin) and the look of their skin this frame.
using Skins = std::unordered_map<const eng::GameObject*, MaterialLook>;

Skins skinsOf(const eng::Engine& engine) {
    Skins skins;
    for (const SkinnedMeshRenderer* skin : engine.findObjectsOfType<SkinnedMeshRenderer>()) {
        const eng::Transform* parent = skin->gameObject().transform().parent();
        const eng::GameObject& root = parent ? parent->gameObject() : skin->gameObject();
        skins[&root] = materialLook(skin->material, root.name());
    }
    return skins;
}

const MaterialLook* skinAbove(const Skins& skins, const eng::GameObject& object) {
    if (skins.empty()) return nullptr;
    for (const eng::Transform* t = &object.transform(); t; t = t->parent()) {
        if (auto it = skins.find(&t->gameObject()); it != skins.end()) return &it->second;
    }
    return nullptr;
}

// A model whose unit y axis runs along the object's forward axis from `back` to `back + length`.
glm::mat4 alongForward(const glm::mat4& world, float back, float radius, float length) {
    const glm::mat4 turned = glm::rotate(glm::translate(world, {0.0f, 0.0f, back}), glm::radians(90.0f), {1, 0, 0});
    return glm::scale(turned, {radius, length, radius});
}

struct Collector {
    const Frustum& frustum;
    WorldFrame& frame;

    void add(std::vector<WorldInstance>& into, const glm::mat4& model, glm::vec4 color, float radius) {
        const glm::vec3 centre(model * glm::vec4(0.0f, 0.5f, 0.0f, 1.0f));
        if (frustum.sees(centre, radius)) into.push_back({model, color});
    }
    void box(WorldShapes& into, const eng::BoxCollider& box, glm::vec4 color, float grow = 1.0f) {
        const glm::mat4 world = box.gameObject().transform().localToWorld();
        const glm::mat4 model = glm::scale(glm::translate(world, box.center), box.size * grow);
        const glm::vec3 scale = box.gameObject().transform().lossyScale() * box.size * grow;
        const float radius = 0.5f * glm::length(scale);
        const glm::vec3 centre(model * glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
        if (frustum.sees(centre, radius)) into.boxes.push_back({model, color});
    }
    void tree(const eng::CapsuleCollider& capsule) {
        const glm::mat4 world = capsule.gameObject().transform().localToWorld();
        const float h = capsule.height, r = capsule.radius;
        const glm::vec3 base = capsule.center - glm::vec3(0.0f, 0.5f * h, 0.0f);
        add(frame.solid.cylinders, glm::scale(glm::translate(world, base), {r, 0.45f * h, r}), kBark, h);
        const glm::vec3 crownBase = base + glm::vec3(0.0f, 0.3f * h, 0.0f);
        const float crown = std::max(4.0f * r, 0.3f * h);
        add(frame.solid.cones, glm::scale(glm::translate(world, crownBase), {crown, 0.75f * h, crown}), kLeaves, h);
    }
    void shape(const eng::PrimitiveShape& shape) {
        const glm::mat4 world = shape.gameObject().transform().localToWorld();
        const glm::vec3 e = shape.extent();
        const float radius = 0.5f * glm::length(shape.gameObject().transform().lossyScale() * e);
        const glm::vec3 centre(world * glm::vec4(shape.center, 1.0f));
        if (!frustum.sees(centre, radius)) return;
        const glm::vec4 c = shape.color;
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
                into.cylinders.push_back({glm::scale(glm::translate(world, base), {0.5f * e.x, e.y, 0.5f * e.z}), c});
                break;
            case eng::PrimitiveShape::Shape::Cone:
                into.cones.push_back({glm::scale(glm::translate(world, base), {0.5f * e.x, e.y, 0.5f * e.z}), c});
                break;
        }
    }
    void capsule(WorldShapes& into, const eng::CapsuleCollider& capsule, glm::vec4 color) {
        const glm::mat4 world = capsule.gameObject().transform().localToWorld();
        const float h = std::max(capsule.height, 2.0f * capsule.radius), r = capsule.radius;
        const glm::vec3 base = capsule.center - glm::vec3(0.0f, 0.5f * h, 0.0f);
        add(into.cylinders, glm::scale(glm::translate(world, base), {r, h, r}), color, h);
    }
    void bullet(const eng::GameObject& bullet) {
        const glm::mat4 world = bullet.transform().localToWorld();
        if (!frustum.sees(bullet.transform().position(), 0.3f)) return;
        frame.solid.cylinders.push_back({alongForward(world, -0.2f, 0.01f, 0.24f), kCopper});
        frame.solid.cones.push_back({alongForward(world, 0.04f, 0.01f, 0.06f), kCopper});
    }
    void casing(const eng::GameObject& casing) {
        const glm::mat4 world = casing.transform().localToWorld();
        if (!frustum.sees(casing.transform().position(), 0.05f)) return;
        frame.solid.cylinders.push_back({alongForward(world, -0.025f, 0.006f, 0.05f), kBrass});
    }
    void cloud(const eng::Transform& cloud) {
        const glm::mat4 world = cloud.localToWorld();
        static const std::array<glm::vec4, 3> kPuffs = {glm::vec4(0, 0, 0, 30), glm::vec4(-24, -3, 6, 20),
                                                        glm::vec4(22, -4, -5, 18)};
        for (const glm::vec4& puff : kPuffs) {
            const glm::mat4 model =
                glm::scale(glm::translate(world, glm::vec3(puff)), {puff.w, 0.35f * puff.w, 0.7f * puff.w});
            frame.clouds.spheres.push_back({model, kCloud});
        }
    }
    void marker(const eng::GameObject& organ, glm::vec4 color) {
        if (const auto* collider = organ.getComponent<eng::BoxCollider>()) {
            box(frame.markers, *collider, color, 1.1f);
            return;
        }
        const glm::vec3 at = organ.transform().position();
        if (frustum.sees(at, 0.15f))
            frame.markers.spheres.push_back({glm::scale(glm::translate(glm::mat4(1.0f), at), glm::vec3(0.15f)), color});
    }
};

// The active, shapeless "Marker" child of an organ object.
bool showsMarker(const eng::GameObject& organ) {
    for (const eng::Transform* child : organ.transform().children()) {
        const eng::GameObject& marker = child->gameObject();
        if (marker.name() == "Marker" && marker.activeSelf() && !marker.getComponent<eng::PrimitiveShape>())
            return true;
    }
    return false;
}

void collectCasings(const eng::Engine& engine, Collector& collect) {
    std::vector<std::string_view> names;
    for (const Gun* gun : engine.findObjectsOfType<Gun>()) {
        if (const eng::GameObject* shell = gun->Shell.get()) names.push_back(shell->name());
    }
    if (names.empty()) return;
    for (const eng::GameObject* object : engine.objects()) {
        if (object->isTemplate() || object->isRemoved() || object->transform().parent() || !object->activeSelf())
            continue;
        if (std::find(names.begin(), names.end(), object->name()) == names.end() || hasShape(*object)) continue;
        collect.casing(*object);
    }
}

}  // namespace

WorldFrame collectWorld(const eng::Engine& engine, float aspect, float drawDistance) {
    WorldFrame frame;
    const eng::Camera* camera = activeCamera(engine);
    if (!camera) return frame;
    frame.view = viewOf(*camera, aspect, drawDistance);
    const float nearPlane = std::max(camera->nearClipPlane, 0.01f);
    frame.skyProjection = glm::perspective(glm::radians(std::clamp(camera->fieldOfView, 0.1f, 179.0f)), aspect,
                                           nearPlane, std::max(4.0f * frame.view.farPlane, 5000.0f));
    const Frustum frustum(frame.view.projection * frame.view.view);
    Collector collect{frustum, frame};
    for (const eng::TerrainCollider* ground : engine.findObjectsOfType<eng::TerrainCollider>()) {
        if (ground->field()) frame.grounds.push_back({ground->field(), ground->gameObject().transform().position()});
    }
    for (const eng::GameObject* water : engine.findObjectsWithTag("Water")) {
        const eng::Transform& t = water->transform();
        frame.waters.push_back({t.position(), {t.lossyScale().x, t.lossyScale().z}});
    }
    for (const CloudMovement* clouds : engine.findObjectsOfType<CloudMovement>()) {
        for (const eng::Transform* cloud : {clouds->cloud1.get(), clouds->cloud2.get()}) {
            if (cloud && cloud->gameObject().activeInHierarchy()) collect.cloud(*cloud);
        }
    }
    for (const eng::PrimitiveShape* shape : engine.findObjectsOfType<eng::PrimitiveShape>()) collect.shape(*shape);
    for (const eng::GameObject* bullet : engine.findObjectsWithTag("Bullet")) {
        if (!hasShape(*bullet)) collect.bullet(*bullet);
    }
    collectCasings(engine, collect);
    for (const Organ& organ : kOrgans) {
        for (const eng::GameObject* object : engine.findObjectsWithTag(organ.tag)) {
            if (showsMarker(*object)) collect.marker(*object, organ.color);
        }
    }
    const Skins skins = skinsOf(engine);
    auto lookOf = [&](const eng::GameObject& object, glm::vec4 otherwise) -> std::pair<WorldShapes*, glm::vec4> {
        const MaterialLook* skin = skinAbove(skins, object);
        if (!skin) return {&frame.solid, otherwise};
        return {skin->seeThrough ? &frame.seeThrough : &frame.solid, skin->color};
    };
    for (const eng::CapsuleCollider* c : engine.findObjectsOfType<eng::CapsuleCollider>()) {
        if (c->isTrigger || hasShape(c->gameObject())) continue;
        if (under(c->gameObject(), "Trees")) {
            collect.tree(*c);
            continue;
        }
        const auto [into, color] = lookOf(c->gameObject(), kSolid);
        collect.capsule(*into, *c, color);
    }
    for (const eng::BoxCollider* b : engine.findObjectsOfType<eng::BoxCollider>()) {
        if (b->isTrigger || hasShape(b->gameObject())) continue;
        const auto [into, color] = lookOf(b->gameObject(), under(b->gameObject(), "Rocks") ? kStone : kSolid);
        collect.box(*into, *b, color);
    }
    return frame;
}

}  // namespace app
