#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/shell/NoticeNameField.h"
#include "zado/ui/shell/SexChoice.h"

namespace zado::ui::shell {

// The registration form of the own-account editions: user name, sex, the password twice, the
// legal name and the ID card number, the agreement tick and the register button. Made once and
// kept, with its content, between openings.
class LoginInRegisterAndriodUI : public platform::Sprite {
public:
    // Raised by the register button when the name fits in 12 GB2312 bytes.
    static constexpr const char* kClickZhuceBtnEvent = "ClickZhuceBtn";
    // Closes the form; no control of the form raises it.
    static constexpr const char* kCloseBtnEvent = "CloseBtnEvent";
    static constexpr const char* kNameTooLong = "用户名过长";
    static constexpr std::size_t kMaxNameBytes = 12;

    // mobileClient covers the sex row and the legal-name and ID rows, so that the sex stays
    // male and neither is asked.
    explicit LoginInRegisterAndriodUI(bool mobileClient);
    std::string className() const override { return "LoginInRegisterAndriodUI"; }

    std::string getUserName() const { return userName_.typedText(); }
    std::string getPasswd() const { return passWord_->text(); }
    std::string getPasswdCheck() const { return passWordCheck_->text(); }
    // The form asks for no e-mail address.
    std::string getEmail() const { return {}; }
    const std::string& getSex() const { return sex_.getSex(); }
    std::string getRealName() const { return realName_->text(); }
    std::string getCardNum() const { return cardNum_->text(); }
    bool agreementTicked() const { return agreeTicked_->visible(); }

    // After a registration: empties every field and selects male (the legal name and the ID
    // card number are not left for the next player to see); the agreement keeps its state.
    void clearAll();

private:
    void clickZhuceBtn();
    void flipAgreement();

    std::shared_ptr<platform::DisplayObject> background_;
    NoticeNameField userName_;
    SexChoice sex_;
    std::shared_ptr<platform::TextField> passWord_;
    std::shared_ptr<platform::TextField> passWordCheck_;
    std::shared_ptr<platform::TextField> realName_;
    std::shared_ptr<platform::TextField> cardNum_;
    std::shared_ptr<platform::DisplayObject> agreeTicked_;
    std::shared_ptr<platform::DisplayObject> agreeUnticked_;
    platform::Subscription agreeTickedTap_;
    platform::Subscription agreeUntickedTap_;
    platform::Subscription zhuceTap_;
};

}  // namespace zado::ui::shell
