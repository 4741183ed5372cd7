/*
 * Casts the aim ray each frame and turns the result into the sight's look, the zone word, the
 * distance text and the bullet lock. A target sets the shared follow flag that the bullets'
 * look-ahead depends on, while an obstacle only changes the display. The interface elements are
 * optional, and a missing one does not stop the lock.
 */
#include "game/weapon/ballistics/camRAy.h"

#include <array>
#include <cmath>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/weapon/ballistics/bulletRayHit.h"
#include "game/weapon/ballistics/follow.h"

namespace {
constexpr float kAimLength = 2000.0f;
constexpr glm::vec4 kLockColour{0.0f, 1.0f, 0.0f, 1.0f};
constexpr glm::vec4 kObstacleColour{1.0f, 0.0f, 0.0f, 1.0f};

// These tags differ from the scored ones: "Tail" and "Leg" have a word here, while "Brain" and
// "Heart" have none.
constexpr std::array<std::pair<const char*, const char*>, 5> kZoneWords{{
    {"Head", "HEAD"},
    {"Tail", "Tail"},
    {"Leg", "Leg"},
    {"Lungs", "LUNGS"},
    {"Body", "BODY"},
}};

void setAimLook(eng::Image* aim, glm::vec4 colour, bool animate) {
    if (!aim) return;
    aim->color = colour;
    // The animator is optional as well; without one only the colour changes.
    if (auto* animator = aim->gameObject().getComponent<eng::Animator>()) animator->setEnabled(animate);
}
}  // namespace

eng::Ref<camRAy> camRAy::instance;

const char* camRAy::zoneWordFor(const std::string& tag) {
    for (const auto& [zoneTag, word] : kZoneWords) {
        if (tag == zoneTag) return word;
    }
    return nullptr;
}

void camRAy::Awake() { instance = this; }

void camRAy::Update() {
    eng::RaycastHit hit;
    auto& physics = engine().service<eng::Physics>();
    const auto mask = static_cast<eng::LayerMask>(ignoreMask);
    // With nothing in range the sight, the texts and the lock stay as the last hit left them.
    if (!physics.raycast(transform().position(), transform().forward(), hit, kAimLength, mask)) return;
    if (!bulletRayHit::isTarget(hit)) {
        showObstacle();
        return;
    }
    // The target test has already shown that the hit has an object, so its transform can be
    // dereferenced.
    showTarget(*hit.transform());
}

void camRAy::FirstDetected(BulletFlight& bullet, BulletHitReceiver& target, glm::vec3 point) {
    ActionPreset::FirstDetected(bullet, target, point);
}

void camRAy::showObstacle() {
    setAimLook(simpleAim.get(), kObstacleColour, false);
    if (showDistance) showDistance->setEnabled(false);
    if (BodyDetectiontext) BodyDetectiontext->setEnabled(false);
}

void camRAy::showTarget(const eng::Transform& struck) {
    // A second cast collects the colliders along the line, because the word comes from the last
    // entry's tag and not from the first ray's hit.
    const auto hits =
        engine().service<eng::Physics>().raycastAll(transform().position(), transform().forward(), kAimLength);
    if (!hits.empty() && hits.back().gameObject()) {
        const char* word = zoneWordFor(hits.back().gameObject()->tag());
        // An unknown tag leaves the label as it was, including its last word.
        if (word && BodyDetectiontext) {
            BodyDetectiontext->setEnabled(true);
            BodyDetectiontext->text = word;
        }
    }
    setAimLook(simpleAim.get(), kLockColour, true);
    // Set before the distance label is checked, so a scene without that label still locks.
    follow::followChk = true;
    if (!showDistance) return;
    showDistance->setEnabled(true);
    // Measured to the struck object's own position, not to the point where the ray met its
    // collider.
    const float distance = glm::distance(struck.position(), transform().position());
    // Rounds to the nearest whole unit: 152.4 shows as "152M" and 152.5 as "153M".
    showDistance->text = std::to_string(std::lround(distance)) + "M";
}
