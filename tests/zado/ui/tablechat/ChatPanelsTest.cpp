/*
 * Checks the panels around the logs: the room chat panel with its four logs, tabs and unread
 * badge, the night panel, and the tabs of text tables. A line given to the room panel is filed
 * into one or more logs, switching a tab swaps which log is attached, and most switches also raise
 * an event for the rest of the game. The fixture records those events in order. The badge depends
 * on which tab is selected when a team line is counted, so the order of calls matters there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/ViewFinder.h"
#include "support/ShellFixture.h"
#include "zado/common/PublicCommonUICollection.h"
#include "zado/ui/lobby/GameChatGpuPane.h"
#include "zado/ui/tablechat/ChatLineMarkup.h"
#include "zado/ui/tablechat/RoomChatUI.h"
#include "zado/ui/tablechat/RoomNightChatUI.h"
#include "zado/ui/tablechat/TextChatTypeTipUI.h"
#include "zado/util/ApplicationConst.h"

namespace zado::ui::tablechat {
namespace {

class RoomChatUITest : public ShellFixture {
protected:
    RoomChatUITest() {
        stage.addChild(panel);
        for (std::string_view event :
             {RoomChatUI::kShowLiShiJiLuEvent, RoomChatUI::kShowTeamMsgEvent,
              RoomChatUI::kShowLaBaMsgEvent, RoomChatUI::kShowTableChatUIEvent,
              RoomChatUI::kShowRoomQuickChatUIEvent}) {
            // The returned subscriptions are stored with the fixture, and each callback notes the
            // name of its own event, so one list shows both which events came and in what order.
            listeners.push_back(
                panel->addEventListener(event, [this, event] { events.emplace_back(event); }));
        }
    }
    std::string logText(RoomChatUI::Log which) const {
        return panel->log(which).scrollText()->field().text();
    }
    // A hidden badge is one without a parent, so that is looked at before its number. The cast
    // relies on the child named teamChatCount being a text field.
    std::string badge() const {
        const auto& count = panel->tipUI().badge();
        return count->parent() == nullptr
                   ? "hidden"
                   : static_cast<platform::TextField&>(
                         *platform::ViewFinder::findByName(*count, "teamChatCount"))
                         .text();
    }

    // Declared before the panel because create() takes it.
    std::shared_ptr<lobby::GameChatGpuPane> pane = std::make_shared<lobby::GameChatGpuPane>();
    std::shared_ptr<RoomChatUI> panel = RoomChatUI::create(pane, loop);
    std::vector<std::string> events;
    // Declared after the events, so it is destroyed before the vector that the callbacks write to.
    std::vector<platform::Subscription> listeners;
};

TEST_F(RoomChatUITest, RegistersItselfAsTheChatsPlaceAndShowsTheHistoryLog) {
    EXPECT_EQ(common::PublicCommonUICollection::GAME_CHAT_VIEW_LOCATION.lock(), panel);
    EXPECT_EQ(panel->log(RoomChatUI::kHistory).parent(), panel.get());
    EXPECT_EQ(panel->log(RoomChatUI::kHistory).scrollText()->parent(), pane.get());
    // The text stands where the panel stands, off the screen to the right.
    panel->setX(720);
    // The text's parent is the pane, so moving the panel does not carry it along. The loop has to
    // run before the position is read; 740 is then the panel's 720 plus the text's inset of 20.
    loop.advance(20);
    EXPECT_EQ(panel->log(RoomChatUI::kHistory).scrollText()->localToGlobal({0, 0}).x, 740);
}

TEST_F(RoomChatUITest, JudgeLinesAreFiledByTheirClass) {
    panel->addFaGuanChatText(std::string("请3号玩家请发言"));
    panel->addSystemTeamChatText(std::string("请3号玩家请发言"));
    // A line that tells a player's identity goes to the history and to the progress log as well;
    // the plain call to speak above it reaches only the history. The team log gets just what is
    // sent to it.
    panel->addFaGuanChatText(std::string("5号玩家身份是卧底"));
    panel->addFaGuanChatText(std::nullopt);
    panel->addSystemTeamChatText(std::nullopt);
    EXPECT_EQ(logText(RoomChatUI::kHistory), "请3号玩家请发言\n5号玩家身份是卧底");
    EXPECT_EQ(logText(RoomChatUI::kTeam), "请3号玩家请发言");
    EXPECT_EQ(logText(RoomChatUI::kProgress), "5号玩家身份是卧底");
    EXPECT_EQ(panel->log(RoomChatUI::kHistory).scrollText()->field().runs().front().format->color,
              0xaf3131u);
    panel->addLaBaMsgText(
        std::string("<p><font size=\"+1\" color=\"#fff95d\">【小喇叭】hi</font></p>"));
    panel->addLaBaMsgText(std::nullopt);
    panel->addChaShaTeamChatText("攻击2号");
    EXPECT_EQ(logText(RoomChatUI::kSpeaker), "【小喇叭】hi");
    EXPECT_EQ(panel->log(RoomChatUI::kTeam).scrollText()->field().runs().back().format->color,
              0x05cd2au);
}

TEST_F(RoomChatUITest, TheBadgeCountsTeamLinesOnlyWhileTheTeamTabIsNotSelected) {
    for (int n = 0; n < 3; ++n) {
        panel->addNoReadTeamChatCount();
    }
    EXPECT_EQ(badge(), "3");
    panel->showTeamMsg(2);
    EXPECT_EQ(badge(), "hidden");
    // Not counted, because the team tab is selected, and opening it has already set the three
    // earlier lines to zero. So after the switch back the next line makes "1", not "2" or "5".
    panel->addNoReadTeamChatCount();
    panel->showLiShiJiLu(1);
    EXPECT_EQ(badge(), "hidden");
    panel->addNoReadTeamChatCount();
    EXPECT_EQ(badge(), "1");
    panel->initTeamChatCountUI();
    EXPECT_EQ(badge(), "hidden");
}

TEST_F(RoomChatUITest, TabsSwapTheirLogsAndRaiseTheirEventsButGameProgressRaisesNone) {
    panel->showYouXiJinChengMsg();
    EXPECT_EQ(panel->log(RoomChatUI::kProgress).parent(), panel.get());
    EXPECT_EQ(panel->log(RoomChatUI::kHistory).parent(), nullptr);
    panel->showLaBaMsg();
    panel->showTeamMsg();
    panel->showLiShiJiLu();
    // The list starts with the speaker's event although game progress was shown first, which
    // proves that tab silent.
    EXPECT_EQ(events, (std::vector<std::string>{"ShowLaBaMsgEvent", "ShowTeamMsgEvent",
                                                "ShowLiShiJiLuEvent"}));
    // The selected tab is a picture: only the others can be tapped.
    EXPECT_TRUE(tapOn(*panel->getTeamMsgBtn()));
    EXPECT_EQ(panel->getLiShiJiLuBtn()->parent(), nullptr);
}

TEST_F(RoomChatUITest, BannersFollowTheTableVersion) {
    // A line that must be gone afterwards: initChatText replaces the history with the banner as
    // its single entry.
    panel->addFaGuanChatText(std::string("x"));
    for (const auto& [table, ending] :
         std::vector<std::pair<int, std::string>>{{40, "1狙击配置。"}, {12, "4卧底配置。"}}) {
        // The table number has to be set first, since initChatText picks the team banner by it: 40
        // ends with the sniper line, 12 with the ordinary one.
        panel->setTableId(table);
        panel->initChatText("http://web");
        EXPECT_EQ(logText(RoomChatUI::kHistory), "【8人以上并无人排麦，则开始游戏。】");
        EXPECT_EQ(panel->log(RoomChatUI::kHistory).entryCount(), 1u);
        const std::string team = logText(RoomChatUI::kTeam);
        // Compares the tail only. The team text must be at least as long as the ending, or the
        // subtraction wraps and substr throws.
        EXPECT_EQ(team.substr(team.size() - ending.size()), ending) << table;
    }
}

TEST_F(RoomChatUITest, OnOtherClientsATapOnTheBarAsksForTheOverlay) {
    // The rest of the test means something only for a client that is not "mobile", so it stops
    // here otherwise.
    ASSERT_EQ(util::ApplicationConst::CLIENTTYPE, "android");
    EXPECT_EQ(panel->getTableChatBtn(), nullptr);
    EXPECT_EQ(panel->getXiaoLaBaBtn(), nullptr);
    EXPECT_TRUE(tapOn(*platform::ViewFinder::findByName(*panel, "inputTextCover")));
    EXPECT_EQ(events, std::vector<std::string>{"ShowTableChatUIEvent"});
    // The tap only raised the event; the input bar has been taken off the panel and returns with
    // showInputTextBtn. Calling that twice must leave one usable bar.
    EXPECT_EQ(panel->getTableChatUI()->parent(), nullptr);
    panel->showInputTextBtn();
    panel->showInputTextBtn();
    EXPECT_TRUE(tapOn(*panel->getTableChatUI()->getQuickChatBtn()));
    EXPECT_EQ(events.back(), "ShowRoomQuickChatUIEvent");
    // Its foot meets the background's.
    EXPECT_DOUBLE_EQ(panel->getTableChatUI()->y() + panel->getInputTextBtnHeight(), 851);
}

class NightAndTextTabsTest : public ShellFixture {};

TEST_F(NightAndTextTabsTest, TheNightLogKeepsTeamLinesBelowItsBanner) {
    RoomNightChatUI night;
    night.initChatText(ChatLineMarkup::teamBanner(true));
    night.addTeamChatText("<p><font size=\"+1\" color=\"#05cd2a\">【团队】1号:攻2</font></p>");
    night.addSystemTeamChatText(std::string("请3号玩家请发言"));
    night.addSystemTeamChatText(std::nullopt);
    const std::string text = night.log().field().text();
    EXPECT_EQ(text.find("【团队内玩家可见】"), 0u);
    // One search for the joined text proves that the banner, the team line and the judge's line
    // follow each other with single breaks, and that the absent line left no blank.
    EXPECT_NE(text.find("1狙击配置。\n【团队】1号:攻2\n请3号玩家请发言"), std::string::npos);
    EXPECT_EQ(night.log().field().runs().back().format->color, 0xaf3131u);
    EXPECT_DOUBLE_EQ(night.getTableChatUI()->y(), RoomNightChatUI::kBarY);
}

TEST_F(NightAndTextTabsTest, TextTabsStackAndCountLikeThePanel) {
    TextChatTypeTipUI tabs;
    EXPECT_DOUBLE_EQ(tabs.getTeamMsgBtn()->y(), 86);
    tabs.addTeamChatCount();
    tabs.addTeamChatCount();
    EXPECT_EQ(tabs.badge()->count(), 2);
    // Selecting the team tab counts as reading: the number goes to 0, the badge leaves its parent,
    // and the plain button gives way to the selected picture.
    tabs.showTeamMsgSelBtn();
    EXPECT_EQ(tabs.badge()->count(), 0);
    EXPECT_EQ(tabs.badge()->parent(), nullptr);
    EXPECT_EQ(tabs.getTeamMsgBtn()->parent(), nullptr);
    EXPECT_EQ(tabs.getLiShiJiLuBtn()->parent(), &tabs);
}

}  // namespace
}  // namespace zado::ui::tablechat
