#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/display/Sprite.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/tablechat/InputTextBtnUI.h"

namespace zado::ui::tablechat {

// A chat panel with its own input bar (the voice look in both variants). The bar's
// quick-phrase button is relayed under the panel's own event name; on client types other
// than "mobile" a tap on the bar takes it off and asks for the chat overlay.
class InputBarHost : public platform::Sprite {
public:
    static constexpr std::string_view kShowTableChatUIEvent = "ShowTableChatUIEvent";

    // Puts the bar on (never twice) or takes it off; both quietly when already so.
    void showInputTextBtn();
    void removeInputTextBtn();
    void setInputChatText(std::string_view text) { inputBar_->setInputChatText(text); }
    void initInputChatText() { inputBar_->initInputChatText(); }
    std::string getInputChatText() const { return inputBar_->getInputChatText(); }
    const std::shared_ptr<platform::TextField>& getInputChat() const {
        return inputBar_->getInputChat();
    }
    const std::shared_ptr<shell::ThreeStatusWithNoteCommonBtnUI>& getTableChatBtn() const {
        return inputBar_->getTableChatBtn();
    }
    const std::shared_ptr<shell::ThreeStatusWithNoteCommonBtnUI>& getXiaoLaBaBtn() const {
        return inputBar_->getXiaoLaBaBtn();
    }
    const std::shared_ptr<InputTextBtnUI>& getTableChatUI() const { return inputBar_; }
    double getInputTextBtnHeight() const { return inputBar_->barHeight(); }

    void setIsShow(int flag) { isShow_ = flag; }
    int getIsShow() const { return isShow_; }

protected:
    InputBarHost();
    // Places the bar, wires it and shows it.
    void hostInputBar(double y, std::string_view quickChatEvent);

private:
    std::shared_ptr<InputTextBtnUI> inputBar_;
    std::string quickChatEvent_;
    int isShow_ = 0;
    platform::Subscription quickChat_;
    platform::Subscription barTap_;
};

}  // namespace zado::ui::tablechat
