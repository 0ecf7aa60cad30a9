#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/loop/Subscription.h"
#include "zado/ui/tablechat/ChatContentText.h"
#include "zado/ui/tablechat/ChatTabButton.h"
#include "zado/ui/tablechat/InputTextBtnUI.h"
#include "zado/ui/tablechat/TeamChatCountUI.h"

namespace zado::ui::tablechat {

// The table's full chat panel, 720 x 851: four logs behind four tabs (history, team, game
// progress, speaker messages), an unread badge on the team tab and its own input bar at its
// foot. It routes and colours lines; the table screen slides it and the engine decides what
// it shows.
class RoomChatUI : public platform::Sprite {
public:
    static constexpr const char* kShowTableChatEvent = "ShowTableChatUIEvent";
    static constexpr const char* kShowLiShiJiLuEvent = "ShowLiShiJiLuEvent";
    static constexpr const char* kShowLaBaMsgEvent = "ShowLaBaMsgEvent";
    static constexpr const char* kShowTeamMsgEvent = "ShowTeamMsgEvent";
    static constexpr const char* kShowQuickChatEvent = "ShowRoomQuickChatUIEvent";
    static constexpr double kWidth = 720;
    static constexpr double kHeight = 851;
    enum Tab { kHistory, kTeam, kProgress, kSpeaker, kTabCount };

    RoomChatUI();
    std::string className() const override { return "RoomChatUI"; }

    int getIsShow() const { return isShow_; }
    void setIsShow(int shown) { isShow_ = shown; }
    void setTableId(int tableId) { tableId_ = tableId; }
    void showInputTextBtn() { addChild(inputBar_); }
    void removeInputTextBtn();
    bool inputBarShown() const { return inputBar_->parent() == this; }
    InputTextBtnUI& inputBar() { return *inputBar_; }
    const InputTextBtnUI& inputBar() const { return *inputBar_; }

    void showLiShiJiLu(int chatType);
    void showTeamMsg(int chatType);
    void showYouXiJinChengMsg();
    void showLaBaMsg();
    Tab selectedTab() const { return selected_; }

    void addChatText(const std::string& html) { logs_[kHistory]->setChatText(html); }
    void addTeamChatText(const std::string& html) { logs_[kTeam]->setChatText(html); }
    void addFaGuanChatText(const std::string& text);
    void addSystemTeamChatText(const std::string& text);
    void addChaShaTeamChatText(const std::string& text);
    void addLaBaMsgText(const std::string& html) { logs_[kSpeaker]->setChatText(html); }
    // Every tab back to its banner; the team tab's banner follows the table id.
    void initChatText(const std::string& requestURL);
    void initTeamChatCountUI();
    // Counts only while the team tab is not selected.
    void addNoReadTeamChatCount();
    int unreadTeamCount() const { return badge_->count(); }
    const ChatContentText& log(Tab tab) const { return *logs_[tab]; }

    std::shared_ptr<platform::DisplayObject> tabButton(Tab tab) const {
        return tabs_[tab]->button();
    }

private:
    void select(Tab tab);

    int isShow_ = 0;
    int tableId_ = 0;
    Tab selected_ = kHistory;
    std::shared_ptr<platform::Sprite> tabBar_ = std::make_shared<platform::Sprite>();
    std::array<std::shared_ptr<ChatContentText>, kTabCount> logs_;
    std::array<std::unique_ptr<ChatTabButton>, kTabCount> tabs_;
    std::shared_ptr<TeamChatCountUI> badge_ = std::make_shared<TeamChatCountUI>();
    std::shared_ptr<InputTextBtnUI> inputBar_ = std::make_shared<InputTextBtnUI>(false);
    std::vector<platform::Subscription> subscriptions_;
};

}  // namespace zado::ui::tablechat
