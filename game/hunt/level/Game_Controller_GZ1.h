#pragma once
// The hunt scene controller: unpauses all audio when created and, in challenge play, shows the
// thermal button at start.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class Game_Controller_GZ1 : public eng::Component {
public:
    // The picked hunt level is played in challenge mode (thermal view, organ shot asked for).
    // Set by the level selection; kept for the run of the game.
    static bool challenge;  // false
    // The level selection's other choices (forest, desert, snow, easy); written there and kept
    // for the run of the game, not read by the hunt level.
    static bool Forest;  // false
    static bool Desert;  // false
    static bool Snow;    // false
    static bool easy;    // false
    static eng::Ref<Game_Controller_GZ1> instance;

    // Scene-configured: the object holding the thermal button.
    eng::Ref<eng::GameObject> InfraredBtn;

    void Awake() override;
    void Start() override;
};
