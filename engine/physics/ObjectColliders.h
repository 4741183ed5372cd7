#pragma once
// The attached colliders of each scene object, for the physics service's walks down a changed
// subtree: one look-up per node visited, so an open-addressing table (linear probing, kept at
// most half full, removal by shifting back) in one flat array instead of a node per entry.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class Collider;
class GameObject;

class ObjectColliders {
public:
    // The object's colliders in the order they were added; nullptr when it has none.
    const std::vector<Collider*>* find(const GameObject* object) const {
        if (slots_.empty()) return nullptr;
        for (std::size_t i = home(object);; i = (i + 1) & mask()) {
            const Slot& s = slots_[i];
            if (s.object == object) return &lists_[s.list];
            if (!s.object) return nullptr;
        }
    }

    void add(const GameObject* object, Collider* c) {
        if ((count_ + 1) * 2 > slots_.size()) grow();
        std::size_t i = home(object);
        for (; slots_[i].object; i = (i + 1) & mask()) {
            if (slots_[i].object == object) {
                lists_[slots_[i].list].push_back(c);
                return;
            }
        }
        std::uint32_t list;
        if (!free_.empty()) {
            list = free_.back();
            free_.pop_back();
        } else {
            list = static_cast<std::uint32_t>(lists_.size());
            lists_.emplace_back();
        }
        lists_[list].assign(1, c);
        slots_[i] = {object, list};
        ++count_;
    }

    void remove(const GameObject* object, const Collider* c) {
        if (slots_.empty()) return;
        std::size_t i = home(object);
        for (; slots_[i].object != object; i = (i + 1) & mask()) {
            if (!slots_[i].object) return;
        }
        std::vector<Collider*>& list = lists_[slots_[i].list];
        std::erase(list, c);
        if (!list.empty()) return;
        free_.push_back(slots_[i].list);
        // Shift the entries after it back, so no probe chain is broken.
        for (std::size_t j = (i + 1) & mask(); slots_[j].object; j = (j + 1) & mask()) {
            const std::size_t want = home(slots_[j].object);
            const bool between = i <= j ? (i < want && want <= j) : (i < want || want <= j);
            if (between) continue;  // its place lies after the hole: it stays
            slots_[i] = slots_[j];
            i = j;
        }
        slots_[i] = {};
        --count_;
    }

private:
    struct Slot {
        const GameObject* object = nullptr;
        std::uint32_t list = 0;
    };
    std::size_t mask() const { return slots_.size() - 1; }
    std::size_t home(const GameObject* object) const {
        auto key = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(object));
        key ^= key >> 29;
        key *= 0x9e3779b97f4a7c15ULL;
        return static_cast<std::size_t>(key >> 32) & mask();
    }
    void grow() {
        std::vector<Slot> old;
        old.swap(slots_);
        slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
        for (const Slot& s : old) {
            if (!s.object) continue;
            std::size_t i = home(s.object);
            while (slots_[i].object) i = (i + 1) & mask();
            slots_[i] = s;
        }
    }

    std::vector<Slot> slots_;
    std::vector<std::vector<Collider*>> lists_;
    std::vector<std::uint32_t> free_;  // lists no object uses
    std::size_t count_ = 0;
};

}  // namespace eng
