#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/tablechat/ChatInputField.h"

namespace zado::ui::tablechat {

// The chat overlay in which client types other than "mobile" type: a half-dark backdrop whose
// tap raises "RemoveTableChatEvent", an input, send, small- and big-speaker buttons and the
// chat kind (1 table chat, 2 team chat, 3 small speaker).
class TableChatUI : public platform::Sprite {
public:
    static constexpr const char* kRemoveEvent = "RemoveTableChatEvent";
    static constexpr double kBackdropAlpha = 0.5;

    TableChatUI();
    std::string className() const override { return "TableChatUI"; }

    void setChatType(int chatType);
    int getChatType() const { return chatType_; }
    void setInputChatText(std::string_view text) { input_->setInputChatText(text); }
    // Empty while the placeholder shows.
    std::string getInputChatText() const { return input_->getInputChatText(); }
    void initInputChatText() { input_->setInputChatText(""); }
    // Gives the input the keyboard (the stage's focus); an on-screen keyboard follows it.
    void setFoucs();
    void removeFoucs();
    bool hasFocus() const { return input_->field()->hasFocus(); }
    std::shared_ptr<platform::DisplayObject> getTableChatBtn() const { return send_; }
    std::shared_ptr<platform::DisplayObject> getXiaoLaBaBtn() const { return xiaoLaBa_; }
    std::shared_ptr<platform::DisplayObject> getDaLaBaBtn() const { return daLaBa_; }
    std::shared_ptr<platform::TextField> getInputChat() const { return input_->field(); }

private:
    int chatType_ = 1;
    std::shared_ptr<ChatInputField> input_;
    std::shared_ptr<platform::DisplayObject> send_;
    std::shared_ptr<platform::DisplayObject> xiaoLaBa_;
    std::shared_ptr<platform::DisplayObject> daLaBa_;
    std::vector<std::shared_ptr<platform::DisplayObject>> kindLooks_;
    std::vector<platform::Subscription> taps_;
};

}  // namespace zado::ui::tablechat
