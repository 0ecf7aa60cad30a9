/*
 * Builds the dialog in which a player types how many blessings to send to a couple, and keeps the
 * cost line in step with the typing. The owner resets it, sets the two names and lays it over the
 * hall. Each change of the input rewrites the cost, and the OK event carries no count, so the
 * listener reads it through getZhuFuShuText.
 */
#include "zado/ui/community/HunYinDianTangSendZhuFuConfirmUI.h"

#include "zado/ui/community/FamilyArt.h"
#include "zado/ui/community/HunLiDianTangScreen.h"
#include "zado/ui/community/HunLiDianTangText.h"

namespace zado::ui::community {
namespace {

// With these sizes the buttons are centred on the quarter points of the 240 wide dialog: 60 - 36
// puts OK at x = 24, and 180 - 36 puts cancel at x = 144.
constexpr double kButtonWidth = 72;
constexpr double kButtonHeight = 28;
constexpr double kButtonY = 112;

}  // namespace

HunYinDianTangSendZhuFuConfirmUI::HunYinDianTangSendZhuFuConfirmUI()
    : names_(std::make_shared<ForumTextUI>(HunLiDianTangText::kQingLvName)),
      input_(std::make_shared<ForumTextUI>(HunLiDianTangText::kZhuFuInput)),
      useJinDou_(std::make_shared<ForumTextUI>(HunLiDianTangText::kUseJinDou)) {
    setName("HunYinDianTangSendZhuFuConfirmUI");
    FamilyArt::backing(*this, 0, 0, kWidth, kHeight);
    FamilyArt::place(*this, "HunYinDianTangSendZhuFuConfirmPic", 0, 0, kWidth, kHeight);
    addChild(names_)->setPosition((kWidth - HunLiDianTangText::kQingLvName.width) / 2, 14);
    addChild(input_)->setPosition((kWidth - HunLiDianTangText::kZhuFuInput.width) / 2, 58);
    addChild(useJinDou_)->setPosition((kWidth - HunLiDianTangText::kUseJinDou.width) / 2, 86);
    inputChange_ = input_->field().addEventListener(platform::TextField::kChangeEvent,
                                                    [this] { showUseJinDou(); });
    // The hall pane holds its own pointer to the dialog, so the dialog outlives being taken off
    // and can still raise the event. Listeners then find it already gone from the screen.
    FamilyArt::button(
        *this, "HunYinDianTangSendZhuFuQueDingBtn", kWidth / 4 - kButtonWidth / 2, kButtonY,
        [this] {
            FamilyArt::takeOff(*this);
            dispatchEvent(HunLiDianTangScreen::Events::kSendZhuFuQueDing);
        },
        taps_[0], kButtonWidth, kButtonHeight);
    FamilyArt::button(
        *this, "HunYinDianTangSendZhuFuCancelBtn", kWidth * 3 / 4 - kButtonWidth / 2, kButtonY,
        [this] { FamilyArt::takeOff(*this); }, taps_[1], kButtonWidth, kButtonHeight);
    // Runs last because it writes to the three texts and leaves the cost line at zero before the
    // first showing.
    initHunYinDianTangSendZhuFuConfirmUI();
}

void HunYinDianTangSendZhuFuConfirmUI::initHunYinDianTangSendZhuFuConfirmUI() {
    names_->setValue("");
    input_->setValue("");
    // Called directly so that the cost line is right whether or not setting the value from code
    // raises a change event.
    showUseJinDou();
}

void HunYinDianTangSendZhuFuConfirmUI::setQingLvUserName(const std::string& womenUserName,
                                                         const std::string& manUserName) {
    names_->setValue(womenUserName + "\n" + manUserName);
}

// Cost and count are the same number, so the typed text is reused with no conversion and cannot
// overflow: "12" gives "12金豆", and an empty input gives "0金豆".
void HunYinDianTangSendZhuFuConfirmUI::showUseJinDou() {
    const std::string typed = input_->getValue();
    useJinDou_->setValue((typed.empty() ? std::string("0") : typed) +
                         HunLiDianTangText::kJinDouTail);
}

}  // namespace zado::ui::community
