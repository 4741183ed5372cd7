#pragma once
// Bullet-camera kit: the preset base. A preset answers the events of a flying bullet
// (`BulletFlight` reports them to the preset its scene's action camera has in use) by placing
// and timing the action camera. `BulletFollower`, `follow` and `camRAy` derive from it.
//
// Events, in the order a bullet reports them:
//   Shoot(bullet object)                  when the bullet is spawned
//   FirstDetected(bullet, target, point)  the far look-ahead or trajectory sees a target
//   TargetDetected(bullet, target, point) the close look-ahead sees a target (once per bullet)
//   TargetHited(bullet, target, point)    the hit cast strikes a target
//   OnBulletDestroy(bullet)               the bullet has ended (no game preset overrides it)
// `target` is the struck hit receiver, `point` a world position. Overrides call the base
// event last. Base behaviour, only when Initialize found the scene's bulletDetector:
//   Shoot: nothing. FirstDetected / TargetDetected: mark the action camera as having detected a
//   target and set its look-at root to the receiver's root object. TargetHited: mark it as
//   having hit and store the hit point. Without an action camera nothing happens either.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}
class ActionCamera;
class BulletFlight;
class BulletHitReceiver;
class bulletDetector;

class ActionPreset : public eng::Component {
public:
    // Filled by Initialize: the first object of each kind found in the scene (empty if none).
    eng::Ref<ActionCamera> actionCamera;
    eng::Ref<bulletDetector> detector;

    // Finds the scene's action camera and bulletDetector. Safe to call again.
    void Initialize();

    virtual void Shoot(eng::GameObject& bullet);
    virtual void FirstDetected(BulletFlight& bullet, BulletHitReceiver& target, glm::vec3 point);
    virtual void TargetDetected(BulletFlight& bullet, BulletHitReceiver& target, glm::vec3 point);
    virtual void TargetHited(BulletFlight& bullet, BulletHitReceiver& target, glm::vec3 point);
    virtual void OnBulletDestroy(BulletFlight& bullet);

private:
    void markDetected(BulletHitReceiver& target);
};
