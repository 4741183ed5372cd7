#pragma once
// The aim ray: every frame a 2000-unit ray from the player's view tells whether a target is
// under the crosshair, colours the crosshair (pure green lock, pure red obstacle), shows the
// aimed body part and its distance ("237M"), and raises follow::followChk. It never clears the
// flag. No hit at all (the sky) changes nothing.
//
// It is also a bullet-camera preset; its FirstDetected only forwards to the base.
#include <string>

#include "engine/core/Object.h"
#include "game/weapon/ballistics/kit/ActionPreset.h"

namespace eng {
class Image;
class Text;
class Transform;
}  // namespace eng

class camRAy : public ActionPreset {
public:
    // Scene-configured. A missing one is skipped.
    eng::Ref<eng::Image> simpleAim;         // crosshair; its object's Animator runs the lock look
    eng::Ref<eng::Text> showDistance;       // "237M"
    eng::Ref<eng::Text> BodyDetectiontext;  // "HEAD", "Tail", "Leg", "LUNGS", "BODY"
    int ignoreMask = 0;                     // layers the aim ray can hit (bit mask)

    static eng::Ref<camRAy> instance;  // the latest created

    void Awake() override;
    void Update() override;
    void FirstDetected(BulletFlight& bullet, BulletHitReceiver& target, glm::vec3 point) override;

    // The word the zone text shows for a tag, or null for none.
    static const char* zoneWordFor(const std::string& tag);

private:
    void showObstacle();
    void showTarget(const eng::Transform& struck);
};
