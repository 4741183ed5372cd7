#pragma once
// The engine's services by type, and the walk of one hook over them in their declared order
// (see EngineService for the ranks). Owns the services; they go in reverse running order.
#include <cstddef>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineService.h"

namespace eng {

class Engine;

class ServiceRegistry {
public:
    ServiceRegistry() = default;
    ~ServiceRegistry() { clear(); }
    ServiceRegistry(const ServiceRegistry&) = delete;
    ServiceRegistry& operator=(const ServiceRegistry&) = delete;

    // The service of type S, made on first use with `S(engine)`.
    template <class S>
    S& get(Engine& engine) {
        if (S* found = find<S>()) return *found;
        auto made = std::make_unique<S>(engine);
        S& ref = *made;
        add(typeid(S), std::move(made));
        return ref;
    }
    template <class S>
    S* find() const {
        auto it = byType_.find(typeid(S));
        return it == byType_.end() ? nullptr : static_cast<S*>(it->second.get());
    }

    // Runs one hook on every service in rank order. A hook may make services: one ranked
    // after the running service joins this walk, one ranked before waits for the next.
    void forEach(void (EngineService::*hook)());
    // Removes every service, the last in running order first.
    void clear();
    std::size_t size() const { return order_.size(); }

private:
    struct Slot {
        EngineService* service;
        int rank;
    };
    void add(std::type_index type, std::unique_ptr<EngineService> service);

    std::unordered_map<std::type_index, std::unique_ptr<EngineService>> byType_;
    std::vector<Slot> order_;
    std::vector<std::type_index> types_;                  // beside order_, for removal
    std::size_t walking_ = static_cast<std::size_t>(-1);  // index of the service whose hook runs
};

}  // namespace eng
