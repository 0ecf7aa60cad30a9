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
#include "zado/ui/tablechat/TableChatInputChatTypeBtnUI.h"
#include "zado/ui/tablechat/TableChatTypeSelUI.h"

namespace zado::ui::tablechat {

// The chat kind in force at the table (1 table chat, 2 team chat, 3 small speaker), and on
// client types other than "mobile" the overlay in which the player types: a dimmed backdrop,
// one input row with its send button, and the speaker buttons. While its field shows the
// placeholder or is empty, it hands on the empty text.
class TableChatUI : public platform::Sprite {
public:
    static constexpr std::string_view kRemoveTableChatEvent = "RemoveTableChatEvent";
    static constexpr double kBackdropAlpha = 0.5;
    static constexpr double kInputRowY = 447;

    TableChatUI();
    std::string className() const override { return "TableChatUI"; }

    int getChatType() const { return chatType_; }
    // Any value is kept; the kind button shows only the three known kinds.
    void setChatType(int chatType);

    std::string getInputChatText() const;
    void setInputChatText(std::string_view chatStr);
    // After a send or on entering a table: the placeholder, or an empty field while the
    // player is typing into it, so a second Enter sends nothing.
    void initInputChatText();
    void setFoucs();
    void removeFoucs();

    const std::shared_ptr<platform::TextField>& getInputChat() const { return field_; }
    const std::shared_ptr<platform::DisplayObject>& getTableChatBtn() const { return sendBtn_; }
    const std::shared_ptr<platform::DisplayObject>& getXiaoLaBaBtn() const { return laBaBtn_; }
    const std::shared_ptr<shell::ThreeStatusWithNoteCommonBtnUI>& getDaLaBaBtn() const {
        return daLaBaBtn_;
    }

    void showTableChatTypeSelUI();
    void removeTableChatTypeSelUI();

private:
    void showPlaceholder();
    void clickChatTypeBtn();
    void focusIn();
    void focusOut();

    int chatType_ = 1;
    // The field shows the placeholder that a reset wrote.
    bool initFlg_ = false;
    bool clickChatInputChatTypeFlg_ = false;
    std::shared_ptr<shell::TransparentShelterUI> backdrop_;
    std::shared_ptr<platform::TextField> field_;
    std::shared_ptr<platform::DisplayObject> sendBtn_;
    std::shared_ptr<platform::DisplayObject> laBaBtn_;
    std::shared_ptr<shell::ThreeStatusWithNoteCommonBtnUI> daLaBaBtn_;
    std::shared_ptr<TableChatInputChatTypeBtnUI> chatTypeBtn_;
    std::shared_ptr<TableChatTypeSelUI> chatTypeSel_;
    platform::Subscription backdropTap_;
    platform::Subscription chatTypeTap_;
    platform::Subscription chatTypePicked_;
    platform::Subscription focusIn_;
    platform::Subscription focusOut_;
    platform::Subscription edited_;
};

}  // namespace zado::ui::tablechat
