/*
 * Builds the enter-password dialog from the shared form and one password field; its background
 * picture takes no touches, and clear empties the field.
 */
#include "zado/ui/lobby/ConfirmPasswdRoomEnter.h"

namespace zado::ui::lobby {

namespace {
constexpr double kCloseY = 65;
constexpr double kFieldX = 169;
constexpr double kFieldY = 174;
}  // namespace

ConfirmPasswdRoomEnter::ConfirmPasswdRoomEnter()
    : ConfirmPasswdRoomForm({"ConfirmPasswdRoomEnterBGPic", false, kCloseY}),
      passwd_(addPasswdField("passwd", kFieldX, kFieldY, kMaxChars)) {}

void ConfirmPasswdRoomEnter::clear() {
    passwd_->setText("");
}

}  // namespace zado::ui::lobby
