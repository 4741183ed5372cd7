/*
 * Publishes the scene's controller through instance and lifts the audio pause in Awake, then lets
 * Start read challenge to decide on the thermal button. The static choices start false and belong
 * to no single scene object.
 */
#include "game/hunt/level/Game_Controller_GZ1.h"

#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"

bool Game_Controller_GZ1::challenge = false;
bool Game_Controller_GZ1::Forest = false;
bool Game_Controller_GZ1::Desert = false;
bool Game_Controller_GZ1::Snow = false;
bool Game_Controller_GZ1::easy = false;
eng::Ref<Game_Controller_GZ1> Game_Controller_GZ1::instance;

void Game_Controller_GZ1::Awake() {
    engine().service<eng::AudioService>().setPaused(false);
    instance = this;
}

void Game_Controller_GZ1::Start() {
    if (challenge && InfraredBtn) InfraredBtn->setActive(true);
}
