#pragma once
// A perspective camera looking along its object's forward axis (+z; right +x, up +y).
//
// `fieldOfView` is the vertical angle in degrees; the horizontal one follows from the
// screen's aspect (Screen service, width / height). Clip planes are distances in world
// units along the forward axis. The camera's object scale plays no part.
//
// Screen points are pixels from the bottom-left corner of the screen (x right, y up) with a
// depth: the distance in front of the camera along its forward axis. Viewport points are the
// same in 0..1 of the screen. The pixel (width / 2, height / 2) is the centre of view.
#include <glm/vec3.hpp>

#include "engine/camera/CameraRay.h"
#include "engine/core/Component.h"

namespace eng {

class Engine;

class Camera : public Component {
public:
    float fieldOfView = 60.0f;     // degrees, vertical
    float nearClipPlane = 0.3f;    // world units
    float farClipPlane = 1000.0f;  // world units
    float depth = 0.0f;            // draw order: higher draws later, on top

    // The first enabled camera on an active object tagged "MainCamera" (creation order), or
    // nullptr. The form without an engine uses Engine::current().
    static Camera* main(const Engine& engine);
    static Camera* main();

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // The world point under screen pixel (x, y) at `depthAhead` units in front of the camera
    // (depth 0 is the camera's own position).
    glm::vec3 screenToWorldPoint(float x, float y, float depthAhead) const;
    glm::vec3 viewportToWorldPoint(float vx, float vy, float depthAhead) const;
    // Pixel position and depth of a world point (depth ≤ 0: at or behind the camera, where
    // x and y carry no meaning).
    glm::vec3 worldToScreenPoint(glm::vec3 world) const;
    glm::vec3 worldToViewportPoint(glm::vec3 world) const;
    // Rays from the near clip plane through a viewport or screen point.
    CameraRay viewportPointToRay(float vx, float vy) const;
    CameraRay screenPointToRay(float x, float y) const;

private:
    // Camera-space direction (z = 1) through a viewport point.
    glm::vec3 viewDirection(float vx, float vy) const;
};

}  // namespace eng
