/*
 * Shows one row of the kick list, whose look depends on whether the background is attached: on for
 * normal, off for selected. No separate flag is kept, so isSelectedLook reads the background's
 * parent.
 */
#include "zado/ui/table/FZKickCellUI.h"

#include "platform/art/ArtLibrary.h"
#include "zado/ui/shell/DialogParts.h"

namespace zado::ui::table {

FZKickCellUI::FZKickCellUI(int index)
    : index_(index), background_(platform::ArtLibrary::create("ViewAccepterCellBGPic")) {
    setName("kickRow" + std::to_string(index));
    background_->setName("ViewAccepterCellBGPic");
    addChild(nameText_);
    showNormal();
}

void FZKickCellUI::setFZCellTextUI(const std::string& familyNickname, const std::string& uname,
                                   const std::string& seatLabel) {
    uname_ = uname;
    nameText_->setText(familyNickname, uname, seatLabel);
}

void FZKickCellUI::showNormal() {
    // Index 0 puts the background beneath the name, which the constructor adds first.
    addChildAt(background_, 0);
}

void FZKickCellUI::showSelected() {
    // background_ still owns the detached art, so showNormal can put it back.
    shell::DialogParts::detach(*background_);
}

bool FZKickCellUI::isSelectedLook() const {
    return background_->parent() != this;
}

}  // namespace zado::ui::table
