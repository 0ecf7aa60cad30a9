#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace zado::socketdata {

// The positions of a fixed set of names in their list, for a lookup on every message. The hash
// mixes only the length and three characters, which is far cheaper than hashing whole names and
// still tells the message kinds apart; collisions probe the next slots. The names are views:
// they must outlive the index.
class NameIndex {
public:
    explicit NameIndex(std::size_t capacity)
        : slots_(std::bit_ceil(capacity * kSlotsPerName)),
          shift_(32 - std::countr_zero(slots_.size())),
          capacity_(capacity) {}

    // Names are unique and not empty.
    void add(std::string_view name, std::size_t position) {
        if (size_ == capacity_) {
            throw std::length_error("name index full");
        }
        std::size_t slot = slotOf(name);
        while (!slots_[slot].name.empty()) {
            slot = (slot + 1) & (slots_.size() - 1);
        }
        slots_[slot] = Slot{name, position};
        ++size_;
    }

    std::optional<std::size_t> find(std::string_view name) const {
        if (name.empty()) {
            return std::nullopt;
        }
        // At most a quarter of the slots is taken, so a free slot ends every probe soon.
        for (std::size_t slot = slotOf(name);; slot = (slot + 1) & (slots_.size() - 1)) {
            const Slot& candidate = slots_[slot];
            if (candidate.name.empty()) {
                return std::nullopt;
            }
            if (candidate.name == name) {
                return candidate.position;
            }
        }
    }

private:
    static constexpr std::size_t kSlotsPerName = 4;

    struct Slot {
        std::string_view name;
        std::size_t position = 0;
    };

    std::size_t slotOf(std::string_view name) const {
        const auto at = [name](std::size_t index) {
            return static_cast<std::uint32_t>(static_cast<unsigned char>(name[index]));
        };
        std::uint32_t mixed = static_cast<std::uint32_t>(name.size());
        mixed = mixed * 31 + at(0);
        mixed = mixed * 31 + at(name.size() / 2);
        mixed = mixed * 31 + at(name.size() - 1);
        // The multiply spreads the mix into the high bits, which pick the slot.
        return (mixed * 0x9E3779B1u) >> shift_;
    }

    std::vector<Slot> slots_;
    int shift_;
    std::size_t capacity_;
    std::size_t size_ = 0;
};

}  // namespace zado::socketdata
