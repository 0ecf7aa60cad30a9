/*
 * Keeps the toggle's state in the visibility of its two looks, with no separate flag to fall out
 * of step. The click methods switch the looks before they raise the event, so a listener that
 * reads isOn gets the new state.
 */
#include "zado/ui/shell/SavePassToggle.h"

#include "platform/art/ArtLibrary.h"

namespace zado::ui::shell {

SavePassToggle::SavePassToggle()
    : savePassBtn_(addChild(platform::ArtLibrary::create("SavePassBtn"))),
      savePassSelBtn_(addChild(platform::ArtLibrary::create("SavePassSelBtn"))) {
    setName("savePassToggle");
    savePassBtn_->setName("savePassBtn");
    savePassSelBtn_->setName("savePassSelBtn");
    ShowSavePassSelBtn();
    offTap_ = savePassBtn_->onTap([this] { clickSavePassBtn(); });
    onTap_ = savePassSelBtn_->onTap([this] { clickSavePassSelBtn(); });
}

void SavePassToggle::clickSavePassBtn() {
    ShowSavePassBtn();
    dispatchEvent(kTurnedOnEvent);
}

void SavePassToggle::clickSavePassSelBtn() {
    ShowSavePassSelBtn();
    dispatchEvent(kTurnedOffEvent);
}

// Hides the off look of the same name, which turns the toggle on.
void SavePassToggle::ShowSavePassBtn() {
    savePassBtn_->setVisible(false);
    savePassSelBtn_->setVisible(true);
}

void SavePassToggle::ShowSavePassSelBtn() {
    savePassSelBtn_->setVisible(false);
    savePassBtn_->setVisible(true);
}

}  // namespace zado::ui::shell
