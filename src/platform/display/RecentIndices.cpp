/*
 * Keeps a queue of keys and a map with a used mark for each. Both hold the same keys, so every
 * change to one is matched in the other. A key is the index plus the running shift.
 */
#include "platform/display/RecentIndices.h"

#include <algorithm>

namespace platform {

std::optional<std::size_t> RecentIndices::use(std::size_t index) {
    const std::size_t key = index + shift_;
    if (auto found = usedSinceLastPass_.find(key); found != usedSinceLastPass_.end()) {
        found->second = true;
        return std::nullopt;
    }
    usedSinceLastPass_.emplace(key, false);
    order_.push_back(key);
    // Each pass clears the marks it meets and never gives up the index just used, so this ends
    // within two rounds.
    while (order_.size() > std::max<std::size_t>(1, capacity_)) {
        const std::size_t oldest = order_.front();
        order_.pop_front();
        bool& used = usedSinceLastPass_[oldest];
        if (used || oldest == key) {
            used = false;
            order_.push_back(oldest);
            continue;
        }
        usedSinceLastPass_.erase(oldest);
        return oldest - shift_;
    }
    return std::nullopt;
}

void RecentIndices::forget(std::size_t index) {
    const std::size_t key = index + shift_;
    if (usedSinceLastPass_.erase(key) > 0) {
        order_.erase(std::find(order_.begin(), order_.end(), key));
    }
}

void RecentIndices::dropBelow(std::size_t count) {
    // After dropBelow(3) on a fresh set, key 5 answers to index 2.
    const std::size_t end = shift_ + count;
    std::erase_if(order_, [end](std::size_t key) { return key < end; });
    std::erase_if(usedSinceLastPass_, [end](const auto& entry) { return entry.first < end; });
    shift_ = end;
}

}  // namespace platform
