#pragma once

#include <memory>
#include <string>

#include "platform/display/TextField.h"
#include "zado/ui/lobby/ConfirmPasswdRoomCheck.h"
#include "zado/ui/lobby/ConfirmPasswdRoomForm.h"

namespace zado::ui::lobby {

// The dialog in which a player of high grade who opens an empty password table sets its
// password: the password and its repetition, two masked fields of at most 16 characters.
class ConfirmPasswdRoomCreate : public ConfirmPasswdRoomForm {
public:
    static constexpr std::size_t kMaxChars = ConfirmPasswdRoomCheck::kCreateMaxChars;

    ConfirmPasswdRoomCreate();
    std::string className() const override { return "ConfirmPasswdRoomCreate"; }

    void clear() override;
    std::string getConfirmPasswdRoomCreateValue1() const { return passwd1_->text(); }
    std::string getConfirmPasswdRoomCreateValue2() const { return passwd2_->text(); }
    platform::TextField& passwdField1() const { return *passwd1_; }
    platform::TextField& passwdField2() const { return *passwd2_; }

private:
    std::shared_ptr<platform::TextField> passwd1_;
    std::shared_ptr<platform::TextField> passwd2_;
};

}  // namespace zado::ui::lobby
