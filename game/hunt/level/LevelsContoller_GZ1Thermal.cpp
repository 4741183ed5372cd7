// Thermal mode of the hunt level controller: the button, the switch and the 60 s countdown.
#include <string>

#include "engine/animation/Animation.h"
#include "engine/camera/Camera.h"
#include "engine/camera/ColorTint.h"
#include "engine/core/Engine.h"
#include "engine/store/Prefs.h"
#include "engine/ui/OperationBinding.h"
#include "game/hunt/level/Game_Controller_GZ1.h"
#include "game/hunt/level/HuntLevelRules.h"
#include "game/hunt/level/LevelsContoller_GZ1.h"
#include "game/hunt/level/kit/RenderSettings.h"
#include "game/hunt/level/kit/SkinnedMeshRenderer.h"
#include "game/state/GlobalScripts.h"
#include "game/state/StoreKeys.h"

namespace {

// Length of one thermal run in seconds. The bar drain and the refill of infraTime both use it, so
// the bar and the countdown keep the same pace.
constexpr float kThermalSeconds = 60.0f;

// Switches the tint, the animal camera and the fog together. An absent object or component is
// passed over, so a scene without one of the cameras still gets the other effects. Fog is the
// inverse of the flag, so switching off leaves it true whatever it was before.
void setThermalEffects(eng::Engine& engine, bool on) {
    if (eng::GameObject* fps = engine.find("FPSCamera")) {
        if (auto* tint = fps->getComponent<eng::ColorTint>()) tint->setEnabled(on);
    }
    if (eng::GameObject* animalCamera = engine.find("AnimalCamera")) {
        if (auto* camera = animalCamera->getComponent<eng::Camera>()) camera->setEnabled(on);
    }
    RenderSettings::fog = !on;
}

// The skin must sit on the first child of the animal. Without that child, or without a renderer on
// it, the animal keeps its present material.
void setSkin(eng::GameObject& animal, const std::string& material) {
    eng::Transform* body = animal.transform().child(0);
    if (!body) return;
    if (auto* skin = body->gameObject().getComponent<SkinnedMeshRenderer>()) skin->material = material;
}

}  // namespace

// Starts a run: keeps the button so that Update can release it later, then applies the effects
// through Infrared. infraTime is not touched here, since Update refills it when a run ends.
void LevelsContoller_GZ1::Infra_Active(eng::Button& btn) {
    infra_btn = &btn;
    // Read before isInfrared is set below: on a press with no run active it is still false, which
    // locks the button for the countdown. Setting the flag first would leave the button open.
    btn.interactable = isInfrared;
    if (auto* animation = btn.gameObject().getComponent<eng::Animation>()) animation->setEnabled(false);
    eng::Prefs::setInt(StoreKeys::Pressed, 1);
    isInfrared = true;
    Infrared();
    if (eng::Image* bar = missing_.need(*this, infraimg, "infraimg")) bar->setFillAmount(1.0f);
}

// Entry point for callers that know the button by its path only. When the path yields no button it
// logs and returns before any state changes, so no countdown starts.
void LevelsContoller_GZ1::Infra_ActiveAt(const std::string& buttonPath) {
    eng::GameObject* object = eng::findObjectByPath(engine(), buttonPath);
    eng::Button* button = object ? object->getComponent<eng::Button>() : nullptr;
    if (!button) {
        log().error("LevelsContoller_GZ1.Infra_Active: no button at \"" + buttonPath + "\"");
        return;
    }
    Infra_Active(*button);
}

// Outside challenge play nothing is drawn differently, although the flag, the bar and the
// countdown still run. The caller must set isInfrared first, as it selects the direction.
void LevelsContoller_GZ1::Infrared() {
    if (!Game_Controller_GZ1::challenge) return;
    if (isInfrared) {
        thermalOn();
    } else {
        thermalOff();
    }
}

// Returns the member list itself, not a copy, so a caller sees what gatherOrgans put there. Any
// organ other than heart or lungs falls to the brain list.
std::vector<eng::Ref<eng::GameObject>>& LevelsContoller_GZ1::organsOfLevel() {
    switch (HuntLevelRules::organOf(GlobalScripts::CurrLevelIndex)) {
        case HuntOrgan::Heart: return AnimalHeart;
        case HuntOrgan::Lungs: return AnimalLungs;
        default: return AnimalBrain;
    }
}

// The animals of levels above 14 are spawned by their level object, which keeps no list, so
// `Animals` holds only empty entries there and no organ was ever gathered: both are taken as the
// level stands when thermal mode goes on, one animal per organ of the level's block (an animal
// carries one of each), in the same order, so marker i stays animal i's.
void LevelsContoller_GZ1::gatherLevelObjectAnimals() {
    // Must come first, because the animals are found by climbing from the organs to their root
    // objects.
    gatherOrgans();
    Animals.clear();
    for (const auto& organ : organsOfLevel()) {
        if (eng::GameObject* o = organ.get()) Animals.emplace_back(&o->transform().root()->gameObject());
    }
}

void LevelsContoller_GZ1::thermalOn() {
    if (GlobalScripts::CurrLevelIndex > HuntLevelRules::kLastBuiltLevel) gatherLevelObjectAnimals();
    // Animals must be settled before this test, hence the gathering above it.
    if (Animals.empty()) return;  // with no animals the effects stay off
    std::vector<eng::Ref<eng::GameObject>>& organs = organsOfLevel();
    if (organs.size() < Animals.size()) {
        log().error("LevelsContoller_GZ1: " + std::to_string(organs.size()) + " organ markers for " +
                    std::to_string(Animals.size()) + " animals; the missing markers are skipped");
    }
    setThermalEffects(engine(), true);
    const std::string material = HuntLevelRules::entry(DummyMaterials, GlobalScripts::CurrLevelIndex, std::string{},
                                                       log(), "LevelsContoller_GZ1.DummyMaterials");
    for (std::size_t k = 0; k < Animals.size(); ++k) {
        if (eng::GameObject* animal = Animals[k].get()) setSkin(*animal, material);
        // With 3 animals and 2 markers, k = 2 still gets the see-through skin but shows no marker.
        if (k >= organs.size()) continue;
        if (eng::GameObject* organ = organs[k].get()) {
            if (eng::Transform* marker = organ->transform().child(0)) marker->gameObject().setActive(true);
        }
    }
}

void LevelsContoller_GZ1::thermalOff() {
    // Done before the empty check, so tint, camera and fog return to normal even when there is no
    // animal to reskin.
    setThermalEffects(engine(), false);
    if (Animals.empty()) return;
    const std::string material = HuntLevelRules::entry(StandredMaterial, GlobalScripts::CurrLevelIndex, std::string{},
                                                       log(), "LevelsContoller_GZ1.StandredMaterial");
    for (const auto& entry : Animals) {
        if (eng::GameObject* animal = entry.get()) setSkin(*animal, material);
    }
}

// Drains the countdown and the bar while a run is active, then ends the run in the frame where
// infraTime reaches zero.
void LevelsContoller_GZ1::Update() {
    if (isInfrared) {
        const float dt = time().deltaTime();
        infraTime -= dt;
        if (eng::Image* bar = missing_.need(*this, infraimg, "infraimg")) {
            // The bar loses dt / 60 of its width per frame: filled to 1 at the press, it stands at
            // 0.75 after 15 seconds.
            bar->setFillAmount(bar->fillAmount() - dt / kThermalSeconds);
        }
    }
    if (infraTime <= 0.0f && isInfrared) {
        // Cleared before Infrared is called, which then takes the thermalOff branch. In the other
        // order the effects would be switched on again.
        isInfrared = false;
        infraTime = kThermalSeconds;
        Infrared();
        if (infra_btn) infra_btn->interactable = true;
    }
}
