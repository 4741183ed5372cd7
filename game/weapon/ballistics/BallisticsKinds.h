#pragma once
// Bullet flight, look-ahead scoring, slow motion and bullet cameras: registers the component kinds and static fields of this folder.
namespace game {
void registerBallisticsKinds();
}
