#include "zado/ui/shell/OstrelLoginUI.h"

#include <utility>

#include "platform/art/ArtLibrary.h"
#include "zado/ui/shell/ThreeStatusWithNoteCommonBtnUI.h"
#include "zado/util/ZadoGameConst.h"

namespace zado::ui::shell {
namespace {

constexpr double kFirstButtonY = 860;

}  // namespace

OstrelLoginUI::OstrelLoginUI(const std::string& gameType, util::Edition::LoginButtons buttons) {
    addChild(platform::ArtLibrary::create(gameType == "Zado" ? "OstrelLoginBGPic"
                                                             : "OstrelKillerLoginBGPic"));
    flashLight_ = std::dynamic_pointer_cast<platform::MovieClip>(
        platform::ArtLibrary::create("FlashLightMC"));
    if (flashLight_) {
        flashLight_->setMouseEnabled(false);
        addChild(flashLight_);
        stopFlashLightMC();
    }

    if (buttons == util::Edition::LoginButtons::KiboAndSorna) {
        addLoginButton(ThreeStatusWithNoteCommonBtnUI::fromSymbols("PlayWithKiboBtnPic",
                                                                   "PlayWithKiboBtnClickPic"),
                       "kiboBtn", kFirstButtonY, kTryToKiboUserLoginEvent);
        const auto& kibo = children().back();
        addLoginButton(ThreeStatusWithNoteCommonBtnUI::fromSymbols("PlayWithSornaBtnPic",
                                                                   "PlayWithSornaBtnClickPic"),
                       "sornaBtn", kibo->y() + kibo->height() + kPalvexButtonGap,
                       kTryToSornaUserLoginEvent);
    } else if (buttons == util::Edition::LoginButtons::Fenwa) {
        addLoginButton(ThreeStatusWithNoteCommonBtnUI::fromSymbols("PlayWithFenwaBtnNormalPic",
                                                                   "PlayWithFenwaBtnPressedPic"),
                       "fenwaBtn", kFirstButtonY, kTryToOstrelUserLoginEvent);
    } else {
        addLoginButton(platform::ArtLibrary::create("LoginBtn"), "loginBtn", kFirstButtonY,
                       kTryToOstrelUserLoginEvent);
    }
}

void OstrelLoginUI::playFlashLightMC() {
    if (flashLight_) {
        flashLight_->gotoAndPlay(1);
    }
}

void OstrelLoginUI::stopFlashLightMC() {
    if (flashLight_) {
        flashLight_->gotoAndStop(1);
    }
}

void OstrelLoginUI::addLoginButton(std::shared_ptr<platform::DisplayObject> button,
                                   std::string name, double y, const char* event) {
    button->setName(std::move(name));
    button->setPosition((util::ZadoGameConst::SCREEN_USE_WIDTH - button->width()) / 2, y);
    addChild(button);
    buttonTaps_.push_back(button->onTap([this, event] { dispatchEvent(event); }));
}

}  // namespace zado::ui::shell
