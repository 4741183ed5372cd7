/*
 * Gives the shared game state its storage and start-up values.
 */
#include "game/state/GlobalScripts.h"

int GlobalScripts::CurrLevelIndex = 0;
bool GlobalScripts::GameStarted = false;
bool GlobalScripts::timeOver = false;
