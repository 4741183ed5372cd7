/*
 * Picks a free spawn slot by a random start and a forward scan, recording it in the caller's
 * flags, where 0 means free.
 */
#include "game/hunt/level/SpawnDraw.h"

#include <algorithm>

#include "engine/core/Random.h"

bool SpawnDraw::anyFree(const std::vector<int>& isallocated) {
    return std::find(isallocated.begin(), isallocated.end(), 0) != isallocated.end();
}

int SpawnDraw::take(eng::Random& random, std::vector<int>& isallocated, int limit) {
    if (!anyFree(isallocated)) return -1;
    const int count = static_cast<int>(isallocated.size());
    // The check above also rejects an empty list, so count is at least 1 here, as clamp needs its
    // lower bound not above its upper.
    limit = std::clamp(limit, 1, count);
    // Slot 0 is always within the draw, so some draw reaches every free slot: this ends.
    for (;;) {
        const int r = random.range(0, limit);
        // With flags 1, 1, 0, 1, a draw of 1 takes slot 2, while a draw of 3 finds nothing and
        // draws again.
        for (int slot = r; slot < count; ++slot) {
            if (isallocated[static_cast<std::size_t>(slot)] == 0) {
                isallocated[static_cast<std::size_t>(slot)] = 1;
                return slot;
            }
        }
    }
}
