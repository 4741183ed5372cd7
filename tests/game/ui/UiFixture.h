#pragma once
// A bare engine for the presentation effects, on frames of 1/64 s: every wait the effects use
// (2.5, 3, 5, 12 s, a quarter second) is a whole number of such frames, exact in binary.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/AnimationKinds.h"
#include "engine/audio/AudioKinds.h"
#include "engine/camera/CameraKinds.h"
#include "engine/core/Engine.h"
#include "engine/core/Statics.h"
#include "engine/ui/UiKinds.h"
#include "game/mission/MissionKinds.h"
#include "game/ui/PresentationKinds.h"

namespace uitest {

constexpr double kFrame = 1.0 / 64.0;

inline int framesFor(double seconds) { return static_cast<int>(seconds / kFrame + 0.5); }

class UiFixture : public testing::Test {
protected:
    UiFixture() {
        eng::registerAnimationKinds();
        eng::registerAudioKinds();
        eng::registerCameraKinds();
        eng::registerUiKinds();
        game::registerMissionKinds();
        game::registerPresentationKinds();
        eng::StaticsTable::global().resetAll();
    }

    void run(int frames) { engine.runFrames(frames, kFrame); }
    void runSeconds(double seconds) { run(framesFor(seconds)); }

    eng::Engine engine;
};

}  // namespace uitest
