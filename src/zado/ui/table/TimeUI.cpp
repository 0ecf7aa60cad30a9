#include "zado/ui/table/TimeUI.h"

#include "platform/art/ArtLibrary.h"
#include "zado/ui/table/TableViews.h"

namespace zado::ui::table {
namespace {

// Two digits below 10, the plain number otherwise.
std::string twoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

TimeUI::TimeUI() : bar_(platform::ArtLibrary::create("TimeBarPic")) {
    addChild(bar_);
    barClip_->setSize(bar_->width(), bar_->height());
    addChild(barClip_);
    bar_->setMask(barClip_);
    timeText_->setPosition(kTextX, kTextY);
    addChild(timeText_);
    TableViews::letTapsThrough(*this);
}

void TimeUI::showTime(int total, int count) {
    if (total <= 0) {
        return;
    }
    barClip_->setX(bar_->x() - bar_->width() * count / total);
    const int remaining = total - count;
    timeText_->setTimeText(twoDigits(remaining / 60), twoDigits(remaining % 60));
}

double TimeUI::barShare() const {
    const double width = bar_->width();
    return width > 0 ? (barClip_->x() - bar_->x() + width) / width : 0;
}

}  // namespace zado::ui::table
