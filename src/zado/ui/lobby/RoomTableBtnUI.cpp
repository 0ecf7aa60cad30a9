/*
 * Places two arrow buttons and, between them, the caption of one area. A tap on an arrow is only
 * sent on as this sprite's own event; the caption changes through showRoomType and removeBtn
 * alone, and no area number is kept.
 */
#include "zado/ui/lobby/RoomTableBtnUI.h"

#include "platform/art/ArtLibrary.h"
#include "zado/ui/lobby/LobbyTableClasses.h"
#include "zado/util/DefinitionEventName.h"

namespace zado::ui::lobby {
namespace {

using shell::ThreeStatusWithNoteCommonBtnUI;
using util::DefinitionEventName;

constexpr double kRightArrowX = 575;
constexpr double kCaptionX = 140;
constexpr double kCaptionY = -10;

}  // namespace

RoomTableBtnUI::RoomTableBtnUI()
    : leftBtn_(ThreeStatusWithNoteCommonBtnUI::fromSymbols("TableLeftNormalBtnPic",
                                                           "TableLeftPressedBtnPic")),
      rightBtn_(ThreeStatusWithNoteCommonBtnUI::fromSymbols("TableRightNormalBtnPic",
                                                            "TableRightPressedBtnPic")) {
    leftBtn_->setName("tableLeftBtn");
    rightBtn_->setName("tableRightBtn");
    rightBtn_->setX(kRightArrowX);
    addChild(leftBtn_);
    addChild(rightBtn_);
    leftTap_ = leftBtn_->addEventListener(DefinitionEventName::CommonBtnClickEvent,
                                          [this] { dispatchEvent(CLICK_TABLE_LEFT_BTN); });
    rightTap_ = rightBtn_->addEventListener(DefinitionEventName::CommonBtnClickEvent,
                                            [this] { dispatchEvent(CLICK_TABLE_RIGHT_BTN); });
}

void RoomTableBtnUI::showRoomType(int quyu) {
    // Clearing first means that an area with no caption returns below with neither picture nor
    // symbol left over from the previous area.
    removeBtn();
    if (quyu == LobbyTableClasses::kGameArea) {
        captionSymbol_ = "Zado2VersionPic";
    } else if (quyu == LobbyTableClasses::kRestArea) {
        captionSymbol_ = "VoiceRestPic";
    } else {
        return;
    }
    caption_ = platform::ArtLibrary::create(captionSymbol_);
    caption_->setPosition(kCaptionX, kCaptionY);
    // The caption is added after the arrows and so lies above them; without this it could take
    // taps where it overlaps one.
    caption_->setMouseEnabled(false);
    addChild(caption_);
}

void RoomTableBtnUI::removeBtn() {
    // With no caption shown only the symbol is cleared, so the call may be repeated.
    if (caption_) {
        removeChild(caption_.get());
        caption_.reset();
    }
    captionSymbol_.clear();
}

}  // namespace zado::ui::lobby
