#pragma once

#include <memory>
#include <string>

#include "platform/display/TextField.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/shell/LoginScreen.h"
#include "zado/ui/shell/LoginTextUI.h"

namespace zado::ui::shell {

// The login screen of the launcher path. Its name and password fields cannot be typed into:
// a tap on either opens the pop-up editor with the focus in that input, and the editor's
// texts are copied back as its inputs lose the focus. The login button raises its event
// whatever the fields hold.
class LoginInAndriodUI : public LoginScreen {
public:
    LoginInAndriodUI();
    std::string className() const override { return "LoginInAndriodUI"; }

    void setUserName(const std::string& name) override { userName_->setText(name); }
    void setPasswd(const std::string& passwd) override { passwd_->setText(passwd); }
    std::string getUserName() const override { return userName_->text(); }
    std::string getPasswd() const override { return passwd_->text(); }

    // focusInput 0 puts the focus into the name input, 1 into the password input.
    void openLoginTextUI(int focusInput);
    void closeLoginTextUI();
    bool isLoginTextUIShown() const { return loginTextUI_->parent() == this; }

private:
    void copyUserNameFromEditor();
    void onEditorPasswdUpdated();
    void onEditorBackdropTapped();

    std::shared_ptr<platform::TextField> userName_;
    std::shared_ptr<platform::TextField> passwd_;
    std::shared_ptr<LoginTextUI> loginTextUI_;
    platform::Subscription userNameTap_;
    platform::Subscription passwdTap_;
    platform::Subscription editorUserName_;
    platform::Subscription editorPasswd_;
    platform::Subscription editorRemove_;
};

}  // namespace zado::ui::shell
