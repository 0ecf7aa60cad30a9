/*
 * Shows a long list through a small set of rows: layoutRows works out which indices fall inside
 * the box, hides the rows that left it and shows them again for the indices that came in. Rows are
 * placed inside rowsHolder_ as if the whole list were there, so scrolling shifts that one holder.
 * Touches pass through interceptTouch, which turns a long enough drag into setScrollPosition
 * calls, and those lead back to layoutRows and placeThumb. The row height is measured from a first
 * row when none was set.
 */
#include "platform/display/GpuList.h"

#include <algorithm>
#include <cmath>

#include "platform/display/DisplayRoot.h"

namespace platform {

namespace {
constexpr double kMinimumThumbHeight = 20;
}  // namespace

GpuList::GpuList(double width, double height, RowFactory factory)
    : width_(std::max(0.0, width)),
      height_(std::max(0.0, height)),
      factory_(std::move(factory)),
      rowsHolder_(std::make_shared<Sprite>()) {
    addChild(rowsHolder_);
    setScrollRect(Rectangle{0, 0, width_, height_});
}

void GpuList::setItemCount(std::size_t count) {
    itemCount_ = count;
    scroll_ = std::clamp(scroll_, 0.0, maxScrollPosition());
    layoutRows(true);
}

void GpuList::invalidateItem(std::size_t index) {
    if (auto row = rowForItem(index)) {
        row->show(index);
    }
}

double GpuList::rowHeight() const {
    return rowHeight_;
}

void GpuList::setRowHeight(double height) {
    if (std::isfinite(height) && height > 0) {
        rowHeight_ = height;
        setItemCount(itemCount_);
    }
}

double GpuList::maxScrollPosition() const {
    return std::max(0.0, static_cast<double>(itemCount_) * rowHeight_ - height_);
}

void GpuList::setScrollPosition(double position) {
    // NaN and infinities go to the top. layoutRows(false) then leaves the rows still in view as
    // they are and fills only the newly uncovered ones.
    position = std::isfinite(position) ? std::clamp(position, 0.0, maxScrollPosition()) : 0.0;
    if (position != scroll_) {
        scroll_ = position;
        layoutRows(false);
    }
}

void GpuList::setScrollBarThumb(std::shared_ptr<DisplayObject> thumb) {
    if (thumb_) {
        removeChild(thumb_.get());
    }
    thumb_ = std::move(thumb);
    if (thumb_) {
        addChild(thumb_);
    }
    placeThumb();
}

std::shared_ptr<GpuListRow> GpuList::rowForItem(std::size_t index) const {
    auto found = rowsInView_.find(index);
    return found == rowsInView_.end() ? nullptr : found->second;
}

void GpuList::layoutRows(bool reshowAll) {
    if (rowHeight_ <= 0 && itemCount_ > 0) {
        // The first row decides the height of all.
        auto probe = makeRow();
        // With no row from the factory rowHeight_ stays 0, and the next layout tries again.
        if (!probe) {
            return;
        }
        probe->show(0);
        rowHeight_ = std::max(1.0, probe->height());
        rowsHolder_->addChild(probe);
        probe->setVisible(false);
        // The measured row is kept hidden as a spare, so the loop below takes it first instead of
        // making another.
        spareRows_.push_back(probe);
        scroll_ = std::clamp(scroll_, 0.0, maxScrollPosition());
    }
    std::size_t first = 0;
    std::size_t end = 0;
    if (itemCount_ > 0) {
        // Clamped as doubles: casting a negative, huge or NaN row to size_t would be undefined.
        const auto rowIndex = [this](double row) {
            return row > 0
                       ? static_cast<std::size_t>(std::min(row, static_cast<double>(itemCount_)))
                       : std::size_t{0};
        };
        // Both ends round outwards so that partly visible rows count: with rows of 30, a box of
        // 100 and a scroll of 45, first is floor(1.5) = 1 and end is ceil(4.83) = 5, giving rows 1
        // to 4.
        first = rowIndex(std::floor(scroll_ / rowHeight_));
        end = rowIndex(std::ceil((scroll_ + height_) / rowHeight_));
    }
    // Rows that left are retired before new ones are sought, so a scroll by one row reuses the one
    // just hidden.
    for (auto it = rowsInView_.begin(); it != rowsInView_.end();) {
        if (it->first < first || it->first >= end) {
            it->second->setVisible(false);
            spareRows_.push_back(it->second);
            it = rowsInView_.erase(it);
        } else {
            ++it;
        }
    }
    for (std::size_t index = first; index < end; ++index) {
        auto found = rowsInView_.find(index);
        if (found != rowsInView_.end()) {
            if (reshowAll) {
                found->second->show(index);
            }
            continue;
        }
        std::shared_ptr<GpuListRow> row;
        if (!spareRows_.empty()) {
            row = spareRows_.back();
            spareRows_.pop_back();
        } else {
            row = makeRow();
            if (!row) {
                break;
            }
            rowsHolder_->addChild(row);
        }
        row->setPosition(0, static_cast<double>(index) * rowHeight_);
        row->setVisible(true);
        row->show(index);
        rowsInView_[index] = row;
    }
    rowsHolder_->setY(-scroll_);
    placeThumb();
}

std::shared_ptr<GpuListRow> GpuList::makeRow() {
    auto row = factory_ ? factory_() : nullptr;
    if (row) {
        // Set before the first show, because a GpuListOfRow finds its item through list().
        row->list_ = this;
    }
    return row;
}

void GpuList::placeThumb() {
    if (!thumb_) {
        return;
    }
    const double content = static_cast<double>(itemCount_) * rowHeight_;
    if (content <= height_ || height_ <= 0) {
        thumb_->setVisible(false);
        return;
    }
    thumb_->setVisible(true);
    // A box of 200 over 1000 of content gets a thumb of 200 * 200 / 1000 = 40; at scroll 400 of
    // 800 it sits at (200 - 40) * 400 / 800 = 80.
    const double thumbHeight = std::max(kMinimumThumbHeight, height_ * height_ / content);
    thumb_->setHeight(thumbHeight);
    thumb_->setX(width_ - thumb_->width());
    thumb_->setY((height_ - thumbHeight) * scroll_ / maxScrollPosition());
}

void GpuList::interceptTouch(TouchEvent& event) {
    if (event.type == TouchType::Begin) {
        beginDrag(event);
    } else if (event.type == TouchType::Move) {
        followDrag(event);
    } else if (event.type == TouchType::Tap && scrolledThisTouch_) {
        event.stopPropagation();
    }
}

void GpuList::beginDrag(const TouchEvent& event) {
    dragTouch_ = event.touchId;
    dragStartY_ = localY(event.rootPoint);
    dragStartScroll_ = scroll_;
    scrolling_ = false;
    scrolledThisTouch_ = false;
    DisplayRoot* root = displayRoot();
    if (root == nullptr) {
        return;
    }
    // Moves and the end beyond the list's box reach the root only.
    rootMove_ = root->addTouchListener(TouchType::Move, [this](TouchEvent& e) { followDrag(e); });
    rootEnd_ = root->addTouchListener(TouchType::End, [this](TouchEvent& e) {
        if (dragTouch_ == e.touchId) {
            endDrag();
        }
    });
}

// Measures in the list's own y, which scrolling does not shift, and from the drag's start rather
// than the last move. A move that arrives both through interceptTouch and through the root
// listener therefore gives the same position twice.
void GpuList::followDrag(const TouchEvent& event) {
    if (dragTouch_ != event.touchId) {
        return;
    }
    const double moved = localY(event.rootPoint) - dragStartY_;
    if (!scrolling_ && std::abs(moved) > kDragThreshold) {
        scrolling_ = true;
        scrolledThisTouch_ = true;
    }
    if (scrolling_) {
        setScrollPosition(dragStartScroll_ - moved);
    }
}

// scrolledThisTouch_ is left set until the next Begin, so a Tap coming after the End is still
// stopped.
void GpuList::endDrag() {
    dragTouch_.reset();
    scrolling_ = false;
    rootMove_.reset();
    rootEnd_.reset();
}

}  // namespace platform
