/*
 * Keeps all stores in one map keyed by store and key together, so a store exists only while it has
 * entries. Writes take effect at once and report true, even when remove or clear finds nothing to
 * delete.
 */
#include "platform/store/MemoryStores.h"

namespace platform {

std::optional<StoreValue> MemoryStores::get(const std::string& store, const std::string& key) {
    auto found = values_.find({store, key});
    if (found == values_.end()) {
        return std::nullopt;
    }
    return found->second;
}

bool MemoryStores::set(const std::string& store, const std::string& key, const StoreValue& value) {
    values_[{store, key}] = value;
    return true;
}

bool MemoryStores::remove(const std::string& store, const std::string& key) {
    values_.erase({store, key});
    return true;
}

bool MemoryStores::clear(const std::string& store) {
    std::erase_if(values_, [&](const auto& entry) { return entry.first.first == store; });
    return true;
}

std::vector<std::string> MemoryStores::keys(const std::string& store) {
    std::vector<std::string> found;
    // The map orders by store and then key, so the names come out sorted.
    for (const auto& [name, value] : values_) {
        if (name.first == store) {
            found.push_back(name.second);
        }
    }
    return found;
}

}  // namespace platform
