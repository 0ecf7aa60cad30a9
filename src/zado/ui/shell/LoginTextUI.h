#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/loop/Subscription.h"

namespace zado::ui::shell {

// The pop-up editor of the launcher-path login screen: a dimmed backdrop over the whole design
// screen, a name input of at most 12 characters and a masked password input of at most 20. It
// raises "UpdateUserNameTextEvent" and "UpdatePasswdTextEvent" when an input loses the focus
// and "RemoveLoginTextUIEvent" when the backdrop is tapped. Its origin is the design screen's.
class LoginTextUI : public platform::Sprite {
public:
    static constexpr const char* kUserNameUpdatedEvent = "UpdateUserNameTextEvent";
    static constexpr const char* kPasswdUpdatedEvent = "UpdatePasswdTextEvent";
    static constexpr const char* kRemoveEvent = "RemoveLoginTextUIEvent";
    static constexpr std::size_t kUserNameMaxChars = 12;
    static constexpr std::size_t kPasswdMaxChars = 20;

    LoginTextUI();
    std::string className() const override { return "LoginTextUI"; }

    void setUserNameText(const std::string& text) { userNameInput_->setText(text); }
    std::string getUserNameText() const { return userNameInput_->text(); }
    void setPasswdText(const std::string& text) { passwdInput_->setText(text); }
    std::string getPasswdText() const { return passwdInput_->text(); }

    // 0 focuses the name input, 1 the password input; only while the editor is shown.
    void setFoucs(int input);
    void removeFoucs();

private:
    std::shared_ptr<platform::TextField> userNameInput_;
    std::shared_ptr<platform::TextField> passwdInput_;
    platform::Subscription backdropTap_;
    platform::Subscription userNameFocusOut_;
    platform::Subscription passwdFocusOut_;
};

}  // namespace zado::ui::shell
