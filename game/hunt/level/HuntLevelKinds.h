#pragma once
// Hunt level: level controller, timer, objective, thermal mode, HUD and results: registers the component kinds and static fields of this folder.
namespace game {
void registerHuntLevelKinds();
}
