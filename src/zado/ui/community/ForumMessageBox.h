#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/loop/Subscription.h"

namespace zado::ui::community {

// The modal message box of the forums: a title "消息" and a text over a shelter that takes every
// tap beneath it, closed by its button.
class ForumMessageBox : public platform::Sprite {
public:
    static constexpr const char* kTitle = "消息";

    ForumMessageBox();
    std::string className() const override { return "ForumMessageBox"; }

    // Shows the text in the box, on top of the parent.
    static void show(platform::DisplayObjectContainer& parent,
                     const std::shared_ptr<ForumMessageBox>& box, std::string_view text);
    std::string text() const { return text_->text(); }

private:
    std::shared_ptr<platform::TextField> text_;
    platform::Subscription close_;
};

}  // namespace zado::ui::community
