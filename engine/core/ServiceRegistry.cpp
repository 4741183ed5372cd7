#include "engine/core/ServiceRegistry.h"

#include <algorithm>
#include <iterator>

namespace eng {

void ServiceRegistry::add(std::type_index type, std::unique_ptr<EngineService> service) {
    const int rank = service->order();
    // After every service of the same or a lower rank: equal ranks keep the order they were made.
    auto at = std::upper_bound(order_.begin(), order_.end(), rank, [](int r, const Slot& s) { return r < s.rank; });
    const auto index = static_cast<std::size_t>(std::distance(order_.begin(), at));
    if (walking_ != static_cast<std::size_t>(-1) && index <= walking_) ++walking_;  // keep our place
    types_.insert(types_.begin() + static_cast<std::ptrdiff_t>(index), type);
    order_.insert(at, Slot{service.get(), rank});
    byType_.emplace(type, std::move(service));
}

void ServiceRegistry::forEach(void (EngineService::*hook)()) {
    const std::size_t outer = walking_;  // a hook that ticks a nested engine walk is not expected, but safe
    for (walking_ = 0; walking_ < order_.size(); ++walking_) (order_[walking_].service->*hook)();
    walking_ = outer;
}

void ServiceRegistry::clear() {
    while (!order_.empty()) {
        const std::type_index type = types_.back();
        order_.pop_back();
        types_.pop_back();
        byType_.erase(type);  // its destructor may look services up: the lists are consistent
    }
    byType_.clear();
}

}  // namespace eng
