#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace platform {

class DisplayObject;
class DisplayRoot;

// What changed in the trees shown under some roots since the last take(), for one renderer
// that redraws only those parts: the views that changed themselves (their look, place or
// children) and the views taken out of a shown tree. A log that fills up gives up the details
// and asks for a whole redraw instead, so that no amount of change between two frames grows it
// without bound.
class ChangeLog {
public:
    static constexpr std::size_t kMaxEntries = 512;

    struct Entry {
        const DisplayObject* view = nullptr;
        std::weak_ptr<const bool> alive;
        // Taken out of the tree (its old place is to be redrawn), rather than changed in it.
        bool removed = false;
    };

    ChangeLog() = default;
    ~ChangeLog();
    ChangeLog(const ChangeLog&) = delete;
    ChangeLog& operator=(const ChangeLog&) = delete;

    // Starts listening to root; the log stops on its own when either of them goes.
    void listenTo(DisplayRoot& root);

    void noteChanged(const DisplayObject& view);
    void noteRemoved(const DisplayObject& view);
    // The whole picture is to be drawn again (the log overflowed or was told so).
    void noteEverything();

    bool wantsEverything() const { return everything_; }
    // The entries noted since the last take, each changed view once, and empties the log.
    std::vector<Entry> take();

private:
    friend class DisplayRoot;
    void forget(DisplayRoot& root);
    void add(const DisplayObject& view, bool removed);

    std::vector<DisplayRoot*> roots_;
    std::vector<Entry> entries_;
    std::unordered_map<const DisplayObject*, std::size_t> changedAt_;
    bool everything_ = false;
};

}  // namespace platform
