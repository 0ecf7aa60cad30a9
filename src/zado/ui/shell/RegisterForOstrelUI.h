#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/shell/NoticeNameField.h"
#include "zado/ui/shell/SexChoice.h"

namespace zado::ui::shell {

// The nickname form of the channel editions: the nickname and sex of the game account that the
// channel utility creates for a channel account that has none. Made once per run and kept,
// with its content, between showings.
class RegisterForOstrelUI : public platform::Sprite {
public:
    static constexpr const char* kOstrelUserZhuceEvent = "OstrelUserZhuceEvent";
    static constexpr const char* kNicknameTooLong = "昵称过长";
    static constexpr const char* kNicknameBanned = "该用户名有敏感字符";
    static constexpr std::size_t kMaxNicknameBytes = 12;

    RegisterForOstrelUI();
    std::string className() const override { return "RegisterForOstrelUI"; }

    // The nickname as typed, not trimmed.
    std::string getUserName() const { return nickname_.typedText(); }
    const std::string& getSex() const { return sex_.getSex(); }

private:
    void clickZhuceBtn();

    std::shared_ptr<platform::DisplayObject> background_;
    NoticeNameField nickname_;
    SexChoice sex_;
    platform::Subscription zhuceTap_;
};

}  // namespace zado::ui::shell
