#pragma once

#include <memory>
#include <string>

#include "platform/display/TextField.h"
#include "zado/ui/lobby/ConfirmPasswdRoomCheck.h"
#include "zado/ui/lobby/ConfirmPasswdRoomForm.h"

namespace zado::ui::lobby {

// The dialog that asks for the password of a table whose owner set one: one masked field of
// at most 20 characters.
class ConfirmPasswdRoomEnter : public ConfirmPasswdRoomForm {
public:
    static constexpr std::size_t kMaxChars = ConfirmPasswdRoomCheck::kEnterMaxChars;

    ConfirmPasswdRoomEnter();
    std::string className() const override { return "ConfirmPasswdRoomEnter"; }

    void clear() override;
    std::string getConfirmPasswdRoomEnterValue() const { return passwd_->text(); }
    platform::TextField& passwdField() const { return *passwd_; }

private:
    std::shared_ptr<platform::TextField> passwd_;
};

}  // namespace zado::ui::lobby
