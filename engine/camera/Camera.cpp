/*
 * Converts between world space, 0..1 viewport coordinates and screen pixels for a perspective
 * camera. The pixel forms scale by the Screen service's size and hand over to the viewport forms.
 * These build on a camera-space direction whose z is 1, so multiplying it by a depth lands on the
 * plane at that depth. Field of view, screen size and transform are read afresh on each
 * conversion, so nothing has to be refreshed when they change.
 */
#include "engine/camera/Camera.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"

namespace eng {

Camera* Camera::main(const Engine& engine) {
    for (GameObject* object : engine.findObjectsWithTag("MainCamera")) {
        for (Camera* camera : object->getComponents<Camera>()) {
            if (camera->enabled()) return camera;
        }
    }
    return nullptr;
}

Camera* Camera::main() {
    const Engine* engine = Engine::current();
    return engine ? main(*engine) : nullptr;
}

int Camera::pixelWidth() const { return engine().service<Screen>().width(); }
int Camera::pixelHeight() const { return engine().service<Screen>().height(); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

glm::vec3 Camera::viewDirection(float vx, float vy) const {
    // With fieldOfView 90 the tangent is 1, so on a 2:1 screen viewport (1, 0.5) gives (2, 0, 1).
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    return {(2.0f * vx - 1.0f) * tanHalf * aspect(), (2.0f * vy - 1.0f) * tanHalf, 1.0f};
}

glm::vec3 Camera::viewportToWorldPoint(float vx, float vy, float depthAhead) const {
    return transform().position() + transform().rotation() * (viewDirection(vx, vy) * depthAhead);
}

glm::vec3 Camera::screenToWorldPoint(float x, float y, float depthAhead) const {
    return viewportToWorldPoint(x / static_cast<float>(pixelWidth()), y / static_cast<float>(pixelHeight()),
                                depthAhead);
}

glm::vec3 Camera::worldToViewportPoint(glm::vec3 world) const {
    const glm::vec3 local = glm::inverse(transform().rotation()) * (world - transform().position());
    // A point level with the camera would divide by zero below, so it gets the screen centre with
    // depth 0. Points behind divide by a negative z and come out mirrored.
    if (local.z == 0.0f) return {0.5f, 0.5f, 0.0f};
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    const float vx = (local.x / (local.z * tanHalf * aspect()) + 1.0f) * 0.5f;
    const float vy = (local.y / (local.z * tanHalf) + 1.0f) * 0.5f;
    return {vx, vy, local.z};
}

glm::vec3 Camera::worldToScreenPoint(glm::vec3 world) const {
    const glm::vec3 v = worldToViewportPoint(world);
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

CameraRay Camera::viewportPointToRay(float vx, float vy) const {
    const glm::vec3 dir = viewDirection(vx, vy);
    const glm::quat rotation = transform().rotation();
    // The origin needs the direction before normalising: with z = 1, scaling by nearClipPlane
    // reaches the flat near plane off-centre too, where a unit vector would fall short.
    return {transform().position() + rotation * (dir * nearClipPlane), glm::normalize(rotation * dir)};
}

CameraRay Camera::screenPointToRay(float x, float y) const {
    return viewportPointToRay(x / static_cast<float>(pixelWidth()), y / static_cast<float>(pixelHeight()));
}

}  // namespace eng
