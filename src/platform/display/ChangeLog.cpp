/*
 * Collects view changes between two take() calls. Log and root point at each other, and the
 * destructor and forget undo that link from either end. Both single-view notes go through add,
 * which drops them while a whole redraw is pending. wantsEverything() has to be read before
 * take(), which resets it.
 */
#include "platform/display/ChangeLog.h"

#include <algorithm>
#include <utility>

#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayRoot.h"

namespace platform {

ChangeLog::~ChangeLog() {
    for (DisplayRoot* root : roots_) {
        std::erase(root->changeLogs_, this);
    }
}

void ChangeLog::listenTo(DisplayRoot& root) {
    if (std::find(roots_.begin(), roots_.end(), &root) == roots_.end()) {
        roots_.push_back(&root);
        root.changeLogs_.push_back(this);
    }
}

void ChangeLog::forget(DisplayRoot& root) {
    std::erase(roots_, &root);
    noteEverything();
}

void ChangeLog::noteChanged(const DisplayObject& view) {
    add(view, false);
}

void ChangeLog::noteRemoved(const DisplayObject& view) {
    add(view, true);
}

void ChangeLog::noteEverything() {
    everything_ = true;
    entries_.clear();
    changedAt_.clear();
}

void ChangeLog::add(const DisplayObject& view, bool removed) {
    if (everything_) {
        return;
    }
    if (!removed) {
        auto [found, fresh] = changedAt_.try_emplace(&view, entries_.size());
        if (!fresh) {
            // The same address may hold a new view since a destroyed one was noted.
            entries_[found->second].alive = view.aliveToken();
            return;
        }
    }
    // The map already holds the index meant for this entry. noteEverything clears map and list
    // together, so no index is left pointing past the end. With 512 entries held, the next new one
    // lands here.
    if (entries_.size() >= kMaxEntries) {
        noteEverything();
        return;
    }
    entries_.push_back({&view, view.aliveToken(), removed});
}

std::vector<ChangeLog::Entry> ChangeLog::take() {
    everything_ = false;
    changedAt_.clear();
    return std::exchange(entries_, {});
}

}  // namespace platform
