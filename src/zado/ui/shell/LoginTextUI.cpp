#include "zado/ui/shell/LoginTextUI.h"

#include "platform/art/ArtLibrary.h"
#include "platform/display/Stage.h"
#include "zado/ui/shell/LoginTextFieldMaker.h"
#include "zado/util/ZadoGameConst.h"

namespace zado::ui::shell {

using util::ZadoGameConst;

namespace {
constexpr double kBackdropAlpha = 0.6;
constexpr double kPanelY = 360;
constexpr double kFieldX = 200;
constexpr double kFieldWidth = 380;
constexpr double kNameFieldY = 50;
constexpr double kPasswdFieldY = 130;
}  // namespace

LoginTextUI::LoginTextUI()
    : userNameInput_(LoginTextFieldMaker::make(
          {"userNameInput", kFieldWidth, 44, true, false, kUserNameMaxChars})),
      passwdInput_(LoginTextFieldMaker::make(
          {"passwdInput", kFieldWidth, 44, true, true, kPasswdMaxChars})) {
    setName("loginTextUI");
    auto backdrop = std::make_shared<platform::Sprite>();
    backdrop->setName("loginTextBackdrop");
    backdrop->graphics().beginFill(0x000000, kBackdropAlpha);
    backdrop->graphics().drawRect(0, 0, ZadoGameConst::SCREEN_USE_WIDTH,
                                  ZadoGameConst::SCREEN_USE_HEIGHT);
    backdrop->graphics().endFill();
    addChild(backdrop);

    auto panel = std::make_shared<platform::Sprite>();
    auto background = panel->addChild(platform::ArtLibrary::create("LoginTextBGPic"));
    panel->setPosition((ZadoGameConst::SCREEN_USE_WIDTH - background->width()) / 2, kPanelY);
    userNameInput_->setPosition(kFieldX, kNameFieldY);
    passwdInput_->setPosition(kFieldX, kPasswdFieldY);
    panel->addChild(userNameInput_);
    panel->addChild(passwdInput_);
    addChild(panel);

    backdropTap_ = backdrop->onTap([this] { dispatchEvent(kRemoveEvent); });
    userNameFocusOut_ = userNameInput_->addEventListener(
        platform::TextField::kFocusOutEvent, [this] { dispatchEvent(kUserNameUpdatedEvent); });
    passwdFocusOut_ = passwdInput_->addEventListener(
        platform::TextField::kFocusOutEvent, [this] { dispatchEvent(kPasswdUpdatedEvent); });
}

void LoginTextUI::setFoucs(int input) {
    if (platform::Stage* stage = this->stage()) {
        stage->setFocus(input == 0 ? userNameInput_.get() : passwdInput_.get());
    }
}

void LoginTextUI::removeFoucs() {
    platform::Stage* stage = this->stage();
    if (stage != nullptr && stage->focus() != nullptr && contains(stage->focus())) {
        stage->setFocus(nullptr);
    }
}

}  // namespace zado::ui::shell
