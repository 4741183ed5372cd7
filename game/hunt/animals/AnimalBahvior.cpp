/*
 * Runs an animal's fight with the mission player. AttackBahvior takes movement away from the path
 * mover and sets isAttacking; from then on each Update turns the animal, bites or steps closer,
 * and then settles it on the ground. The flag attackNow gates the bite: Bite clears it and a
 * delayed call sets it again. GoBack returns movement to the mover and disables this component, so
 * it has to be enabled again before another fight can run.
 */
#include "game/hunt/animals/AnimalBahvior.h"

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/hunt/animals/HuntAnimalLinks.h"
#include "game/mission/MPlayerHealth.h"

namespace {
constexpr float kGiveUpDistance = 150.0f;
constexpr float kGroundRayLength = 5.0f;
}  // namespace

void AnimalBahvior::OnEnable() {
    backTime = 0.0f;
    // Kept because Bite sets the mover's speed to 0 and Chase needs the path speed to restore it.
    smSpeed = sm ? sm->speed : 0.0f;
    eng::GameObject* player = HuntAnimalLinks::MissionPlayer();
    target = player ? &player->transform() : nullptr;
    // The flag outlives disabling, so an animal enabled many times logs this once.
    if (!player && !noPlayerLogged_) {
        noPlayerLogged_ = true;
        log().write("AnimalBahvior on '" + gameObject().name() +
                    "': no mission player; the animal neither turns nor bites");
    }
    mPlayerHealth = player ? player->getComponent<MPlayerHealth>() : nullptr;
    HuntAnimalLinks::SubscribePlayerDead(*this, [this] { OnPlayerDie(); });
}

void AnimalBahvior::OnDisable() { HuntAnimalLinks::UnsubscribePlayerDead(*this); }

void AnimalBahvior::AttackBahvior() {
    if (eng::WaypointMover* mover = sm.get()) {
        mover->stop();
        mover->setEnabled(false);
    }
    isAttacking = true;
}

void AnimalBahvior::GoBack() {
    if (eng::Animator* a = anim.get()) a->SetFloat("Speed", 1.0f);
    // When Chase calls this, it has already restored the mover's speed, so the path resumes at
    // smSpeed.
    if (eng::WaypointMover* mover = sm.get()) {
        mover->setEnabled(true);
        mover->startMove();
    }
    isAttacking = false;
    setEnabled(false);
}

void AnimalBahvior::AttackOnPlayer() { attackNow = true; }

void AnimalBahvior::OnPlayerDie() { engine().destroy(gameObject()); }

void AnimalBahvior::Update() {
    if (!isAttacking) return;
    const float dt = time().deltaTime();
    // Runs while biting too, and only Chase resets it during a fight. After 25 seconds of biting
    // with goingBackTime 20, the first chase step makes the give-up check at once.
    backTime += dt;
    if (!target) return;  // no mission player in this scene
    FacePlayer();
    const float d = glm::distance(transform().position(), target->position());
    if (d <= attackingDistance) {
        if (attackNow) Bite();
    } else {
        Chase(dt);
    }
    SnapToGround();
}

void AnimalBahvior::FacePlayer() {
    const glm::vec3 own = transform().position();
    const glm::vec3 player = target->position();
    if (player.x == own.x && player.z == own.z) return;  // straight above or below: no heading
    // Aims at the player's x and z but at the animal's own height, so it turns without tilting up
    // or down.
    transform().lookAt(glm::vec3(player.x, own.y, player.z));
}

void AnimalBahvior::Bite() {
    if (eng::GameObject* blood = HuntAnimalLinks::MissionBloodImage()) blood->setActive(true);
    if (MPlayerHealth* health = mPlayerHealth.get()) health->Damage(attackDamage);
    if (eng::WaypointMover* mover = sm.get()) mover->speed = 0.0f;
    attackNow = false;
    eng::Animator* a = anim.get();
    if (a) a->SetFloat("Speed", 0.0f);
    eng::AudioSource* source = attackAudioSource.get();
    if (source && !attackClips.empty()) {
        // The pick indexes the list directly, so it must stay below the size: three clips allow 0
        // to 2.
        const int pick = random().range(0, static_cast<int>(attackClips.size()));
        source->clip = attackClips[static_cast<std::size_t>(pick)];
        source->Play();
    }
    if (a) a->SetTrigger("Attack");
    // The call goes by name, so this string must stay in step with the method that sets attackNow
    // again.
    invoke("AttackOnPlayer", static_cast<double>(attackDelay));
}

void AnimalBahvior::Chase(float dt) {
    if (eng::WaypointMover* mover = sm.get()) mover->speed = smSpeed;
    if (eng::Animator* a = anim.get()) a->SetFloat("Speed", 1.0f);
    const glm::vec3 own = transform().position();
    const glm::vec3 toPlayer = target->position() - own;
    const float gap = glm::length(toPlayer);
    const float step = speed * dt;
    // Lands on the player when the gap is within one step, which prevents overshooting and keeps a
    // zero gap out of the division. With speed 4 and dt 0.05 the step is 0.2: a gap of 10 shrinks
    // to 9.8, a gap of 0.1 closes fully.
    transform().setPosition(gap <= step || gap <= 0.0f ? target->position() : own + toPlayer / gap * step);
    if (backTime > goingBackTime) {
        backTime = 0.0f;
        // Measured after this frame's step; exactly 150 still counts as near enough to go on.
        if (glm::distance(transform().position(), target->position()) > kGiveUpDistance) GoBack();
    }
}

void AnimalBahvior::SnapToGround() {
    eng::RaycastHit hit;
    const glm::vec3 own = transform().position();
    const auto mask = static_cast<eng::LayerMask>(ignoreMask);
    // Without a hit the height stays as Chase left it, and Chase moves in all three dimensions, so
    // it may rise or sink toward the player.
    if (!engine().service<eng::Physics>().raycast(own, glm::vec3(0, -1, 0), hit, kGroundRayLength, mask)) return;
    if (eng::GameObject* struck = hit.gameObject()) log().write(struck->name());
    transform().setPosition(glm::vec3(own.x, hit.point.y, own.z));
}
