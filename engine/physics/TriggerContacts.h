#pragma once
// The trigger contacts of the last physics step, and which began or ended in this one.
//
// A contact is a pair of overlapping colliders of which at least one is a trigger and at
// least one belongs to a body (a Rigidbody, or a character mover); colliders of the same body
// or the same object never make one. A contact ends when the pair stops overlapping, or when
// either collider stops taking part (disabled, its object deactivated, removed). The ends are
// reported before the beginnings, each once, in a stable order.
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/ColliderId.h"

namespace eng {

class Collider;

class TriggerContacts {
public:
    struct Pair {
        ColliderId a, b;  // a before b in handle order
        Ref<Collider> first, second;
    };

    // Starts collecting this step's contacts.
    void begin() { next_.clear(); }
    void add(Collider& x, ColliderId xid, Collider& y, ColliderId yid);
    // Compares with the previous step; fills `ended` and `started`.
    void finish(std::vector<Pair>& ended, std::vector<Pair>& started);
    std::size_t size() const { return current_.size(); }
    void clear() { current_.clear(); }

private:
    std::vector<Pair> current_, next_;
};

}  // namespace eng
