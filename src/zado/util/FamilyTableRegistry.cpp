/*
 * Keeps family tables in a plain list and answers by linear search, so duplicates of a table id
 * are allowed and their order decides what the lookups return.
 */
#include "zado/util/FamilyTableRegistry.h"

#include <algorithm>
#include <utility>

namespace zado::util {

void FamilyTableRegistry::add(int tableId, int familyId, std::string familyTableName,
                              std::string gameVersion) {
    entries_.push_back({tableId, familyId, std::move(familyTableName), std::move(gameVersion)});
}

// The pointer leads into the vector and holds only until the next `add` or `clear`.
const FamilyTableRegistry::Entry* FamilyTableRegistry::firstEntry(int tableId) const {
    auto found = std::ranges::find(entries_, tableId, &Entry::tableId);
    return found == entries_.end() ? nullptr : &*found;
}

std::string FamilyTableRegistry::familyTableName(int tableId) const {
    const Entry* entry = firstEntry(tableId);
    return entry != nullptr ? entry->familyTableName : "";
}

// Looks at all entries, not just the first. If table 7 was added with family -1 and then with 12,
// this is true while `familyId(7)` is still -1.
bool FamilyTableRegistry::isFamilyTable(int tableId) const {
    return std::ranges::any_of(entries_, [&](const Entry& entry) {
        return entry.tableId == tableId && entry.familyId != -1;
    });
}

int FamilyTableRegistry::familyId(int tableId) const {
    const Entry* entry = firstEntry(tableId);
    return entry != nullptr ? entry->familyId : -1;
}

std::string FamilyTableRegistry::gameVersion(int tableId) const {
    const Entry* entry = firstEntry(tableId);
    return entry != nullptr ? entry->gameVersion : "";
}

}  // namespace zado::util
