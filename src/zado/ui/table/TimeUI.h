#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "zado/ui/table/TimeTextUI.h"

namespace zado::ui::table {

// The countdown: a bar that shrinks from its right end as the clock runs and the minutes and
// seconds left over it. It keeps no clock: each tick is handed in. Taps pass through it.
class TimeUI : public platform::Sprite {
public:
    static constexpr double kTextX = 142;
    static constexpr double kTextY = 4;

    TimeUI();
    std::string className() const override { return "TimeUI"; }

    // count of total ticks have passed; one tick is one second of the readout.
    void showTime(int total, int count);

    // The visible share of the bar's length, 1 whole and 0 none.
    double barShare() const;
    const TimeTextUI& timeText() const { return *timeText_; }

private:
    std::shared_ptr<platform::DisplayObject> bar_;
    // The bar's whole size; its scroll window shows the part still to run.
    double barWidth_;
    double barHeight_;
    double shownWidth_;
    std::shared_ptr<TimeTextUI> timeText_ = std::make_shared<TimeTextUI>();
};

}  // namespace zado::ui::table
