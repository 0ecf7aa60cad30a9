#include "zado/ui/table/TimeUI.h"

#include <algorithm>

#include "platform/art/ArtLibrary.h"
#include "zado/ui/table/TableViews.h"

namespace zado::ui::table {
namespace {

// Two digits below 10, the plain number otherwise.
std::string twoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

TimeUI::TimeUI()
    : bar_(platform::ArtLibrary::create("TimeBarPic")),
      barWidth_(bar_->width()),
      barHeight_(bar_->height()),
      shownWidth_(barWidth_) {
    // A scroll window rather than a moving mask: each tick then redraws only the bar.
    addChild(bar_);
    timeText_->setPosition(kTextX, kTextY);
    addChild(timeText_);
    TableViews::letTapsThrough(*this);
}

void TimeUI::showTime(int total, int count) {
    if (total <= 0) {
        return;
    }
    shownWidth_ = std::clamp(barWidth_ * (total - count) / total, 0.0, barWidth_);
    bar_->setScrollRect(platform::Rectangle{0, 0, shownWidth_, barHeight_});
    const int remaining = total - count;
    timeText_->setTimeText(twoDigits(remaining / 60), twoDigits(remaining % 60));
}

double TimeUI::barShare() const {
    return barWidth_ > 0 ? shownWidth_ / barWidth_ : 0;
}

}  // namespace zado::ui::table
