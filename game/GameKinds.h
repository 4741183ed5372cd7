#pragma once
// Every component kind and static field of the game, registered at once (before any content
// is loaded).
namespace game {
void registerGameKinds();
}
