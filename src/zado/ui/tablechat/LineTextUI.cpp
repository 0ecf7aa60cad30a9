/*
 * Gives each kind of gift and emote text its fixed colour, size, alignment and box through one
 * shared base constructor. Apart from the player row, which composes a seat and a filtered name,
 * the classes here only pass on constants and set a name or wrapping.
 */
#include "zado/ui/tablechat/LineTextUI.h"

#include "zado/ui/shell/DialogParts.h"
#include "zado/util/ChatUtil.h"
#include "zado/util/NumberText.h"

namespace zado::ui::tablechat {
namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kNameColour = 0xFFDE00;
constexpr double kNameWidth = 159;
constexpr double kNameHeight = 30;
constexpr double kItemNameWidth = 173;
constexpr double kRowTextWidth = 573;
constexpr double kRowTextHeight = 60;
constexpr double kRowTextSize = 32;
constexpr double kNoticeWidth = 558;
// Two wrapped lines at size 24 of our fonts: the rate notice needs both.
constexpr double kNoticeHeight = 70;
constexpr double kNoticeSize = 24;
constexpr int kTwoDigits = 10;

}  // namespace

LineTextUI::LineTextUI(uint32_t color, double size, platform::TextAlign align, double width,
                       double height) {
    // Set as the default format, so that texts assigned later take this look without being
    // formatted again.
    setDefaultTextFormat(shell::DialogParts::format(color, size, align));
    setSelectable(false);
    setWidth(width);
    setHeight(height);
}

AccepterTextUI::AccepterTextUI()
    : NameTextUI(kNameColour, 24, platform::TextAlign::Left, kNameWidth, kNameHeight) {
    setName("accepterTextUI");
}

PresentSendUserNameTextUI::PresentSendUserNameTextUI()
    : NameTextUI(kNameColour, 20, platform::TextAlign::Left, kNameWidth, kNameHeight) {
    setName("presentSendUserNameTextUI");
}

PresentItemNameText::PresentItemNameText()
    : LineTextUI(kWhite, 20, platform::TextAlign::Left, kItemNameWidth, kNameHeight) {
    setName("presentItemNameText");
}

ViewPresentAccepterTextUI::ViewPresentAccepterTextUI()
    : LineTextUI(kWhite, kRowTextSize, platform::TextAlign::Center, kRowTextWidth, kRowTextHeight) {
    setName("viewPresentAccepterTextUI");
}

// Seats come in from 0 and show from 1, padded to two digits: "0" gives "(01)", "8" gives "(09)"
// and "9" gives "(10)". An empty number leaves the name without a prefix.
void ViewPresentAccepterTextUI::setText(const std::string& number, const std::string& name) {
    std::string seat;
    if (!number.empty()) {
        // Widened to 64 bits before the 1 is added, so the largest 32-bit value does not overflow.
        const int64_t shown = int64_t{util::NumberText::leadingInt(number)} + 1;
        seat = (shown < kTwoDigits ? "(0" : "(") + std::to_string(shown) + ")";
    }
    // Calls the inherited one-argument setText, which the class must bring in with its using
    // declaration because the overload here would hide it. Only the name passes through the
    // filter.
    setText(seat + util::ChatUtil::getChatToFilter(name));
}

BiaoQingTextUI::BiaoQingTextUI(uint32_t color)
    : LineTextUI(color, kNoticeSize, platform::TextAlign::Left, kNoticeWidth, kNoticeHeight) {
    setMultiline(true);
    setWordWrap(true);
}

}  // namespace zado::ui::tablechat
