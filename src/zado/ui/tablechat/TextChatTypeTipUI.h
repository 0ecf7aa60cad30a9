#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "zado/ui/tablechat/ChatTabButton.h"
#include "zado/ui/tablechat/TeamChatCountUI.h"

namespace zado::ui::tablechat {

// The text variant's two bottom tabs, history and team, with an unread badge on the team tab.
class TextChatTypeTipUI : public platform::Sprite {
public:
    TextChatTypeTipUI();
    std::string className() const override { return "TextChatTypeTipUI"; }

    std::shared_ptr<platform::DisplayObject> getLiShiJiLuBtn() const { return history_->button(); }
    std::shared_ptr<platform::DisplayObject> getTeamMsgBtn() const { return team_->button(); }
    void showLiShiJiLu();
    // Also clears the badge.
    void showTeamMsgSelBtn();
    void initTeamChatCountUI();
    // Counts only while the team tab is not selected.
    void addTeamChatCount();
    int unreadCount() const { return badge_->count(); }
    bool teamSelected() const { return team_->selected(); }

private:
    std::unique_ptr<ChatTabButton> history_;
    std::unique_ptr<ChatTabButton> team_;
    std::shared_ptr<TeamChatCountUI> badge_ = std::make_shared<TeamChatCountUI>();
};

}  // namespace zado::ui::tablechat
