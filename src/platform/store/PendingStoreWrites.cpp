/*
 * Queues writes and keeps a summary of their combined effect, latest_ and cleared_, from which
 * outlook and keysOver answer without walking the queue. push updates both, popWritten leaves the
 * summary alone until the queue is empty, and popDropped rebuilds it.
 */
#include "platform/store/PendingStoreWrites.h"

namespace platform {

void PendingStoreWrites::push(Write write) {
    // Must come before the move, which empties the write.
    apply(write);
    writes_.push_back(std::move(write));
}

void PendingStoreWrites::popWritten() {
    writes_.pop_front();
    if (writes_.empty()) {
        forgetOutlook();
    }
}

void PendingStoreWrites::popDropped() {
    writes_.pop_front();
    // One write's effect cannot be subtracted, so the rest are replayed. Dropping the clear from
    // "clear s, set s/a" leaves only a decided.
    forgetOutlook();
    for (const Write& write : writes_) {
        apply(write);
    }
}

void PendingStoreWrites::apply(const Write& write) {
    switch (write.kind) {
        case Write::Kind::Set:
            latest_[{write.store, write.key}] = write.value;
            break;
        case Write::Kind::Remove:
            // The null entry stays as a marker; without it the database's old value would show
            // through.
            latest_[{write.store, write.key}] = nullptr;
            break;
        case Write::Kind::Clear: {
            const auto first = latest_.lower_bound({write.store, std::string()});
            auto last = first;
            while (last != latest_.end() && last->first.first == write.store) {
                ++last;
            }
            latest_.erase(first, last);
            cleared_.insert(write.store);
            break;
        }
    }
}

void PendingStoreWrites::forgetOutlook() {
    latest_.clear();
    cleared_.clear();
}

PendingStoreWrites::Outlook PendingStoreWrites::outlook(const std::string& store,
                                                        const std::string& key) const {
    if (const auto found = latest_.find({store, key}); found != latest_.end()) {
        return {true, found->second};
    }
    // Reached only when no write after a clear touched the key, so a later set wins over the
    // clear.
    return {cleared_.contains(store), nullptr};
}

std::vector<std::string> PendingStoreWrites::keysOver(const std::string& store,
                                                      std::vector<std::string> storedKeys) const {
    if (writes_.empty()) {
        return storedKeys;
    }
    // Stored a and b with a pending removal of a and set of c give b and c.
    std::set<std::string> keys;
    if (!cleared_.contains(store)) {
        keys.insert(storedKeys.begin(), storedKeys.end());
    }
    for (auto entry = latest_.lower_bound({store, std::string()});
         entry != latest_.end() && entry->first.first == store; ++entry) {
        if (entry->second) {
            keys.insert(entry->first.second);
        } else {
            keys.erase(entry->first.second);
        }
    }
    return {keys.begin(), keys.end()};
}

}  // namespace platform
