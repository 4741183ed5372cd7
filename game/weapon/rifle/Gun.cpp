// The rifle's life cycle, per-frame steps and view-model sway. The fire cycle, the scope and
// the bullet view live in GunFireCycle.cpp, GunZoom.cpp and GunBulletView.cpp.
#include "game/weapon/rifle/Gun.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "game/weapon/ballistics/TimeManager.h"
#include "game/weapon/rifle/FPSInputController.h"
#include "game/weapon/rifle/kit/FPSLookController.h"

// Set by each rifle in Start, so it refers to the one started last.
eng::Ref<Gun> Gun::instance;

namespace {
const glm::vec3 kLowered{0.0f, 1.0f, 0.0f};  // the sway raises the model back from here
}

// Saves the resting pose before lowering the model, because FixedUpdate sways around positionTemp
// and rotationTemp. Saved afterwards, the rifle would come to rest one unit too low.
void Gun::Awake() {
    rotationTemp = transform().localRotation();
    positionTemp = transform().localPosition();
    transform().setLocalPosition(positionTemp - kLowered);
}

void Gun::Start() {
    instance = this;
    // Reads instance at each call instead of capturing this rifle, so the answer follows whichever
    // rifle started last.
    currentRifle = []() -> bulletRayHit* { return instance.get(); };
    if (auto* animation = getComponent<eng::Animation>()) animation->animateOffscreen = true;
    // Searches from the top of the hierarchy, since the look controller need not be on or below
    // the rifle.
    FPSmotor = transform().root()->gameObject().getComponentInChildren<FPSLookController>();
    fpsInputController = engine().findObjectOfType<FPSInputController>();
    Zooming = false;
    audiosource = getComponent<eng::AudioSource>();
    // Remembers the unzoomed field of view, which easeZoom returns to when the scope is down.
    if (auto* camera = NormalCamera.get()) fovTemp = camera->fieldOfView;
    // A configured 5 becomes 1; 0 stays 0.
    if (AmmoIn > 1) AmmoIn = 1;
}

void Gun::Update() {
    // Comes before the early return below, so slow motion is also ended for a rifle that is
    // inactive or has no animation.
    returnToNormalTime();
    if (!Zooming) {
        if (auto* slider = mainSlider.get()) slider->setValue(0.0f);
    }
    auto* camera = NormalCamera.get();
    if (HideGunWhileZooming && FPSmotor && camera && camera->enabled()) FPSmotor->HideGun(!Zooming);
    auto* animation = getComponent<eng::Animation>();
    if (!animation || !Active) return;
    runStateMachine(*animation);
    applyLook();
    easeZoom();
    applyPitch();
}

// Normal time once the shot's bullet is gone, but only while slow motion still owns the time
// scale: a pause or an end-of-level freeze that a screen wrote is left alone.
void Gun::returnToNormalTime() {
    if (bullet) return;
    eng::Time& clockNow = clock();
    if (clockNow.timeScale() == 1.0f || !TimeManager::ownsTimeScale(clockNow)) return;
    if (auto* manager = time.get()) {
        manager->DoSlowotion(1.0f, 1.0f);
    } else {
        reportOnce("NoTime", "has no time manager ('time'): slow motion is not ended");
    }
}

void Gun::applyLook() {
    FPSLookController* look = FPSmotor.get();
    if (!look) return;
    // Update calls this before easeZoom, so a zoom sensitivity computed there takes effect on the
    // next frame.
    const float sensitivity = Zooming ? MouseSensitiveZoom : MouseSensitive;
    look->sensitivityXMultiplier = sensitivity;
    look->sensitivityYMultiplier = sensitivity;
    look->scopeSway = Zooming;
}

// Per frame, not per second: the field of view closes a tenth of the gap each frame.
void Gun::easeZoom() {
    eng::Camera* camera = NormalCamera.get();
    if (!camera) {
        missing("NormalCamera", "the scope does not zoom");
        return;
    }
    if (!Zooming) {
        // From 20 toward a fovTemp of 60, the first frame gives 24 and the second 27.6.
        camera->fieldOfView += (fovTemp - camera->fieldOfView) / 10.0f;
        return;
    }
    if (ZoomFOVLists.empty()) return;
    // An index outside the list keeps the current field of view and sensitivity instead of reading
    // out of bounds.
    if (IndexZoom < 0 || static_cast<std::size_t>(IndexZoom) >= ZoomFOVLists.size()) {
        reportOnce("ZoomIndex", "IndexZoom " + std::to_string(IndexZoom) + " is outside ZoomFOVLists");
        return;
    }
    const float level = ZoomFOVLists[static_cast<std::size_t>(IndexZoom)];
    // Sensitivity shrinks with the field of view: MouseSensitive 10 at level 20 gives 10 x 0.016 x
    // 20 = 3.2, so a stronger zoom aims more slowly.
    MouseSensitiveZoom = MouseSensitive * 0.16f / 10.0f * level;
    camera->fieldOfView += (level - camera->fieldOfView) / 10.0f;
}

// Sounds follow the slow motion down, but never below half speed.
void Gun::applyPitch() {
    if (auto* source = audiosource.get()) source->pitch = std::max(clock().timeScale(), 0.5f);
}

// Sways the model around its resting pose. Movement strength selects how fast and wide it bobs,
// while looking and strafing tilt it. The same easing raises the model from the lowered position
// set in Awake.
void Gun::FixedUpdate() {
    magnitude = 0.0f;
    if (const FPSInputController* input = fpsInputController.get()) {
        // Full forward plus full strafe gives 1 + 1 = 2, which is not above 2, so walking stays in
        // the middle band. Sprinting at speed 10 gives at least 10 and selects the widest sway.
        magnitude = std::abs(input->x) + std::abs(input->z);
        if (input->isSprinting) magnitude *= input->speed;
    }
    // With frequency 0 the sine is 0 and the cosine 1, so an idle rifle holds still at 0.05 x 0.3
    // = 0.015 above its resting position.
    float frequency = 0.0f;
    float amplitude = 0.05f;
    if (magnitude > 2.0f) {
        frequency = 1.4f;
        amplitude = 0.2f;
    } else if (magnitude >= 0.5f) {
        frequency = 1.0f;
        amplitude = 0.1f;
    }
    const auto t = static_cast<float>(clock().time());
    const float step = clock().deltaTime();
    // The vertical wave runs at twice the sideways rate, giving two bobs per swing. At amplitude
    // 0.2 the reach is 0.04 sideways and 0.06 vertically.
    const glm::vec3 target = positionTemp + glm::vec3(amplitude * std::sin(frequency * t * 5.0f) * 0.2f,
                                                      amplitude * std::cos(frequency * t * 10.0f) * 0.3f, 0.0f);
    transform().setLocalPosition(glm::mix(transform().localPosition(), target, std::clamp(step * 4.0f, 0.0f, 1.0f)));

    glm::vec2 turn{0.0f};
    float strafe = 0.0f;
    if (const FPSLookController* look = FPSmotor.get()) {
        turn = look->lookRotationChange;
        strafe = look->movementDirection.x;
    }
    const glm::vec3 e = eng::toEulerDegrees(rotationTemp);
    // Built from the resting rotation rather than the current one, so turns do not add up and the
    // model swings back when input stops. A movementDirection.x of 1 rolls it by 7 degrees.
    const glm::quat goal = eng::eulerDegrees({e.x + turn.x, e.y + turn.y, e.z + strafe * 7.0f});
    transform().setLocalRotation(glm::slerp(transform().localRotation(), goal, std::clamp(step * 3.0f, 0.0f, 1.0f)));
}

void Gun::playOneShot(const eng::AudioClip& clip) {
    auto* source = audiosource.get();
    if (source && clip) source->PlayOneShot(clip);
}

void Gun::missing(const std::string& field, const char* effect) {
    // The field name also serves as the key, so different missing fields are reported under
    // separate keys.
    said_.say(*this, "has no " + field + ": " + effect, field);
}

eng::Camera* Gun::bulletCamera() { return followCam.get(); }

// Detaches the follow camera from its parent before CamReset runs. A missing camera skips only the
// detaching; the reset and the clearing of tempChk still happen.
void Gun::bulletGone() {
    if (eng::Camera* camera = followCam.get()) camera->transform().setParent(nullptr, true);
    CamReset();
    tempChk = false;
}

void Gun::reportOnce(const char* key, const std::string& what) { said_.say(*this, what, key); }

float Gun::now() const { return static_cast<float>(clock().time()); }
