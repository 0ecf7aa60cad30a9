#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "zado/ui/table/TimeNumUI.h"

namespace zado::ui::table {

// The countdown's readout: two minute digits, the separator and two second digits.
class TimeTextUI : public platform::Sprite {
public:
    static constexpr int kCellCount = 5;

    TimeTextUI();
    std::string className() const override { return "TimeTextUI"; }

    // A character beyond the end of a text leaves its cell empty.
    void setTimeText(const std::string& minutes, const std::string& seconds);

    const TimeNumUI& cell(int i) const { return *cells_[i]; }

private:
    std::array<std::shared_ptr<TimeNumUI>, kCellCount> cells_;
};

}  // namespace zado::ui::table
