#pragma once
// The global game state's static fields in the statics table.
namespace game {
void registerStateKinds();
}
