#pragma once
// Hit zones, animal damage and animal behaviour: registers the component kinds and static fields of this folder.
namespace game {
void registerHuntAnimalKinds();
}
