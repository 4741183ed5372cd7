#pragma once
// Batching of activation: while a batch is open, components that appear wait with Awake and
// OnEnable until the outermost batch closes, so content can fill their fields first (a scene
// being built, a copy being spawned). Batches nest; only the outermost close releases.
#include <vector>

#include "engine/core/Object.h"

namespace eng {

class Component;

class ActivationBatch {
public:
    void open() { ++depth_; }
    bool isOpen() const { return depth_ > 0; }
    // A component to wake when the batch closes (twice is harmless; removed ones are skipped).
    void wait(Component& component);
    // Closes one level; when that was the outermost, hands back the components that waited,
    // in the order they were added. Closing with no batch open is a programmer error.
    std::vector<Ref<Component>> close();

private:
    int depth_ = 0;
    std::vector<Ref<Component>> waiting_;
};

}  // namespace eng
