#pragma once
// A small shooting range built in code for the ballistics tests: boxes and hit receivers
// placed along +z, bullets fired from a template, and a journal that receivers, damage sinks
// and presets write to, so a test can read the order in which things happened.
#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"
#include "game/weapon/ballistics/BallisticsKinds.h"
#include "game/weapon/ballistics/BulletFlight.h"
#include "game/weapon/ballistics/BulletHitReceiver.h"
#include "game/weapon/ballistics/TimeManager.h"
#include "game/weapon/ballistics/kit/ActionCamera.h"
#include "game/weapon/ballistics/kit/ActionPreset.h"

namespace range {

inline std::vector<std::string>& journal() {
    static std::vector<std::string> lines;
    return lines;
}

// A hit zone stand-in: writes "hit <object>" when a bullet calls it.
class RecordingReceiver : public BulletHitReceiver {
public:
    int hits = 0;
    glm::vec3 lastPoint{0.0f};
    bool bulletHited = false;    // the bullet's `hited` when it called
    float bulletStretch = 0.0f;  // the bullet's `runningmMagnitude` when it called
    float timeScaleAtHit = -1.0f;
    void OnHit(const eng::RaycastHit& hit, BulletFlight& bullet) override {
        ++hits;
        lastPoint = hit.point;
        bulletHited = bullet.hited;
        bulletStretch = bullet.runningmMagnitude;
        timeScaleAtHit = bullet.time().timeScale();
        journal().push_back("hit " + gameObject().name());
        BulletHitReceiver::OnHit(hit, bullet);
    }
};

// Takes the bullet's damage message: writes "damage <object> <amount>".
class DamageSink : public eng::Component {
public:
    void ApplyDamage(float amount) {
        journal().push_back("damage " + gameObject().name() + " " + std::to_string(amount));
    }
};

// A preset that writes every bullet event it is told of.
class RecordingPreset : public ActionPreset {
public:
    void Shoot(eng::GameObject& bullet) override { journal().push_back("Shoot " + bullet.name()); }
    void FirstDetected(BulletFlight&, BulletHitReceiver& target, glm::vec3) override {
        journal().push_back("FirstDetected " + target.gameObject().name());
    }
    void TargetDetected(BulletFlight&, BulletHitReceiver& target, glm::vec3) override {
        journal().push_back("TargetDetected " + target.gameObject().name());
    }
    void TargetHited(BulletFlight&, BulletHitReceiver& target, glm::vec3) override {
        journal().push_back("TargetHited " + target.gameObject().name());
    }
    void OnBulletDestroy(BulletFlight&) override { journal().push_back("End"); }
};

inline void registerTestKinds() {
    game::registerBallisticsKinds();
    auto& kinds = eng::ComponentRegistry::global();
    kinds.add<RecordingReceiver>("TestRecordingReceiver");
    kinds.add<DamageSink>("TestDamageSink").op("ApplyDamage", &DamageSink::ApplyDamage);
    kinds.add<RecordingPreset>("TestRecordingPreset");
}

struct Range {
    eng::Engine engine;
    eng::Physics& physics = engine.service<eng::Physics>();
    eng::KeyValueStore store;
    eng::Prefs::Scope scope{store};

    Range() {
        registerTestKinds();
        eng::StaticsTable::global().resetAll();
        TimeManager::resetTimeScaleOwners();
        journal().clear();
    }

    // A solid box centred at `position`, `size` across.
    eng::GameObject& box(const std::string& name, glm::vec3 position, glm::vec3 size,
                         const std::string& tag = "Untagged") {
        eng::GameObject& object = engine.createObject(name);
        object.transform().setPosition(position);
        object.setTag(tag);
        object.addComponent<eng::BoxCollider>().size = size;
        return object;
    }
    // A box that is a target: it carries a recording receiver and takes damage messages.
    RecordingReceiver& target(const std::string& name, glm::vec3 position, glm::vec3 size,
                              const std::string& tag = "Untagged") {
        eng::GameObject& object = box(name, position, size, tag);
        object.addComponent<DamageSink>();
        return object.addComponent<RecordingReceiver>();
    }
    // An action camera whose preset in use writes to the journal.
    RecordingPreset& recordingCamera() {
        eng::GameObject& object = engine.createObject("ActionCam");
        auto& preset = object.addComponent<RecordingPreset>();
        object.addComponent<ActionCamera>().Preset = &preset;
        return preset;
    }

    // Spawns a bullet at `from` flying along `direction` and switches its flight on (launch).
    // The bullet is tagged "Bullet": a bullet never hits or detects colliders that share its own
    // tag, so an untagged bullet would pass through every untagged box of the range.
    BulletFlight& fire(glm::vec3 from, glm::vec3 direction, const std::function<void(BulletFlight&)>& setUp = {},
                       bool gravity = false) {
        eng::GameObject& bulletTemplate = engine.createTemplate("bullet");
        bulletTemplate.setTag("Bullet");
        bulletTemplate.transform().setPosition(from);
        bulletTemplate.transform().setForward(direction);
        bulletTemplate.addComponent<eng::Rigidbody>().useGravity = gravity;
        auto& flight = bulletTemplate.addComponent<BulletFlight>();
        flight.setEnabled(false);
        if (setUp) setUp(flight);
        eng::GameObject& bullet = engine.instantiate(bulletTemplate);
        auto* launched = bullet.getComponent<BulletFlight>();
        launched->setEnabled(true);
        return *launched;
    }

    // Frames of real time at 60 per second.
    void runFor(double realSeconds, double frame = 1.0 / 60.0) {
        engine.runFrames(static_cast<int>(realSeconds / frame + 0.5), frame);
    }
};

}  // namespace range
