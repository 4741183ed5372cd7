/*
 * Passes no scene name, so the target comes from the TestButton row of the route table.
 */
#include "game/state/flow/TestGamePlayScript.h"

#include "game/state/flow/SceneRoutes.h"

void TestGamePlayScript::LoadSampleScene() { SceneRoutes::go(engine(), SceneRoute::TestButton); }
