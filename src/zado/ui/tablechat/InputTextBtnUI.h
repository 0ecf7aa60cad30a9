#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/display/DisplayObject.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/shell/ThreeStatusWithNoteCommonBtnUI.h"
#include "zado/ui/shell/TransparentShelterUI.h"

namespace zado::ui::tablechat {

// The table's one-line chat input. On "mobile" it is edited in place and carries its own
// quick-phrase, small-speaker and send buttons; on every other client type it only shows the
// text, and a tap on it asks its owner for the chat overlay. It holds no chat rules: while it
// shows the placeholder it hands on the empty text, so nothing is sent by mistake.
class InputTextBtnUI : public platform::Sprite {
public:
    static constexpr std::string_view kPlaceholder = "点击输入对话内容";
    static constexpr std::string_view kShowQuickChatUIEvent = "ShowQuickChatUIEvent";
    static constexpr std::string_view kClickTextBtnEvent = "ClickTextBtnEvent";
    static constexpr std::size_t kMaxChars = 30;
    static constexpr double kFontSize = 26;

    // "text" builds the text look (71 high), anything else the voice look (91 high).
    explicit InputTextBtnUI(std::string_view isText = {});
    std::string className() const override { return "InputTextBtnUI"; }

    // The one-line chat field of the bars and the overlay.
    static std::shared_ptr<platform::TextField> makeChatField(bool editable);

    // The empty text shows the placeholder, or, in a field the player is typing into, leaves
    // it empty.
    void setInputChatText(std::string_view chatText);
    void initInputChatText() { setInputChatText(""); }
    std::string getInputChatText() const;
    bool showsPlaceholder() const { return placeholderShown_; }

    const std::shared_ptr<platform::TextField>& getInputChat() const { return field_; }
    // Only on "mobile"; null elsewhere.
    const std::shared_ptr<shell::ThreeStatusWithNoteCommonBtnUI>& getTableChatBtn() const {
        return sendBtn_;
    }
    const std::shared_ptr<shell::ThreeStatusWithNoteCommonBtnUI>& getXiaoLaBaBtn() const {
        return laBaBtn_;
    }
    const std::shared_ptr<shell::ThreeStatusWithNoteCommonBtnUI>& getQuickChatBtn() const {
        return quickBtn_;
    }
    double barHeight() const { return background_->height(); }

private:
    void showPlaceholder();
    void focusIn();
    void focusOut();
    void layOutButtons(bool voiceLook);

    bool mobile_;
    std::shared_ptr<platform::DisplayObject> background_;
    std::shared_ptr<platform::TextField> field_;
    std::shared_ptr<shell::ThreeStatusWithNoteCommonBtnUI> quickBtn_;
    std::shared_ptr<shell::ThreeStatusWithNoteCommonBtnUI> laBaBtn_;
    std::shared_ptr<shell::ThreeStatusWithNoteCommonBtnUI> sendBtn_;
    std::shared_ptr<shell::TransparentShelterUI> tapCover_;
    // The field has taken the focus since the placeholder was last written ("mobile").
    int inputflg_ = 0;
    bool placeholderShown_ = false;
    platform::Subscription quickTap_;
    platform::Subscription backgroundTap_;
    platform::Subscription coverTap_;
    platform::Subscription focusIn_;
    platform::Subscription focusOut_;
    platform::Subscription edited_;
};

}  // namespace zado::ui::tablechat
