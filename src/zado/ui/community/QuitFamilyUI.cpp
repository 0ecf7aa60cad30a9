/*
 * Asks for a typed word before quitting a family and reports the outcome as an event.
 */
#include "zado/ui/community/QuitFamilyUI.h"

#include "zado/ui/community/DismissFamilyUI.h"
#include "zado/ui/community/FamilyScreen.h"

namespace zado::ui::community {

QuitFamilyUI::QuitFamilyUI() : FamilyDialogUI("quitFamilyUI", "QuitFamilyBGPic", 180, "退出家族") {
    addField("输入quit确认", quitWord_);
}

void QuitFamilyUI::confirm() {
    // The accepted words live in DismissFamilyUI, so a change there reaches this dialog too.
    if (DismissFamilyUI::isQuitWord(trimmed(*quitWord_))) {
        dispatchEvent(FamilyScreen::Events::kConfirmQuit);
        clickCloseBtn();
    } else {
        dispatchEvent(FamilyScreen::Events::kQuitMess);
    }
}

}  // namespace zado::ui::community
