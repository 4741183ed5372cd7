/*
 * Collects components while batches are open and hands them over once the nesting depth is back at
 * zero.
 */
#include "engine/core/ActivationBatch.h"

#include <cassert>
#include <utility>

#include "engine/core/Component.h"

namespace eng {

void ActivationBatch::wait(Component& component) { waiting_.emplace_back(&component); }

std::vector<Ref<Component>> ActivationBatch::close() {
    assert(depth_ > 0 && "endBatch without beginBatch");
    if (depth_ <= 0 || --depth_ > 0) return {};
    // The exchange leaves the list empty for the next batch.
    return std::exchange(waiting_, {});
}

}  // namespace eng
