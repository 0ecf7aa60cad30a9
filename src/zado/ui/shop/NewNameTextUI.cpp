/*
 * Lays out the rename input with a label above it and a length hint to the label's right. Only the
 * input is kept as a member, because clearing and reading the typed name go through it, while the
 * label and hint never change after construction.
 */
#include "zado/ui/shop/NewNameTextUI.h"

#include "zado/ui/shell/DialogParts.h"
#include "zado/ui/shop/ShopDialogUI.h"

namespace zado::ui::shop {
namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr double kTextSize = 20;
constexpr double kLabelWidth = 100;
// A 20-unit line needs 28 units, or its foot is cut.
constexpr double kLineHeight = 28;
constexpr double kInputWidth = 200;
constexpr double kInputGap = 2;

}  // namespace

NewNameTextUI::NewNameTextUI()
    : input_(ShopDialogUI::inputField("NewNameTextUI", kInputWidth, kMaxChars)) {
    setName("NewNameTextUIBox");
    auto label = shell::DialogParts::lineText(kWhite, kTextSize, platform::TextAlign::Left,
                                              kLabelWidth, kLineHeight);
    label->setText(LABEL);
    addChild(label);
    auto hint = shell::DialogParts::lineText(kWhite, kTextSize, platform::TextAlign::Left,
                                             kInputWidth, kLineHeight);
    hint->setText(HINT);
    hint->setX(kLabelWidth);
    addChild(hint);
    // The input starts at 28 + 2 = 30, just under the label's line.
    input_->setY(kLineHeight + kInputGap);
    addChild(input_);
}

}  // namespace zado::ui::shop
