/*
 * Checks the table's countdown through its two outputs, the digit cells and the bar's share, both
 * worked out from a total and the seconds already gone. It also covers the state before any time
 * is shown, codes that are not digits, and taps on the countdown.
 */
#include "zado/ui/table/TimeUI.h"

#include <gtest/gtest.h>

#include <string>

#include "support/ShellFixture.h"

namespace zado::ui::table {
namespace {

class TimeUITest : public ShellFixture {
protected:
    static std::string readout(const TimeUI& time) {
        std::string cells;
        for (int i = 0; i < TimeTextUI::kCellCount; ++i) {
            const std::string& code = time.timeText().cell(i).shownCode();
            // The separator cell reports the code -1, written here as a colon; a blank cell adds
            // nothing.
            cells += code == "-1" ? ":" : code;
        }
        return cells;
    }
};

TEST_F(TimeUITest, TheReadoutShowsWhatIsLeftAndTheBarItsShare) {
    struct Case {
        int total;
        int count;
        const char* readout;
        double share;
    };
    // With 80 in total and 1 gone, 79 are left: the cells read 01:19 and the bar holds 79/80.
    for (const Case c : {Case{80, 1, "01:19", 79.0 / 80}, Case{300, 1, "04:59", 299.0 / 300},
                         Case{60, 0, "01:00", 1}, Case{30, 21, "00:09", 9.0 / 30},
                         Case{30, 30, "00:00", 0}, Case{80, 70, "00:10", 10.0 / 80},
                         Case{120, 61, "00:59", 59.0 / 120}, Case{700, 100, "10:00", 6.0 / 7}}) {
        SCOPED_TRACE(std::to_string(c.total) + "," + std::to_string(c.count));
        TimeUI time;
        time.showTime(c.total, c.count);
        EXPECT_EQ(readout(time), c.readout);
        EXPECT_DOUBLE_EQ(time.barShare(), c.share);
    }
}

TEST_F(TimeUITest, ANewCountdownIsWholeAndEmptyAndOddCodesShowNothing) {
    TimeUI time;
    EXPECT_EQ(readout(time), "");
    EXPECT_EQ(time.barShare(), 1);
    TimeNumUI cell;
    for (const char* code : {"", "10", "x", "-2"}) {
        // A valid digit is shown first, so the checks prove that the odd code clears the cell and
        // does not merely leave it empty.
        cell.showTimerNum("7");
        cell.showTimerNum(code);
        EXPECT_EQ(cell.shownCode(), "");
        EXPECT_EQ(cell.numChildren(), 0U);
    }
}

TEST_F(TimeUITest, TapsPassThroughTheCountdown) {
    auto below = stage.addChild(std::make_shared<platform::Sprite>());
    below->graphics().beginFill(0xFF0000);
    below->graphics().drawRect(0, 0, 720, 1280);
    below->graphics().endFill();
    auto time = stage.addChild(std::make_shared<TimeUI>());
    time->showTime(60, 10);
    // The point lies on the countdown, yet the sprite added beneath it is the one hit.
    EXPECT_EQ(stage.hitTarget({200, 18}), below.get());
}

}  // namespace
}  // namespace zado::ui::table
