#pragma once
// Presentation effects: registers the component kinds and static fields of this folder.
namespace game {
void registerPresentationKinds();
}
