#pragma once
// Main menu, mode and level selection, rifle shops: registers the component kinds and static fields of this folder.
namespace game {
void registerMenuScreenKinds();
}
