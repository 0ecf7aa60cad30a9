#pragma once

#include <algorithm>
#include <span>
#include <string>

namespace zado::util {

// A run of consecutive table ids (or typed room numbers) that a catalogue maps by one offset,
// with the rule version that the run's display names show.
struct TableIdRange {
    int first = 0;
    int last = 0;
    int offset = 0;
    const char* version = "";

    constexpr bool holds(int value) const { return first <= value && value <= last; }
};

// The first range that holds the value, or nullptr.
constexpr const TableIdRange* findTableIdRange(std::span<const TableIdRange> ranges, int value) {
    auto found =
        std::ranges::find_if(ranges, [&](const TableIdRange& r) { return r.holds(value); });
    return found == ranges.end() ? nullptr : &*found;
}

// The value moved by the offset of the first range that holds it, or 0 when none does.
constexpr int shiftByTableIdRange(std::span<const TableIdRange> ranges, int value) {
    const TableIdRange* range = findTableIdRange(ranges, value);
    return range != nullptr ? value + range->offset : 0;
}

// Membership in one of a catalogue's table classes.
constexpr bool containsTableId(std::span<const int> tableIds, int tableId) {
    return std::ranges::find(tableIds, tableId) != tableIds.end();
}

// The display name of a class that numbers its tables from 1: prefix + number + "室".
inline std::string numberedTableName(const char* prefix, int number) {
    return prefix + std::to_string(number) + "室";
}

}  // namespace zado::util
