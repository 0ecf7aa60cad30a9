/*
 * Builds the common frame of the family dialogs and leaves the rows and the meaning of confirm to
 * the derived class. The constructor draws the panel, title and both buttons; derived constructors
 * then call addField once per row, which stacks downwards from the title. The height passed in has
 * to leave room for those rows above the buttons, as nothing here measures them.
 */
#include "zado/ui/community/FamilyDialogUI.h"

#include <utility>

#include "zado/ui/community/FamilyArt.h"
#include "zado/util/StringHelper.h"

namespace zado::ui::community {
namespace {

constexpr double kWidth = 339;
constexpr double kTitleTop = 14;
constexpr double kFirstRowTop = 44;
constexpr double kRowStep = 30;
constexpr double kLabelLeft = 30;
constexpr double kLabelWidth = 110;
constexpr double kLineHeight = 18;
constexpr double kButtonWidth = 90;
constexpr double kButtonHeight = 34;
constexpr double kButtonBottomGap = 12;
constexpr double kButtonGap = 40;

}  // namespace

// The height also decides the top, since the panel is centred: 272 gives (320 - 272) / 2 = 24, and
// 180 gives 70. The left edge is 70.5 for every dialog.
FamilyDialogUI::FamilyDialogUI(std::string name, const std::string& background, double height,
                               const std::string& title)
    : left_((FamilyArt::kDesignWidth - kWidth) / 2), top_((FamilyArt::kDesignHeight - height) / 2) {
    setName(std::move(name));
    FamilyArt::backing(*this, left_, top_, kWidth, height);
    FamilyArt::place(*this, background, left_, top_, kWidth, height);
    auto caption =
        FamilyArt::lineText(FamilyArt::kWhite, platform::TextAlign::Center, kWidth, kLineHeight);
    caption->setText(title);
    caption->setPosition(left_, top_ + kTitleTop);
    addChild(caption);
    const double buttonsTop = top_ + height - kButtonHeight - kButtonBottomGap;
    // Centres the pair with its gap: 70.5 + (339 - 180 - 40) / 2 = 130, which puts the cancel
    // button at 130 + 90 + 40 = 260.
    const double buttonsLeft = left_ + (kWidth - 2 * kButtonWidth - kButtonGap) / 2;
    // The pure virtual confirm is called only from the tap, when the derived dialog is complete;
    // calling it in this constructor would be undefined.
    FamilyArt::button(
        *this, "MsgQDBtnPic", buttonsLeft, buttonsTop, [this] { confirm(); }, taps_.emplace_back(),
        kButtonWidth, kButtonHeight);
    FamilyArt::button(
        *this, "MsgCancelBtnPic", buttonsLeft + kButtonWidth + kButtonGap, buttonsTop,
        [this] { clickCloseBtn(); }, taps_.emplace_back(), kButtonWidth, kButtonHeight);
}

void FamilyDialogUI::addField(const std::string& label,
                              const std::shared_ptr<FamilyInputTextUI>& field) {
    // The row counter advances after use, so the first row gets offset 0. In a dialog 272 high the
    // rows start at 68, 98, 128 and 158, above the buttons at 250.
    const double y = top_ + kFirstRowTop + rows_++ * kRowStep;
    auto text = FamilyArt::lineText(FamilyArt::kWhite, platform::TextAlign::Right, kLabelWidth,
                                    kLineHeight);
    text->setText(label);
    text->setPosition(left_ + kLabelLeft, y);
    addChild(text);
    field->setPosition(left_ + kLabelLeft + kLabelWidth + 8, y);
    addChild(field);
}

void FamilyDialogUI::clickCloseBtn() {
    FamilyArt::takeOff(*this);
}

// Writing the result back is what lets callers drop the return value and read the field later.
std::string FamilyDialogUI::trimmed(FamilyInputTextUI& field) {
    std::string text = util::StringHelper().trim(field.getValue());
    field.setValue(text);
    return text;
}

}  // namespace zado::ui::community
