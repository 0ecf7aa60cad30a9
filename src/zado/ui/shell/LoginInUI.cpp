#include "zado/ui/shell/LoginInUI.h"

namespace zado::ui::shell {

LoginInUI::LoginInUI()
    : LoginScreen(true),
      userName_(addLoginField("userName", false, true, kMaxChars)),
      passwd_(addLoginField("passwd", true, true, kMaxChars)),
      nativePasswd_(addLoginField("nativePasswd", true, true, kMaxChars)) {
    nativePasswd_->setVisible(false);
}

void LoginInUI::onLoginTapped() {
    if (userName_->length() > 0 && passwd_->length() > 0) {
        LoginScreen::onLoginTapped();
    }
}

}  // namespace zado::ui::shell
