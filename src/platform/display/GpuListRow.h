#pragma once

#include <cstddef>

#include "platform/display/Sprite.h"

namespace platform {

class GpuList;

// One row view of a GpuList. The list reuses rows as it scrolls, so showItem must set every
// element of the row from the item alone.
class GpuListRow : public Sprite {
public:
    std::string className() const override { return "GpuListRow"; }
    std::size_t itemIndex() const { return itemIndex_; }
    // The list that made the row, or nullptr before it takes the row in.
    GpuList* list() const { return list_; }
    // Called by the list with the item the row now shows (or shows anew after a change).
    void show(std::size_t index) {
        itemIndex_ = index;
        showItem(index);
    }

protected:
    virtual void showItem(std::size_t index) = 0;

private:
    friend class GpuList;

    std::size_t itemIndex_ = 0;
    GpuList* list_ = nullptr;
};

}  // namespace platform
