#include "game/weapon/ballistics/bulletRayHit.h"

#include <array>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Text.h"
#include "game/hunt/level/GamePlay_UI_Handler_GZ1.h"
#include "game/state/CoinBalance.h"
#include "game/weapon/ballistics/BulletHitReceiver.h"
#include "game/weapon/ballistics/TimeManager.h"
#include "game/weapon/ballistics/bulletDetector.h"
#include "game/weapon/ballistics/follow.h"
#include "game/weapon/rifle/Gun.h"

namespace {
constexpr float kFirstLength = 2000.0f;
constexpr float kRunningLength = 30.0f;
constexpr float kScoreLength = 1.0f;
constexpr float kZoneLength = 10.0f;
constexpr float kZoneTimeScale = 0.015f;
constexpr float kZoneRecovery = 400.0f;

constexpr std::array<bulletRayHit::ZoneScore, 5> kZoneScores{{
    {"Head", 1, "$100", 100},
    {"Brain", 2, "$200", 200},
    {"Heart", 3, "$150", 150},
    {"Lungs", 4, "$150", 150},
    {"Body", 0, "$50", 50},
}};

void dropLock(bool releaseFollowCamera) {
    if (releaseFollowCamera) Gun::camDetachChk = true;
    follow::followChk = false;
}
}  // namespace

bool bulletRayHit::Bullet_hitted = false;
bool bulletRayHit::lung_s = false;
bool bulletRayHit::Heart_s = false;
bool bulletRayHit::brain_s = false;
bool bulletRayHit::Head_s = false;
bool bulletRayHit::Body_s = false;
eng::Ref<bulletRayHit> bulletRayHit::instance;

const bulletRayHit::ZoneScore* bulletRayHit::zoneScoreFor(const std::string& tag) {
    for (const ZoneScore& row : kZoneScores) {
        if (tag == row.tag) return &row;
    }
    return nullptr;
}

bool bulletRayHit::isTarget(const eng::RaycastHit& hit) {
    eng::GameObject* object = hit.gameObject();
    return object && object->getComponent<BulletHitReceiver>() != nullptr;
}

void bulletRayHit::Awake() { instance = this; }

void bulletRayHit::Start() {
    Gun::camDetachChk = false;
    lung_s = false;
}

void bulletRayHit::FixedUpdate() {
    if (!follow::followChk) return;
    if (!firstDetecte) {
        FirstDetected();
        if (!follow::followChk) return;
    }
    if (firstDetecte) {
        RunningDetected();
        if (!follow::followChk) return;
    }
    if (runningDetect) HittingDetect();
}

void bulletRayHit::FirstDetected() {
    eng::RaycastHit hit;
    auto& physics = engine().service<eng::Physics>();
    if (!physics.raycast(transform().position(), transform().forward(), hit, kFirstLength)) return;
    if (isTarget(hit)) {
        firstDetecte = true;
    } else {
        dropLock(false);
    }
}

void bulletRayHit::RunningDetected() {
    eng::RaycastHit hit;
    auto& physics = engine().service<eng::Physics>();
    if (!physics.raycast(transform().position(), transform().forward(), hit, kRunningLength)) return;
    if (isTarget(hit)) {
        runningDetect = true;
    } else {
        dropLock(true);
    }
}

void bulletRayHit::HittingDetect() {
    auto& physics = engine().service<eng::Physics>();
    const glm::vec3 start = transform().position();
    const glm::vec3 ahead = transform().forward();
    if (physics.raycast(start, ahead, kScoreLength)) {
        scoreZone();
        return;
    }
    eng::RaycastHit hit;
    if (!physics.raycast(start, ahead, hit, kZoneLength)) return;
    if (!isTarget(hit)) {
        dropLock(true);
        return;
    }
    setZoneFlags(hit);
    if (TimeManager* manager = bulletDetector::currentTimeManager())
        manager->DoSlowotion(kZoneTimeScale, kZoneRecovery);
}

// The zone is the tag of the last (nearest) collider along the whole path ahead. The coins are
// paid and the score marked even when the HUD is missing.
void bulletRayHit::scoreZone() {
    if (Bullet_hitted) return;
    const auto hits =
        engine().service<eng::Physics>().raycastAll(transform().position(), transform().forward(), kFirstLength);
    if (hits.empty() || !hits.back().gameObject()) return;
    const ZoneScore* row = zoneScoreFor(hits.back().gameObject()->tag());
    if (!row) return;
    showZoneScore(*row);
    CoinBalance::add(row->coins);
    Bullet_hitted = true;
}

// The HUD's zone label and score text, hidden again by its routine "text_off".
void bulletRayHit::showZoneScore(const ZoneScore& row) {
    GamePlay_UI_Handler_GZ1* hud = GamePlay_UI_Handler_GZ1::instance.get();
    if (!hud) return;
    if (eng::GameObject* labels = hud->hitText.get()) {
        labels->setActive(true);
        if (auto* text = labels->getComponent<eng::Text>()) text->text.clear();
        const auto index = static_cast<std::size_t>(row.hitTextChild);
        if (eng::Transform* child = labels->transform().child(index)) {
            child->gameObject().setActive(true);
        } else {
            log().error("bulletRayHit: the HUD's hitText '" + labels->name() + "' has no child " +
                        std::to_string(index) + " for the zone \"" + row.tag + "\"; no zone label shown");
        }
    }
    if (eng::GameObject* score = hud->ScoreText.get()) {
        score->setActive(true);
        if (auto* text = score->getComponent<eng::Text>()) text->text = row.scoreText;
    }
    hud->startRoutine("text_off", hud->text_off());
}

void bulletRayHit::setZoneFlags(const eng::RaycastHit& hit) {
    const eng::GameObject& object = *hit.gameObject();
    if (object.name() == "LungAnim") lung_s = true;
    if (object.name() == "Heart") Heart_s = true;
    if (object.name() == "Brain Prefeb") brain_s = true;
    if (object.compareTag("Head")) Head_s = true;
    if (object.compareTag("Body")) Body_s = true;
}
