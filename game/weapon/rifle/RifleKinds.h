#pragma once
// Rifle, player input, weapon view and the rifle bullet view: registers the component kinds and static fields of this folder.
namespace game {
void registerRifleKinds();
}
