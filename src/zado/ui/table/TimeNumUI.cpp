/*
 * Creates all eleven glyph pictures once and shows a code by putting one of them on as a child.
 * Each change takes every glyph off first, so the cell never holds two.
 */
#include "zado/ui/table/TimeNumUI.h"

#include "platform/art/ArtLibrary.h"
#include "zado/ui/table/TableViews.h"

namespace zado::ui::table {
namespace {

constexpr const char* kSeparatorCode = "-1";

// The glyph of a code, or -1 when the code has none.
int glyphOf(const std::string& code) {
    if (code == kSeparatorCode) {
        return 0;
    }
    // The size is tested before code[0] is read, which turns away "" and "12"; "7" gives 1 + 7 =
    // 8.
    if (code.size() == 1 && code[0] >= '0' && code[0] <= '9') {
        return 1 + (code[0] - '0');
    }
    return -1;
}

}  // namespace

TimeNumUI::TimeNumUI() {
    glyphs_[0] = platform::ArtLibrary::create("TimerNumPic");
    for (int digit = 0; digit <= 9; ++digit) {
        glyphs_[1 + digit] =
            platform::ArtLibrary::create("TimerNum" + std::to_string(digit) + "Pic");
    }
    for (const auto& glyph : glyphs_) {
        glyph->setCacheAsBitmap(true);
    }
}

void TimeNumUI::showTimerNum(const std::string& code) {
    removeTimerNum();
    const int glyph = glyphOf(code);
    if (glyph < 0) {
        return;
    }
    addChild(glyphs_[glyph]);
    // Comes after removeTimerNum, which clears it, so an unknown code leaves it empty.
    shownCode_ = code;
}

void TimeNumUI::removeTimerNum() {
    for (const auto& glyph : glyphs_) {
        TableViews::takeOff(glyph);
    }
    shownCode_.clear();
}

}  // namespace zado::ui::table
