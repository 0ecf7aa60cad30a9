/*
 * Draws an option row from a line of text and two mark pictures, swapping the marks as the choice
 * changes. The chosen mark's parent doubles as the row's state, so no separate flag has to be kept
 * in step.
 */
#include "zado/ui/shop/RadioBtnCell.h"

#include "platform/art/ArtLibrary.h"
#include "zado/ui/shell/DialogParts.h"

namespace zado::ui::shop {
namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr double kTextSize = 24;

}  // namespace

RadioBtnCell::RadioBtnCell(int index, int choseIndex)
    : index_(index),
      choseIndex_(choseIndex),
      chose_(platform::ArtLibrary::create("RadioBtnChosePic")),
      noChose_(platform::ArtLibrary::create("RadioBtnNoChosePic")),
      text_(shell::DialogParts::lineText(kWhite, kTextSize, platform::TextAlign::Left, kTextWidth,
                                         kTextHeight)) {
    setName("RadioBtnCell" + std::to_string(index));
    setButtonMode(true);
    // Centres the text on the mark's height; a mark 24 high gives y = (24 - 32) / 2 = -4, so the
    // text then reaches above the row's origin.
    text_->setPosition(noChose_->width() + kTextGap, (noChose_->height() - kTextHeight) / 2);
    addChild(noChose_);
    addChild(text_);
}

void RadioBtnCell::showChose() {
    if (noChose_->parent() == this) {
        removeChild(noChose_.get());
    }
    // Index 0 puts the mark behind the text, where the other mark was.
    addChildAt(chose_, 0);
}

void RadioBtnCell::showNoChose() {
    if (chose_->parent() == this) {
        removeChild(chose_.get());
    }
    addChildAt(noChose_, 0);
}

}  // namespace zado::ui::shop
