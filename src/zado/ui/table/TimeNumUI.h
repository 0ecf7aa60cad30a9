#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace zado::ui::table {

// One glyph cell of the countdown: the separator ("-1"), a digit "0" to "9", or nothing.
class TimeNumUI : public platform::Sprite {
public:
    static constexpr double kWidth = 25;
    static constexpr double kHeight = 28;
    static constexpr int kGlyphCount = 11;

    TimeNumUI();
    std::string className() const override { return "TimeNumUI"; }

    // Any code but "-1" and "0" to "9" leaves the cell empty.
    void showTimerNum(const std::string& code);
    void removeTimerNum();

    // The code of the glyph shown, "" when the cell is empty.
    const std::string& shownCode() const { return shownCode_; }

private:
    // Glyph 0 is the separator, glyph 1 + d the digit d.
    std::array<std::shared_ptr<platform::DisplayObject>, kGlyphCount> glyphs_;
    std::string shownCode_;
};

}  // namespace zado::ui::table
