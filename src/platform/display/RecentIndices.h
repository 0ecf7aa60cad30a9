#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <unordered_map>

namespace platform {

// A bounded set of indices that gives up the one least recently used when it overflows (by
// second chance: an index used since the last pass goes round once more).
class RecentIndices {
public:
    explicit RecentIndices(std::size_t capacity) : capacity_(capacity) {}

    std::size_t capacity() const { return capacity_; }
    void setCapacity(std::size_t capacity) { capacity_ = capacity; }

    // Notes a use of index; when the set then holds too many, removes and returns one other.
    std::optional<std::size_t> use(std::size_t index);
    void forget(std::size_t index);
    // Forgets the indices below count and numbers the others count lower, as when the first
    // count items of a sequence go.
    void dropBelow(std::size_t count);

private:
    // Entries are kept under index + shift_, so that renumbering costs only what goes.
    std::size_t capacity_;
    std::size_t shift_ = 0;
    std::deque<std::size_t> order_;
    std::unordered_map<std::size_t, bool> usedSinceLastPass_;
};

}  // namespace platform
