/*
 * Builds the nickname form and raises the submit event only for a nickname that passes both
 * checks. A tap on the button runs clickZhuceBtn, which either shows a notice on the nickname
 * field or dispatches kOstrelUserZhuceEvent by name alone; getUserName and getSex give the entered
 * values.
 */
#include "zado/ui/shell/RegisterForOstrelUI.h"

#include "platform/text/Gb2312ByteCounter.h"
#include "zado/ui/shell/FormTextInput.h"
#include "zado/ui/shell/NamedSymbol.h"
#include "zado/util/ChatUtil.h"

namespace zado::ui::shell {
namespace {

constexpr double kMargin = 60;
constexpr double kNicknameY = 120;
constexpr double kSexY = 220;
constexpr double kButtonGap = 60;

const SexChoice::Looks kSexLooks{"OstrelZhuceNanNormalBtnPic", "OstrelZhuceNanSelBtnPic",
                                 "OstrelZhuceNvNormalBtnPic", "OstrelZhuceNvSelBtnPic"};

std::shared_ptr<platform::TextField> placeNickname(platform::Sprite& form, double formWidth) {
    auto field = FormTextInput::create("nickname", formWidth - 2 * kMargin, 12);
    field->setPosition(kMargin, kNicknameY);
    return form.addChild(field);
}

}  // namespace

// Members initialise in the order the header declares them, so background_ must stay ahead of
// nickname_ and sex_, which take their measures from its width.
RegisterForOstrelUI::RegisterForOstrelUI()
    : background_(NamedSymbol::place(*this, "OstrelZhuceBGPic")),
      nickname_(placeNickname(*this, background_->width()),
                NoticeNameField::EmptyOnFocus::WhenNoticeShown,
                {kNicknameTooLong, kNicknameBanned}),
      sex_(*this, kSexLooks, kMargin, background_->width() / 2 + kMargin / 2, kSexY,
           SexChoice::kFemale) {
    auto zhuceBtn = NamedSymbol::place(*this, "ZhuceBtn", 0, kSexY + kButtonGap + 58);
    zhuceBtn->setName("zhuceBtn");
    zhuceBtn->setX((background_->width() - zhuceBtn->width()) / 2);
    zhuceTap_ = zhuceBtn->onTap([this] { clickZhuceBtn(); });
}

void RegisterForOstrelUI::clickZhuceBtn() {
    const std::string nickname = getUserName();
    // GB2312 spends two bytes on a Chinese character and one on an ASCII letter, so 12 bytes hold
    // six Chinese characters or twelve letters.
    if (platform::Gb2312ByteCounter::countBytes(nickname) > kMaxNicknameBytes) {
        nickname_.showNotice(kNicknameTooLong);
        return;
    }
    if (util::ChatUtil::checkFilterChat(nickname)) {
        nickname_.showNotice(kNicknameBanned);
        return;
    }
    dispatchEvent(kOstrelUserZhuceEvent);
}

}  // namespace zado::ui::shell
