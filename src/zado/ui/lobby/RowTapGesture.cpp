/*
 * Remembers the touched row weakly, together with a flag that scrolling clears, and answers with
 * that row only if the touch ends over it.
 */
#include "zado/ui/lobby/RowTapGesture.h"

#include <utility>

#include "platform/display/DisplayObject.h"

namespace zado::ui::lobby {

void RowTapGesture::begin(std::weak_ptr<const platform::DisplayObject> row) {
    mayTap_ = true;
    row_ = std::move(row);
}

void RowTapGesture::move(bool listScrolling) {
    if (mayTap_ && listScrolling) {
        mayTap_ = false;
    }
}

std::shared_ptr<const platform::DisplayObject> RowTapGesture::end(double rootX,
                                                                  double rootY) const {
    // A row destroyed during the touch locks to null and gives no tap.
    auto row = row_.lock();
    if (!mayTap_ || !row || !row->hitTestPoint(rootX, rootY, true)) {
        return nullptr;
    }
    return row;
}

}  // namespace zado::ui::lobby
