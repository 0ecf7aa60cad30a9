#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/GpuListRow.h"
#include "platform/display/Sprite.h"

namespace platform {

// A vertical list of rows of one height, clipped to its box. Only the rows in view exist;
// they are reused as the list scrolls. A touch dragged more than kDragThreshold pixels
// scrolls the list, which then reports isScrolling() until the touch ends; rows receive
// their touches (begin, move, end, tap) as any view does, but a touch that scrolled gives no
// tap.
class GpuList : public Sprite {
public:
    using RowFactory = std::function<std::shared_ptr<GpuListRow>()>;
    static constexpr double kDragThreshold = 8;

    GpuList(double width, double height, RowFactory factory);
    std::string className() const override { return "GpuList"; }

    // A new collection of count items: every row in view shows its item again.
    void setItemCount(std::size_t count);
    std::size_t itemCount() const { return itemCount_; }
    // Redraws the one row showing index, if it is in view.
    void invalidateItem(std::size_t index);
    // Rows measure the first row's height unless set.
    double rowHeight() const;
    void setRowHeight(double height);

    double listWidth() const { return width_; }
    double listHeight() const { return height_; }
    double scrollPosition() const { return scroll_; }
    double maxScrollPosition() const;
    // Clamped to [0, maxScrollPosition()].
    void setScrollPosition(double position);
    bool isScrolling() const { return scrolling_; }

    // The thumb of the vertical scroll bar, at the right edge; its height follows the share
    // of the list in view (it is given that height through setHeight).
    void setScrollBarThumb(std::shared_ptr<DisplayObject> thumb);
    // The row in view that shows index, or nullptr.
    std::shared_ptr<GpuListRow> rowForItem(std::size_t index) const;

protected:
    // The whole box takes touches, also where no row or text lies.
    bool contentContains(Point local) const override { return localBounds().contains(local); }
    void interceptTouch(TouchEvent& event) override;

private:
    std::shared_ptr<GpuListRow> makeRow();
    void layoutRows(bool reshowAll);
    void placeThumb();
    void beginDrag(const TouchEvent& event);
    void followDrag(const TouchEvent& event);
    void endDrag();
    double localY(Point rootPoint) const { return globalToLocal(rootPoint).y; }

    double width_;
    double height_;
    RowFactory factory_;
    std::size_t itemCount_ = 0;
    double rowHeight_ = 0;
    double scroll_ = 0;
    std::shared_ptr<Sprite> rowsHolder_;
    std::map<std::size_t, std::shared_ptr<GpuListRow>> rowsInView_;
    std::vector<std::shared_ptr<GpuListRow>> spareRows_;
    std::shared_ptr<DisplayObject> thumb_;
    std::optional<int> dragTouch_;
    double dragStartY_ = 0;
    double dragStartScroll_ = 0;
    bool scrolling_ = false;
    bool scrolledThisTouch_ = false;
    Subscription rootMove_;
    Subscription rootEnd_;
};

}  // namespace platform
