/*
 * Turns the overlaps gathered in one step into lists of ended and started pairs. add() stores each
 * pair in handle order, so both ways of finding it give equal keys. finish() sorts, removes
 * duplicates and compares with the previous step. begin() must come before a step's adds, because
 * finish() leaves the older pairs in next_.
 */
#include "engine/physics/TriggerContacts.h"

#include <algorithm>
#include <tuple>

#include "engine/physics/Collider.h"

namespace eng {

namespace {
auto key(const TriggerContacts::Pair& p) {
    return std::make_tuple(p.a.index, p.a.generation, p.b.index, p.b.generation);
}
bool before(ColliderId x, ColliderId y) { return std::tie(x.index, x.generation) < std::tie(y.index, y.generation); }
}  // namespace

void TriggerContacts::add(Collider& x, ColliderId xid, Collider& y, ColliderId yid) {
    if (before(xid, yid))
        next_.push_back({xid, yid, &x, &y});
    else
        next_.push_back({yid, xid, &y, &x});
}

void TriggerContacts::finish(std::vector<Pair>& ended, std::vector<Pair>& started) {
    ended.clear();
    started.clear();
    std::sort(next_.begin(), next_.end(), [](const Pair& l, const Pair& r) { return key(l) < key(r); });
    // Two triggers overlapping each other are found from both sides.
    next_.erase(std::unique(next_.begin(), next_.end(), [](const Pair& l, const Pair& r) { return key(l) == key(r); }),
                next_.end());
    std::size_t i = 0, j = 0;
    // Merges two sorted lists: current_ {A, B} against next_ {B, C} ends A, passes over B and
    // starts C.
    while (i < current_.size() || j < next_.size()) {
        if (j == next_.size() || (i < current_.size() && key(current_[i]) < key(next_[j]))) {
            ended.push_back(current_[i++]);
        } else if (i == current_.size() || key(next_[j]) < key(current_[i])) {
            started.push_back(next_[j++]);
        } else {
            ++i;
            ++j;
        }
    }
    current_.swap(next_);
}

}  // namespace eng
