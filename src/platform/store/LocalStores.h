#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/store/StoreValue.h"

namespace platform {

// Named key-value stores (the phone's shared-object stores). Store names and keys are data,
// never file paths. Failures are reported by return values, never by exceptions.
class LocalStores {
public:
    virtual ~LocalStores() = default;
    virtual std::optional<StoreValue> get(const std::string& store, const std::string& key) = 0;
    // Each write is one transaction. True means it is taken: in the store, or waiting in order
    // for a store that another process holds locked, and written once it is free. Reads see a
    // taken write at once.
    virtual bool set(const std::string& store, const std::string& key, const StoreValue& value) = 0;
    virtual bool remove(const std::string& store, const std::string& key) = 0;
    // Removes every key of one store.
    virtual bool clear(const std::string& store) = 0;
    virtual std::vector<std::string> keys(const std::string& store) = 0;
};

}  // namespace platform
