/*
 * Declares a LocalStores whose contents live in one map member and so vanish with the object.
 */
#pragma once

#include <map>
#include <utility>

#include "platform/store/LocalStores.h"

namespace platform {

// Local stores held in memory, for unit tests.
class MemoryStores final : public LocalStores {
public:
    std::optional<StoreValue> get(const std::string& store, const std::string& key) override;
    bool set(const std::string& store, const std::string& key, const StoreValue& value) override;
    bool remove(const std::string& store, const std::string& key) override;
    bool clear(const std::string& store) override;
    std::vector<std::string> keys(const std::string& store) override;

private:
    // The pair holds the store name first and the key second, so equal keys in different stores
    // stay separate.
    std::map<std::pair<std::string, std::string>, StoreValue> values_;
};

}  // namespace platform
