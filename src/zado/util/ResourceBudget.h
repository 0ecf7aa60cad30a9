#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/store/LocalStores.h"

namespace zado::util {

// Keeps the stores of downloaded resources within a number of bytes. A store of its own
// remembers each stored resource's size and when it was last used, across runs; making room
// for a new resource removes the least recently used ones first. A resource larger than the
// whole budget is not stored.
class ResourceBudget {
public:
    // Some hundred figure parts, seat backgrounds and animations of the design's size; a
    // picture larger than that is shown once and downloaded again when next asked for.
    static constexpr std::uint64_t kDefaultBytes = 32ull * 1024 * 1024;
    static inline const std::string USE_STORE = "gameResourceUse";

    explicit ResourceBudget(platform::LocalStores& stores, std::uint64_t bytes = kDefaultBytes)
        : stores_(stores), bytes_(bytes) {}

    // Whether a resource of that size may be stored under the name; if so, room is made for it
    // and it counts as used now.
    bool admit(const std::string& name, std::uint64_t size);
    // A stored resource of that size was read. One stored before the budget knew it (by an
    // earlier version) is admitted now; false when it may not stay.
    bool used(const std::string& name, std::uint64_t size);
    // A resource's store was emptied.
    void forget(const std::string& name);
    std::uint64_t storedBytes();

private:
    struct Use {
        std::uint64_t lastUse = 0;
        std::uint64_t size = 0;
    };

    // A stored record as a use: its last use and its size, both whole counts, the size within
    // the budget. None for a record of another shape.
    std::optional<Use> recordOf(const platform::StoreValue& value) const;
    void loadOnce();
    void note(const std::string& name, Use use);
    void evictLeastRecentlyUsed();

    platform::LocalStores& stores_;
    std::uint64_t bytes_;
    bool loaded_ = false;
    std::map<std::string, Use> uses_;
    std::uint64_t storedBytes_ = 0;
    std::uint64_t clock_ = 0;
};

}  // namespace zado::util
