/*
 * Builds a complete rifle scene in a new engine before each test and keeps plain pointers into it,
 * so a test can set fields and read results directly. SetUp first registers the component kinds
 * and clears the statics, which outlive the engine, then runs the four build steps. buildRig must
 * come first, because the others hang templates, overlays, slider and clock on its gun. A test
 * then advances time with frames or realSeconds and reads the outcome through countObjects,
 * bullets, flying and timeScale. The rig deletes none of the objects it points to.
 */
#pragma once
// A small first-person rig built in code for the rifle's tests:
//
//   Player (FPSLookController, RifleHandler)
//     Main Camera (Camera, tagged "MainCamera")
//       Rifle (Gun, Animation with Idle / Shoot / Bolt / Reload clips, AudioSource)
//       Follow Camera (Camera off, SmoothFollow off, FocusBlur off)
//     Weapon Camera (Camera)
//   Time (TimeManager), Detector (bulletDetector)
//   Canvas: Aim (Image), Scope0..2 (Image), Slider (Slider bound to Gun.sliderValue)
//   templates: Bullet (BulletFlight stand-in off, TrailRenderer off; children Model0, Model1
//              with Animators off, point2), Shell (Rigidbody)
//
// The bullet's flight is a stand-in registered as "BulletFlight", so the rifle's tests see
// exactly when the rifle switches a bullet's flight on.
#include <string>

#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/camera/FocusBlur.h"
#include "engine/camera/TrailRenderer.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Statics.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/controls/DefaultInputMap.h"
#include "game/mission/MGameManager.h"
#include "game/weapon/ballistics/TimeManager.h"
#include "game/weapon/ballistics/bulletDetector.h"
#include "game/weapon/ballistics/bulletRayHit.h"
#include "game/weapon/ballistics/follow.h"
#include "game/weapon/rifle/Gun.h"
#include "game/weapon/rifle/RifleKinds.h"
#include "game/weapon/rifle/kit/FPSLookController.h"
#include "game/weapon/rifle/kit/RifleHandler.h"
#include "game/weapon/rifle/kit/SmoothFollow.h"

// Stands in for the bullet's flight: only whether it was switched on matters here.
class FlightStandIn : public eng::Component {};

inline constexpr double kFrame = 1.0 / 64.0;  // exact in binary: game times add up exactly
// The aim image's two states in these tests: buildCanvas starts it red, and lastTargetLocked turns
// it green for a locked shot.
inline const glm::vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};
inline const glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};

class RifleRig : public ::testing::Test {
protected:
    // GoogleTest makes a new fixture object for each test, so no scene object carries over from
    // one test to the next.
    eng::Engine engine{7};
    eng::GameObject* player = nullptr;
    eng::Camera* mainCam = nullptr;
    eng::Camera* weaponCam = nullptr;
    eng::Camera* followCam = nullptr;
    Gun* gun = nullptr;
    eng::Animation* anim = nullptr;
    eng::AudioSource* audio = nullptr;
    FPSLookController* look = nullptr;
    RifleHandler* handler = nullptr;
    TimeManager* timeManager = nullptr;
    bulletDetector* detector = nullptr;
    eng::Image* aim = nullptr;
    eng::Image* scopes[3] = {};
    eng::Slider* slider = nullptr;
    eng::GameObject* bulletTemplate = nullptr;
    eng::GameObject* shellTemplate = nullptr;

    // A derived fixture with its own SetUp must call this one first, since the engine's scene and
    // the pointers are only filled in here.
    void SetUp() override {
        game::registerRifleKinds();
        eng::ComponentRegistry::global().add<FlightStandIn>("BulletFlight");
        eng::StaticsTable::global().resetAll();
        // These flags are shared by the whole process: a locked shot in one test would otherwise
        // leave the next test starting as if a bullet were already being followed.
        follow::followChk = false;
        Gun::camDetachChk = false;
        bulletRayHit::Bullet_hitted = false;
        TimeManager::resetTimeScaleOwners();
        MGameManager::Reset();
        // The Input service belongs to this test's engine, so the key map has to be set again for
        // each test.
        engine.service<eng::Input>().setMap(game::defaultInputMap());
        buildRig();
        buildTemplates();
        buildCanvas();
        buildTime();
    }

    // Clears the statics table once more, so values left by a rifle test do not reach tests in the
    // same program that use another fixture.
    void TearDown() override { eng::StaticsTable::global().resetAll(); }

    void buildRig() {
        player = &engine.createObject("Player");
        look = &player->addComponent<FPSLookController>();
        handler = &player->addComponent<RifleHandler>();
        auto& camObject = engine.createObject("Main Camera", player);
        camObject.setTag("MainCamera");
        mainCam = &camObject.addComponent<eng::Camera>();
        auto& weaponObject = engine.createObject("Weapon Camera", player);
        weaponCam = &weaponObject.addComponent<eng::Camera>();
        look->weaponCamera = weaponCam;

        auto& rifle = engine.createObject("Rifle", &camObject);
        rifle.transform().setLocalPosition({0.2f, -0.1f, 0.5f});
        anim = &rifle.addComponent<eng::Animation>();
        anim->playAutomatically = false;
        // Taken as seconds, the lengths are whole numbers of kFrame steps (0.25 is 16 frames, 1.0
        // is 64, 2.0 is 128), so the end of a clip falls exactly on a frame.
        anim->addClip("Idle", 1.0f, eng::WrapMode::Loop);
        anim->addClip("Shoot", 0.25f);
        anim->addClip("Bolt", 1.0f);
        anim->addClip("Reload", 2.0f);
        audio = &rifle.addComponent<eng::AudioSource>();
        audio->playOnAwake = false;
        gun = &rifle.addComponent<Gun>();
        gun->NormalCamera = mainCam;
        gun->gunCam = weaponCam;
        // Three zoom steps. buildCanvas pushes three overlays and sets the slider's maximum to 2,
        // the last index of such a list, so change the three together.
        gun->ZoomFOVLists = {40.0f, 20.0f, 10.0f};
        handler->Guns = {gun};
        handler->HandlerCamera = mainCam;

        auto& followObject = engine.createObject("Follow Camera", &camObject);
        followCam = &followObject.addComponent<eng::Camera>();
        // The camera and both of its effects start off, so a test that finds one of them on knows
        // that the code under test switched it on.
        followCam->setEnabled(false);
        followObject.addComponent<SmoothFollow>().setEnabled(false);
        followObject.addComponent<eng::FocusBlur>().setEnabled(false);
        gun->followCam = followCam;
    }

    void buildTemplates() {
        bulletTemplate = &engine.createTemplate("Bullet");
        // Disabled here, so flying() turns true for a copy only once something has enabled its
        // flight.
        bulletTemplate->addComponent<FlightStandIn>().setEnabled(false);
        bulletTemplate->addComponent<eng::TrailRenderer>().setEnabled(false);
        for (const char* name : {"Model0", "Model1"}) {
            auto& model = templateChild(name);
            model.addComponent<eng::Animator>().setEnabled(false);
        }
        // Two units ahead of the bullet along its own z axis, so the point turns with the bullet.
        templateChild("point2").transform().setLocalPosition({0.0f, 0.0f, 2.0f});
        gun->Bullets = bulletTemplate;

        shellTemplate = &engine.createTemplate("Shell");
        shellTemplate->addComponent<eng::Rigidbody>();
        // A live child of the rifle and not a template, so the spawn point moves and turns with
        // the rifle.
        auto& spawn = engine.createObject("Shell Spawn", &gun->gameObject());
        gun->ShellSpawn = &spawn.transform();
        gun->Shell = shellTemplate;
    }

    // Reads bulletTemplate, so buildTemplates must set that before its first call. The child is
    // made as a template too, which keeps it out of countObjects.
    eng::GameObject& templateChild(const char* name) {
        auto& child = engine.createTemplate(name);
        child.transform().setParent(&bulletTemplate->transform(), false);
        return child;
    }

    void buildCanvas() {
        auto& canvas = engine.createObject("Canvas");
        aim = &engine.createObject("Aim", &canvas).addComponent<eng::Image>();
        aim->color = kRed;
        for (int i = 0; i < 3; ++i) {
            auto& overlay = engine.createObject("Scope" + std::to_string(i), &canvas);
            scopes[i] = &overlay.addComponent<eng::Image>();
            // All overlays start hidden, so an active one shows that the rifle's scope has been
            // raised.
            overlay.setActive(false);
            // Pushed in loop order, so index i of the list is the object named "Scope" plus i.
            gun->crossHairOwnUse.push_back(scopes[i]);
        }
        gun->simpleAim = aim;
        auto& sliderObject = engine.createObject("Slider", &canvas);
        slider = &sliderObject.addComponent<eng::Slider>();
        slider->setMaxValue(2.0f);
        eng::OperationBinding binding;
        // The binding targets the rifle's object and names the member as text. Renaming
        // sliderValue would still compile, and only a run would show the broken link.
        binding.target = &gun->gameObject();
        binding.operation = "sliderValue";
        slider->onValueChanged.push_back(binding);
        gun->mainSlider = slider;
        handler->ZoomSlider = slider;
    }

    // One TimeManager serves both the gun and the detector, so slow motion begun by one and ended
    // by the other acts on the same clock.
    void buildTime() {
        auto& timeObject = engine.createObject("Time");
        timeManager = &timeObject.addComponent<TimeManager>();
        gun->time = timeManager;
        auto& detectorObject = engine.createObject("Detector");
        detector = &detectorObject.addComponent<bulletDetector>();
        detector->time = timeManager;
    }

    void frames(int count, double seconds = kFrame) { engine.runFrames(count, seconds); }
    // Frames until `seconds` of real time have passed.
    void realSeconds(double seconds, double frame = kFrame) { frames(static_cast<int>(seconds / frame + 0.5), frame); }
    double now() const { return engine.time().time(); }
    float timeScale() const { return engine.time().timeScale(); }

    // Skips templates and objects already scheduled for removal, so it gives the number that will
    // remain. A bullet removed during the current frame may still be in bullets(), which does not
    // filter on removal, while this count leaves it out.
    int countObjects(const std::string& name) const {
        int n = 0;
        for (const auto* object : engine.objects()) {
            if (object->name() == name && !object->isTemplate() && !object->isScheduledForRemoval()) ++n;
        }
        return n;
    }
    std::vector<eng::GameObject*> bullets() const {
        std::vector<eng::GameObject*> out;
        for (auto* object : engine.objects()) {
            if (object->name() == "Bullet" && !object->isTemplate()) out.push_back(object);
        }
        return out;
    }
    // False both when the flight is disabled and when the object has no flight component at all.
    static bool flying(const eng::GameObject& bullet) {
        const auto* flight = bullet.getComponent<FlightStandIn>();
        return flight && flight->enabled();
    }
    // A locked shot at the last animal of a mission.
    void lastTargetLocked() {
        // Call this after SetUp, which paints the aim red and resets the mission. One animal to
        // kill and none killed leaves 1 - 0 = 1, so the next kill is the last.
        aim->color = kGreen;
        MGameManager::Instance().totalAnimalToKill = 1;
        MGameManager::Instance().killedAnimalCount = 0;
    }
};
