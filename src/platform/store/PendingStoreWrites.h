#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// Writes that the database could not take yet, because another process held its lock, in
// the order they were made; and what reads see meanwhile: the stores as these writes will
// leave them once written.
class PendingStoreWrites {
public:
    using Encoded = std::shared_ptr<const std::string>;

    struct Write {
        enum class Kind { Set, Remove, Clear };
        Kind kind = Kind::Set;
        std::string store;
        std::string key;  // unused by Clear
        Encoded value;    // only for Set
    };

    // What the pending writes make of one key.
    struct Outlook {
        // False: they leave the key as the database has it.
        bool decided = false;
        // When decided: its value, or none when they remove it.
        Encoded value;
    };

    bool empty() const { return writes_.empty(); }
    std::size_t size() const { return writes_.size(); }
    const Write& front() const { return writes_.front(); }
    const std::deque<Write>& writes() const { return writes_; }

    void push(Write write);
    // The oldest write is in the database now.
    void popWritten();
    // The oldest write will never get there: reads stop seeing it.
    void popDropped();

    Outlook outlook(const std::string& store, const std::string& key) const;
    // A store's keys as the pending writes will leave those of the database; sorted.
    std::vector<std::string> keysOver(const std::string& store,
                                      std::vector<std::string> storedKeys) const;

private:
    void apply(const Write& write);
    void forgetOutlook();

    std::deque<Write> writes_;
    // Each key that a pending write touches, with the value the last of them leaves (none:
    // removed). It stays right as the oldest writes reach the database, since the database
    // and the writes still pending end in the same state, so it is only dropped once all are.
    std::map<std::pair<std::string, std::string>, Encoded> latest_;
    // Stores with a pending clear: their keys that no later write touches are gone.
    std::set<std::string> cleared_;
};

}  // namespace platform
