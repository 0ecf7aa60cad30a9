#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/loop/Subscription.h"

namespace zado::ui::tablechat {

// A chat input of at most 30 characters that shows the placeholder "点击输入对话内容" while it
// is empty and does not have the keyboard. Typed text and set text read back alike; the
// placeholder never reads as text.
class ChatInputField : public platform::Sprite {
public:
    static constexpr const char* kPlaceholder = "点击输入对话内容";
    static constexpr std::size_t kMaxChars = 30;

    ChatInputField(double width, double height, bool editable);
    std::string className() const override { return "ChatInputField"; }

    void setInputChatText(std::string_view text);
    std::string getInputChatText() const { return field_->text(); }
    bool placeholderShown() const { return placeholder_->parent() == this; }
    std::shared_ptr<platform::TextField> field() const { return field_; }

private:
    void refreshPlaceholder();

    std::shared_ptr<platform::TextField> field_ = std::make_shared<platform::TextField>();
    std::shared_ptr<platform::TextField> placeholder_ = std::make_shared<platform::TextField>();
    platform::Subscription changed_;
    platform::Subscription focusIn_;
    platform::Subscription focusOut_;
};

}  // namespace zado::ui::tablechat
