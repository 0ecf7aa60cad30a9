#include "platform/display/RecentIndices.h"

#include <algorithm>

namespace platform {

std::optional<std::size_t> RecentIndices::use(std::size_t index) {
    if (auto found = usedSinceLastPass_.find(index); found != usedSinceLastPass_.end()) {
        found->second = true;
        return std::nullopt;
    }
    usedSinceLastPass_.emplace(index, false);
    order_.push_back(index);
    // Each pass clears the marks it meets and never gives up the index just used, so this ends
    // within two rounds.
    while (order_.size() > std::max<std::size_t>(1, capacity_)) {
        const std::size_t oldest = order_.front();
        order_.pop_front();
        bool& used = usedSinceLastPass_[oldest];
        if (used || oldest == index) {
            used = false;
            order_.push_back(oldest);
            continue;
        }
        usedSinceLastPass_.erase(oldest);
        return oldest;
    }
    return std::nullopt;
}

void RecentIndices::forget(std::size_t index) {
    if (usedSinceLastPass_.erase(index) > 0) {
        order_.erase(std::find(order_.begin(), order_.end(), index));
    }
}

}  // namespace platform
