#pragma once
// What a ray query of the Physics service reports about one collider it struck.
//
// The collider pointer is good for the current frame (colliders go only at frame end); keep a
// Ref<Collider> to hold on to it longer.
#include <glm/vec3.hpp>

namespace eng {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct RaycastHit {
    glm::vec3 point{0.0f};   // world position where the ray enters the collider
    glm::vec3 normal{0.0f};  // outward unit surface normal there
    float distance = 0.0f;   // metres from the ray's start
    Collider* collider = nullptr;

    Transform* transform() const;
    GameObject* gameObject() const;
    Rigidbody* rigidbody() const;  // the struck collider's attached rigid body, if any
};

}  // namespace eng
