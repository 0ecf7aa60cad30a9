/*
 * Keeps ids in a hash set and, beside it, a queue of pointers to the set's elements in arrival
 * order; the two change together, so each pointer has its element.
 */
#include "zado/userplayer/DuplicateFilter.h"

namespace zado::userplayer {

bool DuplicateFilter::checkFilter(std::string_view filterId) {
    if (filterId.empty()) {
        return false;
    }
    const auto [entry, isNew] = seen_.emplace(filterId);
    if (!isNew) {
        return false;
    }
    arrivalOrder_.push_back(&*entry);
    // The 101st id leaves 91 remembered, itself among them.
    if (arrivalOrder_.size() > CAPACITY) {
        for (std::size_t i = 0; i < FORGOTTEN_AT_ONCE; ++i) {
            seen_.erase(seen_.find(*arrivalOrder_.front()));
            arrivalOrder_.pop_front();
        }
    }
    return true;
}

void DuplicateFilter::clear() {
    arrivalOrder_.clear();
    seen_.clear();
}

}  // namespace zado::userplayer
