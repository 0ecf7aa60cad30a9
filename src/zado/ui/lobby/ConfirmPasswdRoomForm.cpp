/*
 * Lays out the pictures both password dialogs share and makes their masked fields. The backdrop
 * goes in first, then the dialog picture and the buttons; the fields follow when the derived
 * constructors call addPasswdField.
 */
#include "zado/ui/lobby/ConfirmPasswdRoomForm.h"

#include "zado/ui/shell/DialogParts.h"
#include "zado/ui/shell/NamedSymbol.h"

namespace zado::ui::lobby {

ConfirmPasswdRoomForm::ConfirmPasswdRoomForm(const Look& look) {
    using shell::NamedSymbol;
    NamedSymbol::place(*this, "TransparentBGPic");
    NamedSymbol::place(*this, look.background, kBackgroundX, kBackgroundY)
        ->setMouseEnabled(look.backgroundTakesTouches);
    agreeBtn_ = NamedSymbol::place(*this, "ConfirmFormQDBtnPic", kAgreeX, kButtonTop);
    noAgreeBtn_ = NamedSymbol::place(*this, "ConfirmFormCancelBtnPic", kNoAgreeX, kButtonTop);
    closeBtn_ = NamedSymbol::place(*this, "MsgConfirmCloseBtnPic", kCloseX, look.closeY);
    // The handler uses this dialog, so its subscription is held in a member and lives no longer
    // than the dialog.
    closeTap_ = closeBtn_->onTap([this] { shell::DialogParts::detach(*this); });
}

std::shared_ptr<platform::TextField> ConfirmPasswdRoomForm::addPasswdField(const std::string& name,
                                                                           double x, double y,
                                                                           std::size_t maxChars) {
    auto field = std::make_shared<platform::TextField>();
    field->setName(name);
    field->setType(platform::TextField::Type::Input);
    platform::TextFormat format =
        shell::DialogParts::format(0xFFFFFF, kFieldTextSize, platform::TextAlign::Left);
    format.font = "宋体";
    format.bold = true;
    field->setDefaultTextFormat(format);
    field->setWidth(kFieldWidth);
    field->setHeight(kFieldHeight);
    // The limits come from the constants ConfirmPasswdRoomCheck tests against, 16 for setting and
    // 20 for entering, so a change there moves field and check together.
    field->setMaxChars(maxChars);
    field->setDisplayAsPassword(true);
    field->setPosition(x, y);
    addChild(field);
    return field;
}

}  // namespace zado::ui::lobby
