#pragma once
// Daily reward calendar, advertising, review, rating and the remote version check: registers the component kinds and static fields of this folder.
namespace game {
void registerServiceKinds();
}
