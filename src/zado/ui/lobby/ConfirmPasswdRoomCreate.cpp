/*
 * Builds the set-password dialog on the shared form, with the repetition field 60 below the
 * password field.
 */
#include "zado/ui/lobby/ConfirmPasswdRoomCreate.h"

namespace zado::ui::lobby {

namespace {
constexpr double kCloseY = 165;
constexpr double kFieldX = 123;
constexpr double kFirstFieldY = 130;
constexpr double kSecondFieldY = 190;
}  // namespace

// The base is built before the members, so both fields are added after the form's pictures.
ConfirmPasswdRoomCreate::ConfirmPasswdRoomCreate()
    : ConfirmPasswdRoomForm({"ConfirmPasswdRoomCreateBGPic", true, kCloseY}),
      passwd1_(addPasswdField("passwd1", kFieldX, kFirstFieldY, kMaxChars)),
      passwd2_(addPasswdField("passwd2", kFieldX, kSecondFieldY, kMaxChars)) {}

void ConfirmPasswdRoomCreate::clear() {
    passwd1_->setText("");
    passwd2_->setText("");
}

}  // namespace zado::ui::lobby
