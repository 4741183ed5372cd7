#pragma once
// Mission mode: controller, objectives, selection, pause, player health and drone: registers the component kinds and static fields of this folder.
namespace game {
void registerMissionKinds();
}
