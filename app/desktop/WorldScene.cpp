#include "app/desktop/WorldScene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/camera/Camera.h"
#include "engine/camera/ColorTint.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/PrimitiveShape.h"

namespace app {
namespace {

const glm::vec4 kBark{0.36f, 0.25f, 0.15f, 1.0f};
const glm::vec4 kLeaves{0.16f, 0.38f, 0.15f, 1.0f};
const glm::vec4 kStone{0.45f, 0.44f, 0.42f, 1.0f};
const glm::vec4 kBrass{0.80f, 0.62f, 0.25f, 1.0f};
const glm::vec4 kSolid{0.72f, 0.58f, 0.40f, 1.0f};

const eng::Camera* activeCamera(const eng::Engine& engine) {
    const eng::Camera* main = eng::Camera::main(engine);
    const eng::Camera* best = main;
    for (const eng::Camera* c : engine.findObjectsOfType<eng::Camera>()) {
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

struct Collector {
    const Frustum& frustum;
    WorldFrame& frame;

    void add(std::vector<WorldInstance>& into, const glm::mat4& model, glm::vec4 color, float radius) {
        const glm::vec3 centre(model * glm::vec4(0.0f, 0.5f, 0.0f, 1.0f));
        if (frustum.sees(centre, radius)) into.push_back({model, color});
    }
    void box(const eng::BoxCollider& box, glm::vec4 color) {
        const glm::mat4 world = box.gameObject().transform().localToWorld();
        const glm::mat4 model = glm::scale(glm::translate(world, box.center), box.size);
        const glm::vec3 scale = box.gameObject().transform().lossyScale() * box.size;
        const float radius = 0.5f * glm::length(scale);
        const glm::vec3 centre(model * glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
        if (frustum.sees(centre, radius)) frame.boxes.push_back({model, color});
    }
    void tree(const eng::CapsuleCollider& capsule) {
        const glm::mat4 world = capsule.gameObject().transform().localToWorld();
        const float h = capsule.height, r = capsule.radius;
        const glm::vec3 base = capsule.center - glm::vec3(0.0f, 0.5f * h, 0.0f);
        add(frame.cylinders, glm::scale(glm::translate(world, base), {r, 0.45f * h, r}), kBark, h);
        const glm::vec3 crownBase = base + glm::vec3(0.0f, 0.3f * h, 0.0f);
        const float crown = std::max(4.0f * r, 0.3f * h);
        add(frame.cones, glm::scale(glm::translate(world, crownBase), {crown, 0.75f * h, crown}), kLeaves, h);
    }
    void shape(const eng::PrimitiveShape& shape) {
        const glm::mat4 world = shape.gameObject().transform().localToWorld();
        const glm::vec3 e = shape.extent();
        const float radius = 0.5f * glm::length(shape.gameObject().transform().lossyScale() * e);
        const glm::vec3 centre(world * glm::vec4(shape.center, 1.0f));
        if (!frustum.sees(centre, radius)) return;
        const glm::vec4 c = shape.color;
        const glm::vec3 base = shape.center - glm::vec3(0.0f, 0.5f * e.y, 0.0f);
        switch (shape.kind()) {
        case eng::PrimitiveShape::Shape::Box: frame.boxes.push_back({glm::scale(glm::translate(world, shape.center), e), c}); break;
        case eng::PrimitiveShape::Shape::Sphere:
            frame.spheres.push_back({glm::scale(glm::translate(world, shape.center), 0.5f * e), c});
            break;
        case eng::PrimitiveShape::Shape::Cylinder:
            frame.cylinders.push_back({glm::scale(glm::translate(world, base), {0.5f * e.x, e.y, 0.5f * e.z}), c});
            break;
        case eng::PrimitiveShape::Shape::Cone:
            frame.cones.push_back({glm::scale(glm::translate(world, base), {0.5f * e.x, e.y, 0.5f * e.z}), c});
            break;
        }
    }
    void capsule(const eng::CapsuleCollider& capsule) {
        const glm::mat4 world = capsule.gameObject().transform().localToWorld();
        const float h = std::max(capsule.height, 2.0f * capsule.radius), r = capsule.radius;
        const glm::vec3 base = capsule.center - glm::vec3(0.0f, 0.5f * h, 0.0f);
        add(frame.cylinders, glm::scale(glm::translate(world, base), {r, h, r}), kSolid, h);
    }
};

}  // namespace

WorldFrame collectWorld(const eng::Engine& engine, float aspect, float drawDistance) {
    WorldFrame frame;
    const eng::Camera* camera = activeCamera(engine);
    if (!camera) return frame;
    frame.view = viewOf(*camera, aspect, drawDistance);
    const Frustum frustum(frame.view.projection * frame.view.view);
    Collector collect{frustum, frame};
    for (const eng::TerrainCollider* ground : engine.findObjectsOfType<eng::TerrainCollider>()) {
        if (ground->field()) frame.grounds.push_back({ground->field(), ground->gameObject().transform().position()});
    }
    for (const eng::GameObject* water : engine.findObjectsWithTag("Water")) {
        const eng::Transform& t = water->transform();
        frame.waters.push_back({t.position(), {t.lossyScale().x, t.lossyScale().z}});
    }
    for (const eng::PrimitiveShape* shape : engine.findObjectsOfType<eng::PrimitiveShape>()) collect.shape(*shape);
    for (const eng::GameObject* bullet : engine.findObjectsWithTag("Bullet")) {
        if (hasShape(*bullet)) continue;
        const glm::mat4 world = bullet->transform().localToWorld();
        const glm::vec3 at = bullet->transform().position();
        if (frustum.sees(at, 0.3f)) frame.boxes.push_back({glm::scale(world, {0.02f, 0.02f, 0.3f}), kBrass});
    }
    for (const eng::CapsuleCollider* c : engine.findObjectsOfType<eng::CapsuleCollider>()) {
        if (c->isTrigger || hasShape(c->gameObject())) continue;
        if (under(c->gameObject(), "Trees")) collect.tree(*c);
        else collect.capsule(*c);
    }
    for (const eng::BoxCollider* b : engine.findObjectsOfType<eng::BoxCollider>()) {
        if (b->isTrigger || hasShape(b->gameObject())) continue;
        collect.box(*b, under(b->gameObject(), "Rocks") ? kStone : kSolid);
    }
    return frame;
}

}  // namespace app
