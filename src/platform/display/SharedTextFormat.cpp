#include "platform/display/SharedTextFormat.h"

#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/display/TextFormat.h"

namespace platform {

namespace {

std::size_t hashOf(const TextFormat& format) {
    std::size_t hash = std::hash<std::string>{}(format.font);
    const auto mix = [&hash](std::size_t value) {
        hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    };
    mix(std::hash<double>{}(format.size));
    mix(format.color);
    mix((format.bold ? 1u : 0u) | (format.italic ? 2u : 0u) | (format.underline ? 4u : 0u));
    mix(static_cast<std::size_t>(format.align));
    mix(std::hash<double>{}(format.leading));
    mix(std::hash<std::string>{}(format.url));
    mix(std::hash<std::string>{}(format.target));
    return hash;
}

struct HeldCopy {
    const TextFormat* address;
    std::weak_ptr<const TextFormat> copy;
};

// The copies held, by hash. Pictures painted off the loop thread lay their labels out too.
struct Table {
    std::mutex mutex;
    std::unordered_multimap<std::size_t, HeldCopy> copies;
};

Table& table() {
    // Never destroyed: formats held by other statics may go after it would.
    static Table* held = new Table;
    return *held;
}

// Takes a copy out of the table as its last holder lets it go.
struct Release {
    std::size_t hash;
    void operator()(const TextFormat* copy) const {
        Table& held = table();
        {
            std::lock_guard lock(held.mutex);
            auto [begin, end] = held.copies.equal_range(hash);
            for (auto it = begin; it != end; ++it) {
                if (it->second.address == copy) {
                    held.copies.erase(it);
                    break;
                }
            }
        }
        delete copy;
    }
};

}  // namespace

SharedTextFormat::SharedTextFormat() {
    static const SharedTextFormat* const held = new SharedTextFormat(TextFormat{});
    copy_ = held->copy_;
}

SharedTextFormat::SharedTextFormat(const TextFormat& format) {
    Table& held = table();
    const std::size_t hash = hashOf(format);
    std::lock_guard lock(held.mutex);
    auto [begin, end] = held.copies.equal_range(hash);
    for (auto it = begin; it != end; ++it) {
        // A copy in the table is alive while the lock is held: its release takes it out first.
        // One whose last holder is letting it go gives no holder here and is passed over.
        if (*it->second.address == format) {
            copy_ = it->second.copy.lock();
            if (copy_) {
                return;
            }
        }
    }
    auto* created = new TextFormat(format);
    copy_ = std::shared_ptr<const TextFormat>(created, Release{hash});
    held.copies.emplace(hash, HeldCopy{created, copy_});
}

std::size_t SharedTextFormat::heldCount() {
    Table& held = table();
    std::lock_guard lock(held.mutex);
    return held.copies.size();
}

}  // namespace platform
