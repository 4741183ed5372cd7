/*
 * Keeps a character's health and carries out its death. ApplyDamage and Damage differ in their
 * sounds and animation, then meet in TakeHealth, which updates the bar and calls Death at zero.
 * Death chooses its outcome by tag: a player fails the level, an enemy is reported as a kill.
 * NoteBulletStrike arms a flag that the next ApplyDamage consumes, so one bullet passing through
 * two hit zones costs health once.
 */
#include "game/hunt/animals/DamageCharacter.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/hunt/animals/HuntAnimalLinks.h"
#include "game/hunt/animals/kit/ObjectiveTracker.h"
#include "game/journal/ShotReport.h"
#include "game/weapon/ballistics/TimeManager.h"

void DamageCharacter::Start() {
    PlayerDied = false;
    currentHealth = TotalHealth;
    if (eng::Image* bar = HealthBar.get()) bar->setFillAmount(currentHealth / TotalHealth);
}

void DamageCharacter::ApplyDamage(float damageReceived) {
    // Comes first so that a repeated message neither plays the sound nor shows the bar. Damage has
    // no such test and counts each call.
    if (SwallowRepeatedBullet()) return;
    if (gameObject().compareTag("Player")) PlayOnce(hitsound);
    ShowBar(true);
    TakeHealth(damageReceived);
}

void DamageCharacter::Damage(float damageReceived) {
    PlayOnce(hitsound);
    ShowBar(true);
    // A case-sensitive search anywhere in the name, so renaming the object can switch this
    // reaction on or off.
    if (gameObject().name().find("Lion") != std::string::npos) {
        if (auto* animator = getComponent<eng::Animator>()) animator->SetTrigger("Hit");
    }
    TakeHealth(damageReceived);
}

void DamageCharacter::TakeHealth(float damageReceived) {
    currentHealth -= damageReceived;
    // Health is not clamped: 20 left and a hit of 50 reports -30.
    if (!gameObject().compareTag("Player")) ShotReport::damaged(damageReceived, currentHealth);
    if (eng::Image* bar = HealthBar.get()) bar->setFillAmount(currentHealth / TotalHealth);
    // PlayerDied is set only for the player, so an enemy can get here repeatedly; died_ inside
    // Death stops the repeats.
    if (currentHealth <= 0.0f && !PlayerDied) Death();
}

void DamageCharacter::Death() {
    // A character dies once: later hits of the same frame (the object goes at its end), or
    // bites on a dead player, must not spawn a second body or count a second kill.
    if (died_) return;
    died_ = true;
    ShowBar(false);
    if (eng::GameObject* body = DeathObject.get()) {
        engine().instantiate(*body, transform().position(), transform().rotation());
        // The object lives until the end of the frame, so the tag branches below still run on it.
        engine().destroy(gameObject());
    }
    if (gameObject().compareTag("Player")) {
        PlayOnce(deadSound);
        const bool failed = HuntAnimalLinks::LevelFailed();
        PlayerDied = true;
        // A hunt completion already on its way stands (its wait runs on game time): no freeze.
        if (failed) TimeManager::holdTimeScale(time(), 0.0f);
    }
    if (gameObject().compareTag("Enemy")) {
        ShotReport::killed(gameObject().name());
        ObjectiveTracker::NotifyEnemyKilled();
        PlayOnce(deadSound);
        if (HuntAnimalLinks::HuntLevelRunning()) HuntAnimalLinks::HuntKill();
    }
}

void DamageCharacter::Fail() { HuntAnimalLinks::LevelFailed(); }

void DamageCharacter::NoteBulletStrike(const void* bullet) {
    const std::int64_t frame = time().frameCount();
    // The first zone stores bullet and frame and its message counts; a second zone with the same
    // pair arms the flag. The frame is compared as well because a later bullet may reuse the same
    // address.
    if (bullet == lastBullet_ && frame == lastBulletFrame_) {
        swallowNext_ = true;
        return;
    }
    lastBullet_ = bullet;
    lastBulletFrame_ = frame;
    swallowNext_ = false;
}

bool DamageCharacter::SwallowRepeatedBullet() {
    // The frame test keeps a flag whose message never came from cancelling a hit in a later frame.
    // Clearing it below limits each arming to one message.
    const bool swallow = swallowNext_ && time().frameCount() == lastBulletFrame_;
    swallowNext_ = false;
    return swallow;
}

void DamageCharacter::ShowBar(bool shown) {
    eng::Image* bar = HealthBar.get();
    if (!bar) return;
    if (eng::Transform* container = bar->transform().parent()) container->gameObject().setActive(shown);
}

void DamageCharacter::PlayOnce(const eng::AudioClip& clip) {
    eng::AudioSource* source = audioSource.get();
    if (source && clip) source->PlayOneShot(clip);
}
