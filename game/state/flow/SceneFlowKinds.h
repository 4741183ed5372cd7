#pragma once
// Start-up, scene changes and the scene loader: registers the component kinds and static fields of this folder.
namespace game {
void registerSceneFlowKinds();
}
