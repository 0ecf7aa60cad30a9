#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/loop/EventLoop.h"
#include "zado/ui/lobby/GameChatGpuPane.h"
#include "zado/ui/tablechat/ChatEntry.h"
#include "zado/ui/tablechat/GameChatContentText.h"
#include "zado/ui/tablechat/InputBarHost.h"
#include "zado/ui/tablechat/TipUI.h"

namespace zado::ui::tablechat {

// The table's full chat panel: four logs behind four tabs (history, team, game progress,
// speaker messages), the team tab's unread badge and its own input bar. It colours the judge's
// lines and files each line under the tabs where it belongs; the table screen slides it and
// the engine decides what goes in.
class RoomChatUI : public InputBarHost {
public:
    static constexpr std::string_view kShowLiShiJiLuEvent = "ShowLiShiJiLuEvent";
    static constexpr std::string_view kShowTeamMsgEvent = "ShowTeamMsgEvent";
    static constexpr std::string_view kShowLaBaMsgEvent = "ShowLaBaMsgEvent";
    static constexpr std::string_view kShowRoomQuickChatUIEvent = "ShowRoomQuickChatUIEvent";
    static constexpr double kLogX = 12;
    static constexpr double kLogY = 70;
    static constexpr double kTipX = 12;
    static constexpr double kTipY = 13;

    // Registers the panel as the place of the table chat's GPU text before its logs are
    // built, so that they are drawn where it stands.
    static std::shared_ptr<RoomChatUI> create(std::shared_ptr<lobby::GameChatGpuPane> chatPane,
                                              platform::EventLoop& loop);
    std::string className() const override { return "RoomChatUI"; }

    // Tabs; the chat type plays no part.
    void showLiShiJiLu(int chatType = 1);
    void showTeamMsg(int chatType = 2);
    void showYouXiJinChengMsg();
    void showLaBaMsg();
    const BadgedTabBar::View& getLiShiJiLuBtn() const { return tipUI_->getLiShiJiLuBtn(); }
    const BadgedTabBar::View& getTeamMsgBtn() const { return tipUI_->getTeamMsgBtn(); }
    const BadgedTabBar::View& getYouXiJinChengMsgBtn() const {
        return tipUI_->getYouXiJinChengMsgBtn();
    }
    const BadgedTabBar::View& getLaBaMsgBtnPic() const { return tipUI_->getLaBaMsgBtnPic(); }
    void removeTipContent();

    // Lines: markup as the callers built it; the panel escapes nothing.
    void addChatText(const std::optional<ChatEntry>& entry);
    // The entry, its markup already read for another log.
    void addChatText(const ChatEntry& entry, const platform::ParsedHtml& html);
    void addTeamChatText(std::string_view html);
    void addFaGuanChatText(const std::optional<std::string>& text);
    void addSystemTeamChatText(const std::optional<std::string>& text);
    void addChaShaTeamChatText(std::string_view text);
    void addLaBaMsgText(const std::optional<std::string>& html);
    void setTableId(int tableId) { tableId_ = tableId; }
    // Every log starts again with its banner; the address plays no part.
    void initChatText(std::string_view address = {});

    void addNoReadTeamChatCount() { tipUI_->addTeamChatCount(); }
    void initTeamChatCountUI() { tipUI_->initTeamChatCountUI(); }

    enum Log { kHistory, kTeam, kProgress, kSpeaker, kLogCount };
    const GameChatContentText& log(Log which) const { return *logs_[which]; }
    const TipUI& tipUI() const { return *tipUI_; }

    // Use create(); public for make_shared.
    RoomChatUI();

private:
    void build(std::shared_ptr<lobby::GameChatGpuPane> chatPane, platform::EventLoop& loop);
    void attach(Log which);

    std::shared_ptr<TipUI> tipUI_;
    std::array<std::shared_ptr<GameChatContentText>, kLogCount> logs_;
    int tableId_ = 0;
};

}  // namespace zado::ui::tablechat
