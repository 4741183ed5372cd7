#pragma once
// The spawn-point draw shared by the level controller and the level objects' spawner:
// r = uniform whole number in [0, limit); take slot r when free, else the first free slot
// after it; with none after it, draw again. The limit is clamped to the number of slots, so a
// draw never lands outside them, and with no free slot left nothing is drawn at all.
#include <vector>

namespace eng {
class Random;
}

struct SpawnDraw {
    // Marks and returns the slot taken, or -1 when every slot is taken.
    static int take(eng::Random& random, std::vector<int>& isallocated, int limit);
    static bool anyFree(const std::vector<int>& isallocated);
};
