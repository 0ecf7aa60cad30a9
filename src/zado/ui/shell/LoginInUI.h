#pragma once

#include <memory>
#include <string>

#include "platform/display/TextField.h"
#include "zado/ui/shell/LoginScreen.h"

namespace zado::ui::shell {

// The login screen of the mobile path: its background at device pixels, and name and password
// inputs of at most 20 characters typed into in place over the background's input boxes. The
// login button raises its event only while both inputs hold text. A native password input
// (masked, at most 20 characters) is prepared hidden beside them; nothing shows it.
class LoginInUI : public LoginScreen {
public:
    static constexpr std::size_t kMaxChars = 20;

    LoginInUI();
    std::string className() const override { return "LoginInUI"; }

    void setUserName(const std::string& name) override { userName_->setText(name); }
    void setPasswd(const std::string& passwd) override { passwd_->setText(passwd); }
    std::string getUserName() const override { return userName_->text(); }
    std::string getPasswd() const override { return passwd_->text(); }

protected:
    void onLoginTapped() override;

private:
    std::shared_ptr<platform::TextField> userName_;
    std::shared_ptr<platform::TextField> passwd_;
    std::shared_ptr<platform::TextField> nativePasswd_;
};

}  // namespace zado::ui::shell
