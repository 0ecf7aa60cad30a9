#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/loop/Subscription.h"

namespace zado::ui::shell {

// One row of the room-type screen: the room button, the occupancy bar under a mask of the bar's
// own size, the "full" mark and the last player count applied. A tap on the button, the bar or
// the mark chooses the row.
class RoomTypeRow : public platform::Sprite {
public:
    RoomTypeRow(const std::string& name, const std::string& buttonSymbol,
                std::function<void()> onChosen);
    std::string className() const override { return "RoomTypeRow"; }

    // Shows as much of the bar as the count's step wants and the full mark at the top step.
    void applyCount(int count);
    int count() const { return count_; }

    // For tests and the driver: how much of the bar shows, and whether the mark is up.
    double visibleBarWidth() const;
    bool showsFullMark() const { return fullMark_->parent() == this; }

private:
    std::shared_ptr<platform::DisplayObject> button_;
    std::shared_ptr<platform::DisplayObject> bar_;
    std::shared_ptr<platform::Shape> barMask_;
    std::shared_ptr<platform::DisplayObject> fullMark_;
    platform::Subscription buttonTap_;
    platform::Subscription barTap_;
    platform::Subscription fullMarkTap_;
    int count_ = 0;
};

}  // namespace zado::ui::shell
