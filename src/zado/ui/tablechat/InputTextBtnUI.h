#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/tablechat/ChatInputField.h"

namespace zado::ui::tablechat {

// A chat input bar, in the text variant's look (71 high) or the voice look (91 high). On
// "mobile" it is a field with quick-phrase, small-speaker and send buttons; on other client
// types a tap target that raises "ClickTextBtnEvent". Its quick-phrase button raises
// "ShowQuickChatUIEvent".
class InputTextBtnUI : public platform::Sprite {
public:
    static constexpr const char* kClickTextBtnEvent = "ClickTextBtnEvent";
    static constexpr const char* kShowQuickChatEvent = "ShowQuickChatUIEvent";
    static constexpr double kTextHeight = 71;
    static constexpr double kVoiceHeight = 91;

    explicit InputTextBtnUI(bool textLook);
    std::string className() const override { return "InputTextBtnUI"; }

    double barHeight() const { return height_; }
    void setInputChatText(std::string_view text) { input_->setInputChatText(text); }
    std::string getInputChatText() const { return input_->getInputChatText(); }
    void initInputChatText() { input_->setInputChatText(""); }
    bool placeholderShown() const { return input_->placeholderShown(); }
    // The send and small-speaker buttons exist on "mobile" only.
    std::shared_ptr<platform::DisplayObject> getTableChatBtn() const { return send_; }
    std::shared_ptr<platform::DisplayObject> getXiaoLaBaBtn() const { return xiaoLaBa_; }
    std::shared_ptr<platform::TextField> getInputChat() const { return input_->field(); }
    std::shared_ptr<platform::DisplayObject> getQuickChatBtn() const { return quick_; }

private:
    double height_;
    std::shared_ptr<ChatInputField> input_;
    std::shared_ptr<platform::DisplayObject> quick_;
    std::shared_ptr<platform::DisplayObject> xiaoLaBa_;
    std::shared_ptr<platform::DisplayObject> send_;
    std::vector<platform::Subscription> taps_;
};

}  // namespace zado::ui::tablechat
