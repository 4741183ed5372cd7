// The service's table of each object's colliders against a plain map, through growth and many
// removals (each removal shifts later entries of a probe chain back: a wrong shift loses one).
#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/ObjectColliders.h"

TEST(ObjectColliders, AgreesWithAMapThroughGrowthAndRemovals) {
    // Fake addresses, 16 bytes apart as real objects are; the table only compares them.
    const auto object = [](int i) {
        return reinterpret_cast<const eng::GameObject*>(static_cast<std::uintptr_t>(0x10000 + 16 * i));
    };
    const auto collider = [](int i) {
        return reinterpret_cast<eng::Collider*>(static_cast<std::uintptr_t>(0x900000 + 8 * i));
    };
    eng::ObjectColliders table;
    std::map<const eng::GameObject*, std::vector<eng::Collider*>> expected;
    std::mt19937 random(7);
    int next = 0;
    for (int round = 0; round < 20000; ++round) {
        const int o = static_cast<int>(random() % 700);
        if (random() % 3 != 0) {
            eng::Collider* c = collider(next++);
            table.add(object(o), c);
            expected[object(o)].push_back(c);
        } else if (auto it = expected.find(object(o)); it != expected.end()) {
            eng::Collider* c = it->second[random() % it->second.size()];
            table.remove(object(o), c);
            std::erase(it->second, c);
            if (it->second.empty()) expected.erase(it);
        } else {
            table.remove(object(o), collider(0));  // an object it never held: nothing happens
        }
        if (round % 500 == 0 || round > 19900) {
            for (int k = 0; k < 700; ++k) {
                const auto* found = table.find(object(k));
                const auto it = expected.find(object(k));
                ASSERT_EQ(found != nullptr, it != expected.end()) << "object " << k << ", round " << round;
                if (found) {
                    ASSERT_EQ(*found, it->second) << "object " << k << ", round " << round;
                }
            }
        }
    }
}
