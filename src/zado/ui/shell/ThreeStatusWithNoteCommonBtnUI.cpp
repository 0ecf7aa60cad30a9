/*
 * Swaps one picture at a time into a sprite and lets flg_ decide whether touches count. The show
 * methods take the old look off before the new one goes on; showNomalBtn sets flg_ and showDisBtn
 * clears it, while the selected and pressed looks leave it alone. A tap reaches mouseClickBtn,
 * which raises the event while flg_ is set.
 */
#include "zado/ui/shell/ThreeStatusWithNoteCommonBtnUI.h"

#include <utility>

#include "platform/art/ArtLibrary.h"
#include "zado/util/DefinitionEventName.h"

namespace zado::ui::shell {

std::shared_ptr<ThreeStatusWithNoteCommonBtnUI> ThreeStatusWithNoteCommonBtnUI::fromSymbols(
    const std::string& normal, const std::string& pressed) {
    using platform::ArtLibrary;
    // The normal symbol is created twice, so each slot has its own view; with no disabled picture
    // given, the button starts enabled.
    return std::make_shared<ThreeStatusWithNoteCommonBtnUI>(
        ArtLibrary::create(normal), ArtLibrary::create(normal), ArtLibrary::create(pressed));
}

ThreeStatusWithNoteCommonBtnUI::ThreeStatusWithNoteCommonBtnUI(Picture nomalBtn, Picture selBtn,
                                                               Picture clickBtn, Picture notePic,
                                                               Picture disBtn)
    : pictures_{std::move(nomalBtn), std::move(selBtn), std::move(clickBtn), std::move(notePic),
                std::move(disBtn)} {
    for (const Picture& picture : pictures_) {
        if (picture) {
            picture->setPosition(0, 0);
            picture->setMouseEnabled(false);
        }
    }
    // The button is the target of every touch on its pictures.
    setMouseChildren(false);
    tap_ = onTap([this] { mouseClickBtn(); });
    setButtonMode(true);
    // Here flg_ still has its initial false, and this branch leaves it so, which is what makes the
    // button start disabled.
    if (pictures_[kDisabled]) {
        addChild(pictures_[kDisabled]);
    } else {
        showNomalBtn();
    }
}

void ThreeStatusWithNoteCommonBtnUI::showNomalBtn() {
    if (showLook(kNormal, false)) {
        flg_ = true;
    }
}

void ThreeStatusWithNoteCommonBtnUI::showSelBtn() {
    showLook(kSelected, true);
}

void ThreeStatusWithNoteCommonBtnUI::showClickBtn() {
    showLook(kPressed, true);
}

void ThreeStatusWithNoteCommonBtnUI::showDisBtn() {
    if (!pictures_[kDisabled]) {
        return;
    }
    removeAllBtn();
    setButtonMode(false);
    flg_ = false;
    addChild(pictures_[kDisabled]);
}

void ThreeStatusWithNoteCommonBtnUI::removeAllBtn() {
    for (const Picture& picture : pictures_) {
        if (picture && picture->parent() == this) {
            removeChild(picture.get());
        }
    }
}

void ThreeStatusWithNoteCommonBtnUI::mouseClickBtn() {
    if (!flg_) {
        return;
    }
    // The look changes before the event goes out, so a listener that calls showDisBtn or
    // showNomalBtn decides the final look.
    showSelBtn();
    dispatchEvent(util::DefinitionEventName::CommonBtnClickEvent);
}

void ThreeStatusWithNoteCommonBtnUI::downBtn() {
    if (flg_) {
        showClickBtn();
    }
}

void ThreeStatusWithNoteCommonBtnUI::overBtn() {
    if (flg_) {
        showSelBtn();
    }
}

void ThreeStatusWithNoteCommonBtnUI::outBtn() {
    if (flg_) {
        showNomalBtn();
    }
}

bool ThreeStatusWithNoteCommonBtnUI::showLook(Look look, bool withNote) {
    // Checked before anything is removed, so a missing picture leaves the current look as it was.
    if (!pictures_[look]) {
        return false;
    }
    removeAllBtn();
    setButtonMode(true);
    addChild(pictures_[look]);
    // Added after the look, so the badge is drawn over it.
    if (withNote && pictures_[kNote]) {
        addChild(pictures_[kNote]);
    }
    return true;
}

}  // namespace zado::ui::shell
