#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/display/GpuList.h"
#include "platform/display/GpuListRow.h"

namespace platform {

// A GpuList over a collection of items of one type, which the list holds: the collection can
// be replaced whole, or one item at a time with only its row redrawn.
template <typename Item>
class GpuListOf : public GpuList {
public:
    using GpuList::GpuList;

    // A new collection: every row in view shows its item again.
    void setItems(std::vector<Item> items) {
        items_ = std::move(items);
        setItemCount(items_.size());
    }
    // nullptr outside the collection.
    const Item* itemAt(std::size_t index) const {
        return index < items_.size() ? &items_[index] : nullptr;
    }
    // Replaces one item and redraws its row, if in view; false outside the collection.
    bool setItemAt(std::size_t index, Item item) {
        if (index >= items_.size()) {
            return false;
        }
        items_[index] = std::move(item);
        invalidateItem(index);
        return true;
    }

private:
    std::vector<Item> items_;
};

// A row of a GpuListOf<Item>: it draws the item at its position in the list that made it.
template <typename Item>
class GpuListOfRow : public GpuListRow {
protected:
    virtual void showRecord(const Item& item) = 0;

private:
    void showItem(std::size_t index) final {
        const auto* owner = dynamic_cast<const GpuListOf<Item>*>(list());
        if (const Item* item = owner != nullptr ? owner->itemAt(index) : nullptr) {
            showRecord(*item);
        }
    }
};

}  // namespace platform
