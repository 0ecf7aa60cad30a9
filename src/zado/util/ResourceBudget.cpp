#include "zado/util/ResourceBudget.h"

#include <algorithm>

#include "platform/log/Log.h"

namespace zado::util {

using platform::StoreValue;

bool ResourceBudget::admit(const std::string& name, std::uint64_t size) {
    if (size > bytes_) {
        ZADO_LOG(Debug, "resource " << name << " of " << size << " bytes is not stored");
        return false;
    }
    loadOnce();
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

void ResourceBudget::loadOnce() {
    if (loaded_) {
        return;
    }
    loaded_ = true;
    for (const std::string& name : stores_.keys(USE_STORE)) {
        const auto value = stores_.get(USE_STORE, name);
        const StoreValue::List* fields = value ? value->list() : nullptr;
        if (fields == nullptr || fields->size() != 2 || (*fields)[0].number() == nullptr ||
            (*fields)[1].number() == nullptr || *(*fields)[0].number() < 0 ||
            *(*fields)[1].number() < 0) {
            // A record of another shape is no resource's: it and its resource go.
            stores_.remove(USE_STORE, name);
            stores_.clear(name);
            continue;
        }
        const Use use{static_cast<std::uint64_t>(*(*fields)[0].number()),
                      static_cast<std::uint64_t>(*(*fields)[1].number())};
        uses_[name] = use;
        storedBytes_ += use.size;
        clock_ = std::max(clock_, use.lastUse);
    }
}

void ResourceBudget::note(const std::string& name, Use use) {
    const auto [entry, added] = uses_.insert_or_assign(name, use);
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
    const std::string name = oldest->first;
    ZADO_LOG(Debug, "resource " << name << " leaves the store to make room");
    forget(name);
    stores_.clear(name);
}

}  // namespace zado::util
