#include "zado/ui/shell/LoginInAndriodUI.h"

namespace zado::ui::shell {

LoginInAndriodUI::LoginInAndriodUI()
    : LoginScreen(false),
      userName_(addLoginField("userName", false, false, 0)),
      passwd_(addLoginField("passwd", true, false, 0)),
      loginTextUI_(std::make_shared<LoginTextUI>()) {
    userNameTap_ = userName_->onTap([this] { openLoginTextUI(0); });
    passwdTap_ = passwd_->onTap([this] { openLoginTextUI(1); });
    editorUserName_ = loginTextUI_->addEventListener(LoginTextUI::kUserNameUpdatedEvent,
                                                     [this] { copyUserNameFromEditor(); });
    editorPasswd_ = loginTextUI_->addEventListener(LoginTextUI::kPasswdUpdatedEvent,
                                                   [this] { onEditorPasswdUpdated(); });
    editorRemove_ = loginTextUI_->addEventListener(LoginTextUI::kRemoveEvent,
                                                   [this] { onEditorBackdropTapped(); });
}

void LoginInAndriodUI::openLoginTextUI(int focusInput) {
    closeLoginTextUI();
    // The editor covers the whole design screen, wherever this screen stands in it.
    loginTextUI_->setPosition(-x(), -y());
    loginTextUI_->setUserNameText(getUserName());
    loginTextUI_->setPasswdText(getPasswd());
    addChild(loginTextUI_);
    loginTextUI_->setFoucs(focusInput);
}

void LoginInAndriodUI::closeLoginTextUI() {
    if (!isLoginTextUIShown()) {
        return;
    }
    loginTextUI_->removeFoucs();
    removeChild(loginTextUI_.get());
}

void LoginInAndriodUI::copyUserNameFromEditor() {
    if (loginTextUI_->getUserNameText() != getUserName()) {
        setUserName(loginTextUI_->getUserNameText());
    }
}

void LoginInAndriodUI::onEditorPasswdUpdated() {
    if (loginTextUI_->getPasswdText() == getPasswd()) {
        return;
    }
    setPasswd(loginTextUI_->getPasswdText());
    setUserName(loginTextUI_->getUserNameText());
    if (!getUserName().empty() && !getPasswd().empty()) {
        closeLoginTextUI();
    }
}

void LoginInAndriodUI::onEditorBackdropTapped() {
    setUserName(loginTextUI_->getUserNameText());
    setPasswd(loginTextUI_->getPasswdText());
    closeLoginTextUI();
}

}  // namespace zado::ui::shell
