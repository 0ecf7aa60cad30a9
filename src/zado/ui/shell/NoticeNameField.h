#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/TextField.h"
#include "platform/loop/Subscription.h"

namespace zado::ui::shell {

// The name field of an account form, into which the form writes its notices ("用户名过长",
// "昵称过长", ...). A notice is never taken for a name: until the player types again, the
// field reads as empty.
class NoticeNameField {
public:
    enum class EmptyOnFocus { Always, WhenNoticeShown };

    NoticeNameField(std::shared_ptr<platform::TextField> field, EmptyOnFocus emptyOnFocus,
                    std::vector<std::string> notices);

    const std::shared_ptr<platform::TextField>& view() const { return field_; }
    // The name as the player typed it; empty while a notice stands in the field.
    std::string typedText() const;
    void showNotice(const std::string& notice);
    void setText(const std::string& text);

private:
    bool holdsNotice() const;
    void focusIn();

    std::shared_ptr<platform::TextField> field_;
    EmptyOnFocus emptyOnFocus_;
    std::vector<std::string> notices_;
    bool noticeShown_ = false;
    platform::Subscription focusIn_;
    platform::Subscription change_;
};

}  // namespace zado::ui::shell
