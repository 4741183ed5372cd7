#pragma once
// Settings panel and tutorial: registers the component kinds and static fields of this folder.
namespace game {
void registerSettingsKinds();
}
