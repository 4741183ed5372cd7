/*
 * Drives a dog that chases the tagged player, turns toward it and bites within stopping distance.
 * Update refreshes Target and the distance first, since Follow and TurnTowardPlayer use Target
 * without a null check. A bite only schedules the collider's on and off calls, so the window opens
 * and closes outside Update. Each path through Update ends in RecordYaw, which keeps the yaw
 * change a one-frame value.
 */
#include "game/hunt/animals/PrisonDogcontroller.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {
constexpr float kTurnRate = 6.0f;
constexpr double kColliderOnDelay = 0.5;
constexpr double kColliderOffDelay = 1.5;
constexpr float kAttackVolume = 0.6f;

// Signed shortest turn from `from` to `to`, degrees in (-180, 180].
float deltaAngle(float from, float to) {
    // fmod keeps the sign of its first operand, hence the two corrections: 350 to 10 gives -340,
    // then 20; 10 to 350 gives 340, then -20.
    float d = std::fmod(to - from, 360.0f);
    if (d < 0.0f) d += 360.0f;
    if (d > 180.0f) d -= 360.0f;
    return d;
}
}  // namespace

void PrisonDogcontroller::Start() {
    animator = getComponent<eng::Animator>();
    if (!animator) animator = gameObject().getComponentInChildren<eng::Animator>(true);
    navAgent = getComponent<eng::NavMeshAgent>();
    audio = getComponent<eng::AudioSource>();
    YPrevAngle = transform().eulerAngles().y;
}

void PrisonDogcontroller::Update() {
    eng::GameObject* player = engine().findWithTag("Player");
    Target = player;
    if (!player) {
        RecordYaw();
        return;
    }
    distance = glm::distance(transform().position(), player->transform().position());
    if (dead) {
        // The enabled test makes this shutdown run once rather than on every frame after death.
        if (eng::NavMeshAgent* agent = navAgent.get(); agent && agent->enabled()) {
            agent->stop();
            agent->setEnabled(false);
        }
        RecordYaw();
        return;
    }
    // Follow comes before the reach test because it writes the agent's stoppingDistance, which
    // that test reads.
    if (distance < max_followdistance) Follow();
    const eng::NavMeshAgent* agent = navAgent.get();
    const float stopping = agent ? agent->stoppingDistance : navstopdistance;
    canPunch = distance <= stopping;
    if (canPunch) TurnTowardPlayer(time().deltaTime());
    if (canPunch) {
        // The timer grows only while the player is in reach and keeps its value when the player
        // leaves. With punchRate 1 and frames of 0.4 s it reads 0.4, 0.8, 1.2, and the fourth
        // frame bites and resets it.
        if (rate > punchRate) {
            punch = true;
            rate = 0.0f;
            Bite();
        } else {
            rate += time().deltaTime();
            if (punch) Bite();
        }
    } else {
        punch = false;
    }
    RecordYaw();
}

void PrisonDogcontroller::Follow() {
    eng::NavMeshAgent* agent = navAgent.get();
    if (!agent) return;
    if (!agent->enabled()) agent->setEnabled(true);
    agent->stoppingDistance = navstopdistance;
    agent->setDestination(Target->transform().position());
    if (eng::Animator* a = animator.get()) {
        // The ratio is 0 at rest and 1 at full agent speed; the guard avoids dividing by a zero
        // speed.
        const float pace = agent->speed > 0.0f ? glm::length(agent->velocity()) / agent->speed : 0.0f;
        a->SetFloat("speed", pace);
    }
}

void PrisonDogcontroller::Bite() {
    punch = false;
    eng::AudioSource* source = audio.get();
    if (source) {
        // The looping bark gives way to the attack sound here, and re_offcollider starts it again.
        // Stopping the source before PlayOneShot keeps the stop from cutting off the new sound.
        source->clip = {};
        source->loop = false;
        source->Stop();
    }
    if (eng::Animator* a = animator.get()) a->SetTrigger("Attack");
    invoke("re_oncollider", kColliderOnDelay);
    invoke("re_offcollider", kColliderOffDelay);
    if (source && attacksound) source->PlayOneShot(attacksound, kAttackVolume);
}

void PrisonDogcontroller::TurnTowardPlayer(float dt) {
    const glm::vec3 toPlayer = Target->transform().position() - transform().position();
    // Straight above or below there is no heading; atan2(0, 0) would yield 0 and swing the dog
    // toward yaw 0.
    if (toPlayer.x == 0.0f && toPlayer.z == 0.0f) return;
    const float targetYaw = glm::degrees(std::atan2(toPlayer.x, toPlayer.z));
    const glm::vec3 euler = transform().eulerAngles();
    // The clamp stops frames longer than 1/6 s from overshooting. At dt 0.02 the factor is 0.12,
    // so a gap of 90 degrees closes by 10.8.
    const float t = glm::clamp(dt * kTurnRate, 0.0f, 1.0f);
    const float yaw = euler.y + deltaAngle(euler.y, targetYaw) * t;
    transform().setEulerAngles(glm::vec3(euler.x, yaw, euler.z));
}

void PrisonDogcontroller::RecordYaw() {
    const float yaw = transform().eulerAngles().y;
    m_Yaw = deltaAngle(YPrevAngle, yaw);
    YPrevAngle = yaw;
}

void PrisonDogcontroller::re_oncollider() {
    if (eng::CapsuleCollider* bite = enemycol.get()) bite->setEnabled(true);
}

void PrisonDogcontroller::re_offcollider() {
    if (eng::CapsuleCollider* bite = enemycol.get()) bite->setEnabled(false);
    if (eng::AudioSource* source = audio.get()) {
        source->clip = barksound;
        source->loop = true;
        source->Play();
    }
}
