#include "zado/ui/shell/LoginInRegisterAndriodUI.h"

#include "platform/text/Gb2312ByteCounter.h"
#include "zado/ui/shell/FormTextInput.h"
#include "zado/ui/shell/NamedSymbol.h"

namespace zado::ui::shell {
namespace {

// The rows share the background's 272 px: six of 36 and the agreement row with the button.
constexpr double kFieldX = 70;
constexpr double kFieldWidth = 150;
constexpr double kRowHeight = 36;
constexpr double kNameRowY = 4;
constexpr double kSexRowY = kNameRowY + kRowHeight;
constexpr double kPasswordRowY = kSexRowY + kRowHeight;
constexpr double kPasswordCheckRowY = kPasswordRowY + kRowHeight;
constexpr double kRealNameRowY = kPasswordCheckRowY + kRowHeight;
constexpr double kCardNumRowY = kRealNameRowY + kRowHeight;
constexpr double kAgreeRowY = kCardNumRowY + kRowHeight;

std::shared_ptr<platform::TextField> placeInput(
    platform::Sprite& form, std::string name, double y, std::size_t maxChars,
    FormTextInput::Masking masking = FormTextInput::Masking::Plain) {
    auto field = FormTextInput::create(std::move(name), kFieldWidth, maxChars, masking);
    field->setPosition(kFieldX, y);
    return form.addChild(field);
}

const SexChoice::Looks kSexLooks{"ZhuceNan", "ZhuceNanSel", "ZhuceNv", "ZhuceNvSel"};

}  // namespace

LoginInRegisterAndriodUI::LoginInRegisterAndriodUI(bool mobileClient)
    : background_(NamedSymbol::place(*this, "ZhuceBG", 0, 0)),
      userName_(placeInput(*this, "userName", kNameRowY, 12), NoticeNameField::EmptyOnFocus::Always,
                {kNameTooLong}),
      sex_(*this, kSexLooks, kFieldX, kFieldX + 70, kSexRowY + 2, SexChoice::kMale),
      passWord_(placeInput(*this, "passWord", kPasswordRowY, 20, FormTextInput::Masking::Password)),
      passWordCheck_(placeInput(*this, "passWordCheck", kPasswordCheckRowY, 20,
                                FormTextInput::Masking::Password)),
      realName_(placeInput(*this, "realName", kRealNameRowY, 20)),
      cardNum_(placeInput(*this, "cardNum", kCardNumRowY, 20)),
      agreeTicked_(NamedSymbol::place(*this, "AgreeSeletedPic", 8, kAgreeRowY)),
      agreeUnticked_(NamedSymbol::place(*this, "AgreeNormalPic", 8, kAgreeRowY)) {
    agreeUnticked_->setVisible(false);
    agreeTickedTap_ = agreeTicked_->onTap([this] { flipAgreement(); });
    agreeUntickedTap_ = agreeUnticked_->onTap([this] { flipAgreement(); });

    // The button stands right of the agreement's tick, on its row.
    auto zhuceBtn = NamedSymbol::place(*this, "ZhuceBtn", kFieldX, kAgreeRowY + 2);
    zhuceBtn->setName("zhuceBtn");
    zhuceTap_ = zhuceBtn->onTap([this] { clickZhuceBtn(); });

    if (mobileClient) {
        NamedSymbol::place(*this, "ZhuceSexIosTransparentShelterPic", 0, kSexRowY);
        NamedSymbol::place(*this, "ZhuceIosTransparentShelterPic", 0, kRealNameRowY);
    }
}

void LoginInRegisterAndriodUI::clearAll() {
    userName_.setText("");
    passWord_->setText("");
    passWordCheck_->setText("");
    realName_->setText("");
    cardNum_->setText("");
    sex_.select(SexChoice::kMale);
}

void LoginInRegisterAndriodUI::clickZhuceBtn() {
    if (platform::Gb2312ByteCounter::countBytes(getUserName()) > kMaxNameBytes) {
        userName_.showNotice(kNameTooLong);
        return;
    }
    dispatchEvent(kClickZhuceBtnEvent);
}

void LoginInRegisterAndriodUI::flipAgreement() {
    const bool ticked = agreeTicked_->visible();
    agreeTicked_->setVisible(!ticked);
    agreeUnticked_->setVisible(ticked);
}

}  // namespace zado::ui::shell
