/*
 * Registers the animal components with the engine: a name for each kind, the fields content may
 * set and the operations that can be called by name. registerHuntAnimalKinds is the entry point
 * and runs one helper per group of kinds. Operations meant for code alone go through listOnly,
 * which records a name and an argument count but nothing to call. Two static members are published
 * beside the kinds in the StaticsTable. The strings are the keys content uses, so a C++ member can
 * be renamed freely while a changed string breaks what refers to it.
 */
#include "game/hunt/animals/HuntAnimalKinds.h"

#include "engine/audio/AudioFields.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Statics.h"
#include "engine/physics/PhysicsFields.h"
#include "engine/ui/OperationBinding.h"
#include "game/hunt/animals/AnimalBahvior.h"
#include "game/hunt/animals/AnimalWaypointMover.h"
#include "game/hunt/animals/Animal_Detection.h"
#include "game/hunt/animals/ChangeAi.h"
#include "game/hunt/animals/Change_Health_Bar.h"
#include "game/hunt/animals/CheckAIWorking.h"
#include "game/hunt/animals/DamageCharacter.h"
#include "game/hunt/animals/DamageManager.h"
#include "game/hunt/animals/DeadEnemy.h"
#include "game/hunt/animals/Enemy.h"
#include "game/hunt/animals/HitEffect.h"
#include "game/hunt/animals/Hit_Body.h"
#include "game/hunt/animals/Hit_Brain.h"
#include "game/hunt/animals/Hit_Head.h"
#include "game/hunt/animals/Hit_Heart.h"
#include "game/hunt/animals/Hit_Lungs.h"
#include "game/hunt/animals/Hit_Normal.h"
#include "game/hunt/animals/Hit_Tail.h"
#include "game/hunt/animals/PrisonDogcontroller.h"
#include "game/hunt/animals/damageGiver.h"
#include "game/hunt/animals/dinoDie.h"
#include "game/hunt/animals/kit/AnimalAI.h"
#include "game/hunt/animals/kit/ObjectiveTracker.h"

namespace game {

namespace {

// An operation that code calls with arguments content cannot give (a ray hit, a vector): it is
// listed by `sniper kinds` with its argument count, but neither content, scripts nor messages
// can call it. So the bullet's one-argument "ApplyDamage" message never reaches a
// DamageManager.
template <class Builder>
void listOnly(Builder& kind, const char* name, int arity) {
    eng::OpInfo op;
    op.name = name;
    op.arity = arity;
    // Assignment replaces whatever this name held before, so one name carries one argument count.
    // An overloaded method has to settle on one of its forms, as ApplyDamage does below.
    kind.info().ops[name] = std::move(op);
}

// One template serves the damaging zones because they share all their fields through DamageZone
// and its base. Field types are spelled out since a pointer such as &Zone::ParticleHit has the
// base class in its type; naming the field type lets it convert to a pointer into Zone instead of
// relying on deduction.
template <class Zone>
void addZone(const char* name) {
    auto kind = eng::ComponentRegistry::global().add<Zone>(name);
    // The builder's type depends on Zone, so each member template call needs the word template, or
    // the following < would be read as less-than.
    kind.template field<eng::Ref<eng::GameObject>>("ParticleHit", &Zone::ParticleHit)
        .template field<eng::Ref<eng::GameObject>>("rootObject", &Zone::rootObject)
        .template field<float>("DecayDuration", &Zone::DecayDuration)
        .template field<eng::AudioClip>("HitSound", &Zone::HitSound)
        .template field<int>("Suffix", &Zone::Suffix)
        .template field<float>("DamageMult", &Zone::DamageMult)
        .template field<eng::Ref<DamageManager>>("damageManage", &Zone::damageManage);
    listOnly(kind, "OnHit", 2);
}

// These kinds differ in their constructor defaults alone, and the Suffix and DamageMult fields let
// a scene override them. By default a 30-point bullet deals 90 through Hit_Head, Hit_Brain,
// Hit_Heart or Hit_Lungs and 30 through Hit_Body or Hit_Tail.
void addZones() {
    addZone<Hit_Head>("Hit_Head");
    addZone<Hit_Brain>("Hit_Brain");
    addZone<Hit_Heart>("Hit_Heart");
    addZone<Hit_Lungs>("Hit_Lungs");
    addZone<Hit_Body>("Hit_Body");
    addZone<Hit_Tail>("Hit_Tail");
    // Written out by hand because Hit_Normal has no Suffix, DamageMult or damageManage, so addZone
    // would not compile for it. Its rootObject is its own member and needs no spelled-out type,
    // unlike the inherited fields.
    auto normal = eng::ComponentRegistry::global().add<Hit_Normal>("Hit_Normal");
    normal.field<eng::Ref<eng::GameObject>>("ParticleHit", &Hit_Normal::ParticleHit)
        .field("rootObject", &Hit_Normal::rootObject)
        .field<float>("DecayDuration", &Hit_Normal::DecayDuration)
        .field<eng::AudioClip>("HitSound", &Hit_Normal::HitSound);
    listOnly(normal, "OnHit", 2);
}

void addHealth() {
    auto& registry = eng::ComponentRegistry::global();
    auto animal = registry.add<DamageManager>("DamageManager");
    // hp is the starting health; tempHP is left out because OnEnable copies it from hp. Die called
    // by name kills whatever health remains, and its own guard keeps a second call from counting
    // another kill.
    animal.field("deadbody", &DamageManager::deadbody)
        .field("hp", &DamageManager::hp)
        .field("footStepAudioSource", &DamageManager::footStepAudioSource)
        .field("footStepDelay", &DamageManager::footStepDelay)
        .field("sm", &DamageManager::sm)
        .field("healthCanvas", &DamageManager::healthCanvas)
        .field("healthBar", &DamageManager::healthBar)
        .op("CheckForPlayerDistance", &DamageManager::CheckForPlayerDistance)
        .op("Die", &DamageManager::Die);
    listOnly(animal, "ApplyDamage", 4);  // also the three-argument form
    // KilledAnimal belongs to the class and not to one animal, so it is published by address here
    // instead of as a field. A static member lives as long as the program, which keeps the pointer
    // valid.
    eng::StaticsTable::global().add("DamageManager.KilledAnimal", &DamageManager::KilledAnimal);
    // ApplyDamage is a callable operation on this kind, unlike on DamageManager, so a damage
    // message sent by that name can arrive here.
    registry.add<DamageCharacter>("DamageCharacter")
        .field("TotalHealth", &DamageCharacter::TotalHealth)
        .field("currentHealth", &DamageCharacter::currentHealth)
        .field("DeathObject", &DamageCharacter::DeathObject)
        .field("HealthBar", &DamageCharacter::HealthBar)
        .field("hitsound", &DamageCharacter::hitsound)
        .field("deadSound", &DamageCharacter::deadSound)
        .field("audioSource", &DamageCharacter::audioSource)
        .field("PlayerDied", &DamageCharacter::PlayerDied)
        .op("ApplyDamage", &DamageCharacter::ApplyDamage)
        .op("Damage", &DamageCharacter::Damage)
        .op("Death", &DamageCharacter::Death)
        .op("Fail", &DamageCharacter::Fail);
    registry.add<DeadEnemy>("DeadEnemy")
        .field("deathClips", &DeadEnemy::deathClips)
        .field("audioSource", &DeadEnemy::audioSource);
    // Registered by name alone: the kind exists for content, with no fields to set and no
    // operations to call.
    registry.add<dinoDie>("dinoDie");
    registry.add<HitEffect>("HitEffect")
        .field("Effect", &HitEffect::Effect)
        .field("DestroyAfter", &HitEffect::DestroyAfter);
}

void addMissionAnimal() {
    auto& registry = eng::ComponentRegistry::global();
    // DamageManager's Alert enables this component before it calls AttackBahvior; a call by name
    // reaches the method without that step.
    registry.add<AnimalBahvior>("AnimalBahvior")
        .field("anim", &AnimalBahvior::anim)
        .field("sm", &AnimalBahvior::sm)
        .field("speed", &AnimalBahvior::speed)
        .field("attackingDistance", &AnimalBahvior::attackingDistance)
        .field("attackDelay", &AnimalBahvior::attackDelay)
        .field("attackDamage", &AnimalBahvior::attackDamage)
        .field("attackAudioSource", &AnimalBahvior::attackAudioSource)
        .field("attackClips", &AnimalBahvior::attackClips)
        .field("ignoreMask", &AnimalBahvior::ignoreMask)
        .field("goingBackTime", &AnimalBahvior::goingBackTime)
        .op("AttackBahvior", &AnimalBahvior::AttackBahvior)
        .op("GoBack", &AnimalBahvior::GoBack)
        .op("AttackOnPlayer", &AnimalBahvior::AttackOnPlayer)
        .op("OnPlayerDie", &AnimalBahvior::OnPlayerDie);
    using Mover = AnimalWaypointMover;
    // Operation names need not match the methods: EatWait calls StartEatWait, and StartMove calls
    // startMove. Content must use the strings as written here.
    registry.add<Mover>("AnimalWaypointMover")
        .field<std::vector<glm::vec3>>("waypoints", &Mover::waypoints)
        .field<eng::Ref<eng::GameObject>>("path", &Mover::path)
        .field<float>("speed", &Mover::speed)
        .field<eng::PathLoop>("loopType", &Mover::loopType)
        .field<bool>("onStart", &Mover::onStart)
        .field<bool>("moveToPath", &Mover::moveToPath)
        .field<bool>("orientToPath", &Mover::orientToPath)
        .field<std::vector<eng::WaypointEvent>>("events", &Mover::events)
        .field("animator", &Mover::animator)
        .op("StartMove", &Mover::startMove)
        .op("Stop", &Mover::stop)
        .op("Pause", &Mover::pause)
        .op("PauseFor", &Mover::pauseFor)
        .op("Resume", &Mover::resume)
        .op("ChangeSpeed", &Mover::changeSpeed)
        .op("Eat", &Mover::Eat)
        .op("EatWait", &Mover::StartEatWait)
        .op("ResumeEat", &Mover::ResumeEat);
}

void addDog() {
    auto& registry = eng::ComponentRegistry::global();
    registry.add<PrisonDogcontroller>("PrisonDogcontroller")
        .field("Target", &PrisonDogcontroller::Target)
        .field("dead", &PrisonDogcontroller::dead)
        .field("navstopdistance", &PrisonDogcontroller::navstopdistance)
        .field("punchRate", &PrisonDogcontroller::punchRate)
        .field("max_followdistance", &PrisonDogcontroller::max_followdistance)
        .field("enemycol", &PrisonDogcontroller::enemycol)
        .field("barksound", &PrisonDogcontroller::barksound)
        .field("runningsound", &PrisonDogcontroller::runningsound)
        .field("attacksound", &PrisonDogcontroller::attacksound)
        .op("re_oncollider", &PrisonDogcontroller::re_oncollider)
        .op("re_offcollider", &PrisonDogcontroller::re_offcollider);
    registry.add<damageGiver>("damageGiver")
        .field("DamageToGive", &damageGiver::DamageToGive)
        .field("DamageImage", &damageGiver::DamageImage)
        .field("HitFx", &damageGiver::HitFx)
        .field("DamageHealth", &damageGiver::DamageHealth)
        .op("HideImage", &damageGiver::HideImage);
}

void addWanderer() {
    auto wanderer = eng::ComponentRegistry::global().add<Enemy>("Enemy");
    // timethink and targetPosition shape the opening move. With timethink 60 the creature runs
    // toward targetPosition for 60 frames before its first decision; with 0 it decides in the
    // first frame and replaces the target. State and fall velocity are not fields and start from
    // the class defaults.
    wanderer.field("GravityMult", &Enemy::GravityMult)
        .field("Slip", &Enemy::Slip)
        .field("Myself", &Enemy::Myself)
        .field("Speed", &Enemy::Speed)
        .field("footstepSound", &Enemy::footstepSound)
        .field("targetPosition", &Enemy::targetPosition)
        .field("timethink", &Enemy::timethink)
        .field("RunPose", &Enemy::RunPose)
        .field("IdlePose", &Enemy::IdlePose)
        .field("DistanceToGround", &Enemy::DistanceToGround);
    listOnly(wanderer, "GroundChecking", 0);  // answers a bool: for code, not for content
}

void addAnimalAiKinds() {
    auto& registry = eng::ComponentRegistry::global();
    registry.add<ChangeAi>("ChangeAi")
        .field("AggrasiveModel", &ChangeAi::AggrasiveModel)
        .field("Target", &ChangeAi::Target)
        .field("animalAI", &ChangeAi::animalAI)
        .field("max_followdistance", &ChangeAi::max_followdistance)
        .op("InstiateAggrasiveAnimal", &ChangeAi::InstiateAggrasiveAnimal)
        .op("OnBecameInvisible", &ChangeAi::OnBecameInvisible);
    registry.add<CheckAIWorking>("CheckAIWorking");
    // The key currentHelth repeats the member's spelling; correcting the string would cut off
    // content that sets it.
    registry.add<Change_Health_Bar>("Change_Health_Bar")
        .field("Healthbar", &Change_Health_Bar::Healthbar)
        .field("currentHelth", &Change_Health_Bar::currentHelth)
        .field("TotalHealth", &Change_Health_Bar::TotalHealth)
        .op("ChangeHealthBar", &Change_Health_Bar::ChangeHealthBar);
    registry.add<Animal_Detection>("Animal_Detection");
}

void addKit() {
    auto& registry = eng::ComponentRegistry::global();
    // TakeDamage and ApplyDamage are two names for one method, so a message under either name ends
    // in the same code. Sending both for one hit would apply the damage twice.
    registry.add<AnimalAI>("AnimalAI")
        .field("startingHealth", &AnimalAI::startingHealth)
        .field("currentHealth", &AnimalAI::currentHealth)
        .field("aggression", &AnimalAI::aggression)
        .field("attackDamage", &AnimalAI::attackDamage)
        .field("attackRange", &AnimalAI::attackRange)
        .field("attackPeriod", &AnimalAI::attackPeriod)
        .field("playerTag", &AnimalAI::playerTag)
        .field("onDamaged", &AnimalAI::onDamaged)
        .op("TakeDamage", &AnimalAI::TakeDamage)
        .op("ApplyDamage", &AnimalAI::TakeDamage);
    registry.add<ObjectiveTracker>("ObjectiveTracker")
        .field("enemiesKilled", &ObjectiveTracker::enemiesKilled)
        .op("EnemyKilled", &ObjectiveTracker::EnemyKilled);
    // Uses addSingleton where the kill counter used add, since what is published is the tracker's
    // instance and not a plain number.
    eng::StaticsTable::global().addSingleton("ObjectiveTracker.instance", &ObjectiveTracker::instance);
}

}  // namespace

// Content can name these kinds once this has run. The helpers pass nothing to one another and
// share only the global tables. The zones come before DamageManager although their damageManage
// field refers to it, so a field's target kind need not be registered first.
void registerHuntAnimalKinds() {
    addZones();
    addHealth();
    addMissionAnimal();
    addDog();
    addWanderer();
    addAnimalAiKinds();
    addKit();
}

}  // namespace game
