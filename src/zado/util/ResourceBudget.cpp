/*
 * Tracks the size and last use of each stored resource in a map, mirrored record by record in
 * USE_STORE. The public calls fill the map from that store on first need, and storedBytes_ stays
 * the sum of the sizes in the map. Uses are ordered by a counter, not by time. Eviction clears a
 * resource's own store, but writing the resource's bytes is left to the caller, after admit
 * agrees.
 */
#include "zado/util/ResourceBudget.h"

#include <algorithm>
#include <optional>

#include "platform/log/Log.h"

namespace zado::util {

using platform::StoreValue;

namespace {

// A count of 64 bits from a stored number; none for a number that is no such count (negative,
// too large, infinite or NaN), which cannot be converted.
std::optional<std::uint64_t> wholeCount(const StoreValue& field) {
    constexpr double kPastLargest = 18446744073709551616.0;  // 2^64
    const double* number = field.number();
    // Negated so that NaN, which fails both comparisons, is turned away too.
    if (number == nullptr || !(*number >= 0 && *number < kPastLargest)) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(*number);
}

}  // namespace

bool ResourceBudget::admit(const std::string& name, std::uint64_t size) {
    if (size > bytes_) {
        ZADO_LOG(Debug, "resource " << name << " of " << size << " bytes is not stored");
        return false;
    }
    loadOnce();
    // The old record goes first, so a replaced resource neither counts twice nor gets picked for
    // eviction. With a budget of 100 and a (60, oldest) and b (30) stored, admitting c of 50
    // evicts a and ends at 80.
    forget(name);
    while (storedBytes_ + size > bytes_ && !uses_.empty()) {
        evictLeastRecentlyUsed();
    }
    note(name, {++clock_, size});
    return true;
}

bool ResourceBudget::used(const std::string& name, std::uint64_t size) {
    loadOnce();
    const auto found = uses_.find(name);
    if (found == uses_.end() || found->second.size != size) {
        return admit(name, size);
    }
    note(name, {++clock_, size});
    return true;
}

void ResourceBudget::forget(const std::string& name) {
    loadOnce();
    const auto found = uses_.find(name);
    if (found == uses_.end()) {
        return;
    }
    storedBytes_ -= found->second.size;
    uses_.erase(found);
    stores_.remove(USE_STORE, name);
}

std::uint64_t ResourceBudget::storedBytes() {
    loadOnce();
    return storedBytes_;
}

std::optional<ResourceBudget::Use> ResourceBudget::recordOf(const StoreValue& value) const {
    const StoreValue::List* fields = value.list();
    if (fields == nullptr || fields->size() != 2) {
        return std::nullopt;
    }
    const auto lastUse = wholeCount((*fields)[0]);
    const auto size = wholeCount((*fields)[1]);
    // No resource larger than the budget is ever stored.
    if (!lastUse || !size || *size > bytes_) {
        return std::nullopt;
    }
    return Use{*lastUse, *size};
}

void ResourceBudget::loadOnce() {
    if (loaded_) {
        return;
    }
    loaded_ = true;
    for (const std::string& name : stores_.keys(USE_STORE)) {
        const auto value = stores_.get(USE_STORE, name);
        const std::optional<Use> use = value ? recordOf(*value) : std::nullopt;
        if (!use) {
            // A record of another shape is no resource's: it and its resource go.
            stores_.remove(USE_STORE, name);
            stores_.clear(name);
            continue;
        }
        uses_[name] = *use;
        storedBytes_ += use->size;
        // The counter resumes from the highest stored use, so uses in this run rank after those of
        // earlier runs.
        clock_ = std::max(clock_, use->lastUse);
    }
}

void ResourceBudget::note(const std::string& name, Use use) {
    const auto [entry, added] = uses_.insert_or_assign(name, use);
    // An existing entry leaves the sum alone, so callers may overwrite one only with the same
    // size; admit forgets the entry first.
    if (added) {
        storedBytes_ += use.size;
    }
    stores_.set(USE_STORE, name,
                StoreValue(StoreValue::List{static_cast<double>(use.lastUse),
                                            static_cast<double>(use.size)}));
}

void ResourceBudget::evictLeastRecentlyUsed() {
    const auto oldest = std::ranges::min_element(
        uses_, [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
    // Copied, because forget erases the entry that holds the name. The map must not be empty here.
    const std::string name = oldest->first;
    ZADO_LOG(Debug, "resource " << name << " leaves the store to make room");
    forget(name);
    stores_.clear(name);
}

}  // namespace zado::util
