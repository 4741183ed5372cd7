// The bullet's casts: the swept hit cast (launch and flight), the far and close look-aheads
// and the trajectory prediction.
#include <algorithm>
#include <cstdio>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/QueryFilter.h"
#include "engine/physics/RayHit.h"
#include "engine/physics/Rigidbody.h"
#include "game/journal/ShotReport.h"
#include "game/weapon/ballistics/BulletFlight.h"
#include "game/weapon/ballistics/BulletHitReceiver.h"
#include "game/weapon/ballistics/kit/ActionPreset.h"

namespace {
// Also lifts the 0.2 that Update stores for a bullet that did not move, so a flight cast still
// covers 2 units.
constexpr float kShortestCast = 2.0f;       // units
constexpr float kWithinLaunchCone = 0.5f;   // cos 60 degrees
constexpr double kParticleSeconds = 7.0;    // game time
constexpr double kEndedSeconds = 3.0;       // game time, after the bullet has ended
constexpr double kDebugLineSeconds = 10.0;  // game time
constexpr float kPredictionStep = 1.0f;     // units per trajectory step
// Keeps the float-to-int conversion in predictTrajectory defined: 1e9 fits a 32-bit int, whose
// largest value is 2147483647.
constexpr float kMostPredictionSteps = 1.0e9f;

bool contains(const std::vector<std::string>& tags, const std::string& tag) {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

// The threshold avoids dividing by a length near zero, which would put infinities or NaN into the
// casts. The fallback is returned as it is, so it should already have unit length.
glm::vec3 directionOf(glm::vec3 v, glm::vec3 fallback) {
    const float length = glm::length(v);
    return length > 1e-12f ? v / length : fallback;
}
}  // namespace

bool BulletFlight::ignoredTag(const std::string& tag) const {
    return contains(IgnoreTag, tag) || tag == gameObject().tag();
}

// Looks only at the struck object itself, not its parents. A child collider without its own
// receiver therefore counts as plain surface and gets the bullet's ParticleHit.
BulletHitReceiver* BulletFlight::receiverOf(const eng::RaycastHit& hit) const {
    eng::GameObject* object = hit.gameObject();
    return object ? object->getComponent<BulletHitReceiver>() : nullptr;
}

// Returns true when at least one hit was processed. launch relies on this to skip the look-aheads
// after a point-blank hit; FixedUpdate ignores it and reads `hited` instead.
bool BulletFlight::hitCast(CastMode mode) {
    const bool launching = mode == CastMode::Launch;
    eng::Rigidbody* rb = body();
    const glm::vec3 direction =
        launching ? initialDirection : directionOf(rb ? rb->velocity() : glm::vec3(0.0f), transform().forward());
    const float length = std::max(launching ? FirstRaylength : runningmMagnitude, kShortestCast);
    // The launch cast looks forward from the spawn point, while a flight cast starts behind the
    // bullet and ends at it. A bullet at x = 100 flying along +x with runningmMagnitude 16 sweeps
    // from 84 to 100; with 0.2 it sweeps from 98 to 100.
    const glm::vec3 start = launching ? initialPosition : transform().position() - direction * length;
    if (lineRenderer) drawDebugLine(start, direction, length);

    const auto hits = engine().service<eng::Physics>().raycastAll(start, direction, length, kHitCastLayers);
    std::vector<Candidate> candidates = collectCandidates(hits);
    // Only the candidates are sorted; `hits` must keep its order because each candidate refers to
    // it by index. Hits at equal distance stay in cast order.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
    bool processed = false;
    for (const Candidate& candidate : candidates) {
        // `destroyed` does not end this loop, so one cast through three colliders processes all
        // three even with DestroyWhenHit, limits permitting. With HitCountMax 10 and twelve fresh
        // candidates, the nearest ten are processed and the other two are dropped for good, since
        // they are already in hittedList.
        if (hitcount >= HitCountMax) break;
        // Receivers and messages set off by a nearer hit may have removed this collider, so its
        // entry in `hits` is used only after this check.
        if (!candidate.collider) continue;
        processHit(mode, hits[candidate.index], direction);
        processed = true;
    }
    // Runs once per bullet, because FixedUpdate makes no more hit casts after `destroyed` is set.
    if (destroyed) {
        if (ActionPreset* preset = actionPreset.get()) preset->OnBulletDestroy(*this);
        engine().destroy(gameObject(), kEndedSeconds);
    }
    return processed;
}

// Colliders within 60 degrees of the launch direction, not ignored and not counted before;
// each dooms the bullet at the end of this frame.
std::vector<BulletFlight::Candidate> BulletFlight::collectCandidates(const std::vector<eng::RaycastHit>& hits) {
    std::vector<Candidate> candidates;
    for (std::size_t i = 0; i < hits.size(); ++i) {
        const eng::RaycastHit& hit = hits[i];
        eng::GameObject* object = hit.gameObject();
        if (!hit.collider || !object) continue;
        const glm::vec3 toHit = hit.point - initialPosition;
        const float reach = glm::length(toHit);
        // Measured from the launch point, not from the start of the cast. With launch direction
        // (0, 0, 1), an offset of (3, 0, 4) has length 5 and cosine 0.8 and is kept, while (12, 0,
        // 5) has length 13 and cosine about 0.38 and is dropped. The negated comparison also drops
        // a zero or NaN distance.
        if (!(reach > 0.0f) || glm::dot(toHit / reach, initialDirection) <= kWithinLaunchCone) continue;
        if (ignoredTag(object->tag())) continue;
        // Successive sweeps can overlap because of the minimum length, and this keeps a collider
        // from being hit twice. Two colliders on one object still count separately.
        const bool counted = std::any_of(hittedList.begin(), hittedList.end(),
                                         [&](const eng::Ref<eng::Collider>& c) { return c.get() == hit.collider; });
        if (counted) continue;
        hittedList.emplace_back(hit.collider);
        candidates.push_back({i, reach, object->name(), eng::Ref<eng::Collider>(hit.collider)});
        engine().destroy(gameObject());
        // Tells LateUpdate to take the follow camera off the bullet before the removal requested
        // above carries it away.
        endsThisFrame_ = true;
    }
    return candidates;
}

void BulletFlight::processHit(CastMode mode, const eng::RaycastHit& hit, glm::vec3 direction) {
    // Set before the receiver is handled, because `firsthited` silences the preset: a hit from the
    // launch cast sends no TargetHited and no later detection events.
    if (mode == CastMode::Launch) {
        firsthited = true;
    } else {
        hited = true;
    }
    // Copied now, because the receiver or the messages may remove the struck object before the tag
    // is compared with DestroyerTag below.
    const std::string tag = hit.gameObject()->tag();
    eng::Transform* struck = hit.transform();
    if (eng::Rigidbody* pushed = hit.rigidbody()) pushed->addForce(direction * static_cast<float>(HitForce));
    eng::GameObject* particle = nullptr;
    double particleSeconds = kParticleSeconds;
    BulletHitReceiver* receiver = receiverOf(hit);
    ShotReport::struck(shot_, time().time(), glm::distance(pointShoot, hit.point), hit.gameObject()->name(), tag,
                       receiver != nullptr);
    // A receiver replaces the bullet's own effect entirely: when it has no ParticleHit, no
    // particle appears.
    if (receiver) {
        hitReceiver(hit, *receiver, particle, particleSeconds);
    } else if (eng::GameObject* effect = ParticleHit.get()) {
        particle = &engine().instantiate(*effect);
        particle->transform().setPosition(hit.point);
        if (struck) particle->transform().setRotation(struck->rotation());
    }
    if (particle) {
        // Turns the effect to face out of the surface. A zero normal has no direction, so the
        // rotation taken from the struck object then stays.
        if (glm::length(hit.normal) > 0.0f) particle->transform().setForward(hit.normal);
        if (ParticleSticky && struck) particle->transform().setParent(struck, true);
        engine().destroy(*particle, particleSeconds);
    }
    ShotReport::hitDone();
    ++hitcount;
    // The count is raised first, so with HitCountMax 10 the tenth hit ends the bullet. With
    // DestroyWhenHit off, a collider whose tag is in DestroyerTag still ends it at once.
    if (DestroyWhenHit || hitcount >= HitCountMax || contains(DestroyerTag, tag)) destroyed = true;
}

// The struck receiver, and through the messages whatever takes damage above it.
void BulletFlight::hitReceiver(const eng::RaycastHit& hit, BulletHitReceiver& receiver, eng::GameObject*& particle,
                               double& particleSeconds) {
    // Both are held as references that can turn empty, since the calls below may remove the struck
    // object or its receiver.
    eng::Ref<eng::GameObject> struck = hit.gameObject();
    eng::Ref<BulletHitReceiver> target = &receiver;
    if (eng::GameObject* effect = receiver.ParticleHit.get()) {
        particle = &engine().instantiate(*effect);
        particle->transform().setPosition(hit.point);
        if (hit.transform()) particle->transform().setRotation(hit.transform()->rotation());
        particleSeconds = static_cast<double>(receiver.DecayDuration);
    }
    // The preset hears of the hit before the bullet is moved and before damage is done, so it
    // still sees the bullet where the cast left it.
    if (ActionPreset* preset = actionPreset.get(); preset && !firsthited)
        preset->TargetHited(*this, receiver, hit.point);
    transform().setPosition(hit.point);
    // OnHit must come before the damage message: the zone tells the character above it which
    // bullet struck, and that keeps one bullet from counting twice.
    if (target) target->OnHit(hit, *this);
    if (struck) struck->sendMessageUpwards(DamageMethodName, eng::Value(static_cast<float>(Damage)));
    gameObject().sendMessageUpwards(DoHitMethodName);
}

// Dereferences lineRenderer unchecked; the caller tests it first.
void BulletFlight::drawDebugLine(glm::vec3 start, glm::vec3 direction, float length) {
    eng::GameObject& line = engine().instantiate(*lineRenderer);
    line.transform().setPosition(start);
    if (glm::length(direction) > 0.0f) line.transform().setForward(direction);
    char name[160];
    std::snprintf(name, sizeof name, "laser %g direction (%.1f, %.1f, %.1f)", static_cast<double>(length),
                  static_cast<double>(direction.x), static_cast<double>(direction.y), static_cast<double>(direction.z));
    line.setName(name);
    engine().destroy(line, kDebugLineSeconds);
}

// Used at launch when the bullet has no gravity, so a straight ray matches its path. Each receiver
// on the ray is reported, in the order the cast returns them.
void BulletFlight::farLookAhead() {
    const auto hits =
        engine().service<eng::Physics>().raycastAll(transform().position(), transform().forward(), DetectorLength);
    for (const eng::RaycastHit& hit : hits) {
        eng::GameObject* object = hit.gameObject();
        if (!hit.collider || !object || ignoredTag(object->tag())) continue;
        BulletHitReceiver* receiver = receiverOf(hit);
        ActionPreset* preset = actionPreset.get();
        if (receiver && preset && !firsthited) preset->FirstDetected(*this, *receiver, hit.point);
    }
}

// Marches the launch arc about one unit per step and reports the first receiver on it.
// Nothing moves while it marches, so the scene is synced once by the service's own query and
// the 2000 short casts go straight to its query layer: through the service each cast would
// look over every collider's size numbers again (about 16 ms per shot among 1000 colliders).
void BulletFlight::predictTrajectory() {
    const float speed = glm::length(initialVelocity);
    // Zero speed would make the time step below infinite; the negated form also stops on NaN.
    if (!(speed > 0.0f)) return;
    eng::Rigidbody* rb = body();
    auto& physics = engine().service<eng::Physics>();
    const glm::vec3 g = rb && rb->useGravity ? physics.gravity() : glm::vec3(0.0f);
    // Cut to a whole number; NaN, negatives and sizes past any int read as what an int can hold.
    const int steps = DetectorLength >= 1.0f ? static_cast<int>(std::min(DetectorLength, kMostPredictionSteps)) : 0;
    // Time to cover one unit at launch speed. At 790 units per second this is about 0.00127 s, so
    // 2000 steps look about 2.5 s ahead.
    const float dt = kPredictionStep / speed;
    physics.raycast(initialPosition, initialDirection, 0.0f);  // syncs the scene for the march
    eng::QueryFilter filter;
    // The march bypasses the service, so its trigger setting has to be copied into the filter by
    // hand.
    filter.hitTriggers = physics.queriesHitTriggers();
    std::vector<eng::RayHit> hits;
    glm::vec3 p = initialPosition;
    glm::vec3 v = initialVelocity;
    for (int step = 1; step <= steps; ++step) {
        // Uses the velocity from the start of the step, so `v` may change only afterwards. At
        // speed 100 with gravity 10 downward, dt is 0.01: a level shot advances 1 unit and drops
        // 0.0005, then gains 0.1 of downward speed.
        const glm::vec3 next = p + v * dt + g * 0.5f * dt * dt;
        v += g * dt;
        physics.world().raycastAll(p, directionOf(next - p, initialDirection), kPredictionStep, hits, filter);
        for (const eng::RayHit& hit : hits) {
            eng::Collider* collider = physics.colliderOf(hit.collider);
            eng::GameObject* object = collider ? &collider->gameObject() : nullptr;
            if (!object || ignoredTag(object->tag())) continue;
            auto* receiver = object->getComponent<BulletHitReceiver>();
            // Colliders without a receiver do not stop the march, so a receiver behind a wall is
            // still reported.
            if (!receiver) continue;
            ActionPreset* preset = actionPreset.get();
            if (preset && !firsthited) preset->FirstDetected(*this, *receiver, hit.point);
            return;
        }
        p = next;
    }
}

// Runs every physics step until a flight cast hits. `targetdetected` limits the preset to one
// TargetDetected per bullet, for the first suitable receiver in cast order.
void BulletFlight::closeLookAhead() {
    const auto hits =
        engine().service<eng::Physics>().raycastAll(transform().position(), transform().forward(), RunningRaylength);
    for (const eng::RaycastHit& hit : hits) {
        eng::GameObject* object = hit.gameObject();
        if (!hit.collider || !object || ignoredTag(object->tag())) continue;
        BulletHitReceiver* receiver = receiverOf(hit);
        ActionPreset* preset = actionPreset.get();
        if (!receiver || !preset || firsthited || targetdetected) continue;
        preset->TargetDetected(*this, *receiver, hit.point);
        targetdetected = true;
    }
}
