/*
 * Calls the engine's notice methods directly and checks what they leave behind: calls recorded by
 * a fake table screen, text in the shared prompt, and win and charm values in the seat table. The
 * fixture seats no one but enters table 7 as user 42, so a notice for another user can be told
 * from one for the player. The prompt travels through a static collection, which ties the
 * fixture's setup and teardown to it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/TextField.h"
#include "platform/display/ViewFinder.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "support/RecordingTableScreen.h"
#include "zado/common/PublicCommonUICollection.h"
#include "zado/socketdata/MessageRoutes.h"
#include "zado/ui/shell/MessageSimUI.h"
#include "zado/userplayer/GameLogicEngine.h"

namespace zado::userplayer {
namespace {

using Calls = std::vector<std::string>;

// The engine's side of the lobby's account notices: what the table screen and the seats take.
class GameLogicEngineNoticesTest : public ::testing::Test {
protected:
    // The loop becomes the current one and the prompt is registered before startGame, so both are
    // in place for whatever entering a table does. The calls recorded by that entry are then
    // cleared, leaving only those of the notices.
    GameLogicEngineNoticesTest() {
        platform::EventLoop::setCurrent(&loop);
        common::PublicCommonUICollection::setCommonPromptUI(prompt);
        user->setUid(42);
        engine.startGame("7", "房间", user, zado::util::TableVariant::current());
        screen->calls.clear();
    }
    // The destructor body runs before the members are destroyed, so the static prompt and loop
    // pointers are reset while their objects still exist.
    ~GameLogicEngineNoticesTest() override {
        common::PublicCommonUICollection::reset();
        platform::EventLoop::setCurrent(nullptr);
    }
    // Reads through the prompt member, so after a test swaps the prompt this gives the text of the
    // new one.
    std::string promptText() {
        return static_cast<platform::TextField&>(
                   *platform::ViewFinder::findByName(*prompt, "messageText"))
            .text();
    }

    // The order of the members matters: the loop takes the clock, and the prompt and engine take
    // the loop. The engine comes last, so it is destroyed first, before the objects it was given.
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    std::shared_ptr<ui::shell::MessageSimUI> prompt =
        std::make_shared<ui::shell::MessageSimUI>(loop);
    std::shared_ptr<entity::UserEntity> user = std::make_shared<entity::UserEntity>();
    std::shared_ptr<testsupport::RecordingTableScreen> screen =
        std::make_shared<testsupport::RecordingTableScreen>();
    socketdata::MessageRoutes routes;
    // The notices write nothing to the server.
    GameLogicEngine engine{
        loop, routes, nullptr,
        TableServices{
            .tableScreen = [this](auto, const auto&) { return screen; },
            .prompt =
                [](const std::string& text) { common::PublicCommonUICollection::setPrompt(text); }},
        util::TableVariant::current()};
};

TEST_F(GameLogicEngineNoticesTest, PopUpTextsRemoveTheirButtonsAndShowTheirPrompt) {
    // All the removals in the list are looked for in every case, so a button removed by mistake
    // shows up as well as one that was kept.
    const std::vector<std::string_view> removals = {
        "removeYanRenPicAndSelPic",  "removeZevEduPicAndSelPic", "removeZiShaPicAndSelPic",
        "removeTouPiaoPicAndSelPic", "removeBaoFeiPicAndSelPic", "removeAnShaPicAndSelPic",
        "removeZhaZhenPicAndSelPic"};
    struct Case {
        std::string userId;
        std::string text;
        Calls removed;
        std::string prompt;
    };
    // The text itself picks the buttons. One known text is shown in other words, an unknown one
    // does nothing, and a known one for user 43 or for an empty user does nothing either.
    const std::vector<Case> cases = {
        {"42", "杀人成功", {"removeZevEduPicAndSelPic()", "removeZiShaPicAndSelPic()"}, "杀人成功"},
        {"42", "投票成功", {"removeTouPiaoPicAndSelPic()"}, "投票成功"},
        {"42", "扎针成功", {"removeZhaZhenPicAndSelPic()"}, "扎针成功"},
        {"42", "接收礼物的玩家已经离开坐位!", {}, "接收礼物的玩家已经离开坐位!"},
        {"42", "最后一名杀手不能暴匪。", {}, "最后一名卧底不能暴卧底。"},
        {"42", "<b>unknown</b>", {}, ""},
        {"43", "投票成功", {}, ""},
        {"", "投票成功", {}, ""},
    };
    int filterId = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.userId + " " + c.text);
        // A fresh prompt per case keeps an earlier text from showing where the case expects an
        // empty one.
        prompt = std::make_shared<ui::shell::MessageSimUI>(loop);
        common::PublicCommonUICollection::setCommonPromptUI(prompt);
        screen->calls.clear();
        // The ids run from 1 to 8, so no case is swallowed as a repeat of the one before.
        engine.tanChuMessToPlayer("7", c.userId, c.text, std::to_string(++filterId));
        EXPECT_EQ(screen->callsOf(removals), c.removed);
        EXPECT_EQ(promptText(), c.prompt);
    }
    // The same pop-up arriving again under its filter id acts no more.
    screen->calls.clear();
    // Id 1 was spent by the first case with a different text, so a spent id is enough to stop a
    // text that removed a button above.
    engine.tanChuMessToPlayer("7", "42", "投票成功", "1");
    EXPECT_TRUE(screen->callsOf(removals).empty());
}

TEST_F(GameLogicEngineNoticesTest, LoudspeakerLinesGoToTheChatAndTheLogInTheirColours) {
    engine.setLaBaMsg("small", "hi &amp; bye", "<b>Wolf</b>-");
    engine.setLaBaMsg("big", "hello", "Bob");
    // A size other than small or big gives no line at all: three calls here, but only two pairs of
    // screen calls below.
    engine.setLaBaMsg("huge", "ignored", "");
    // The nickname comes with its dash and as sent; the text escaped by the parser.
    const std::string small =
        "<p><font size=\"+1\" color=\"#fff95d\">【小喇叭】</font><font size=\"+1\" "
        "color=\"#fff95d\">&lt;b&gt;Wolf&lt;/b&gt;-</font><font size=\"+1\" "
        "color=\"#fff95d\">hi &amp; bye</font></p>";
    const std::string big =
        "<p><font size=\"+1\" color=\"#ffff00\">大喇叭--【</font><font size=\"+1\" "
        "color=\"#28FF28\">hello</font><font size=\"+1\" color=\"#ffff00\">】</font></p>";
    // Asking for both names at once also checks the order: chat first, then the log, for one line
    // after the other.
    EXPECT_EQ(screen->callsOf(std::vector<std::string_view>{"addChatText", "addLaBaMsgText"}),
              (Calls{"addChatText(" + small + ")", "addLaBaMsgText(" + small + ")",
                     "addChatText(" + big + ")", "addLaBaMsgText(" + big + ")"}));
}

TEST_F(GameLogicEngineNoticesTest, AnnouncementsAndTheMessageDialogReachTheScreenUnchanged) {
    engine.addAnnouncementChat("<p>a</p>");
    engine.showGameOverMsgDiaUI("GM信息:x");
    EXPECT_EQ(screen->callsOf(std::vector<std::string_view>{"addChatText", "showGameOverMsgDiaUI"}),
              (Calls{"addChatText(<p>a</p>)", "showGameOverMsgDiaUI(GM信息:x)"}));
}

TEST_F(GameLogicEngineNoticesTest, ATaskRewardUpdatesOnlyTheSeatOfThatPlayer) {
    auto& seats = engine.userTableEntity();
    seats.setUidByChairId(3, 77);
    seats.setUidByChairId(5, 42);
    // User 77 sits on chair 3, so the seat is found by user id; the player's own chair 5 stays at
    // 0 wins. User 99 sits nowhere and the reward is dropped.
    engine.taskUserChangeToClient(77, 12, 30);
    engine.taskUserChangeToClient(99, 1, 1);
    EXPECT_EQ(seats.getWinByChairId(3), 12);
    EXPECT_EQ(seats.getCharmByChairId(3), 30);
    EXPECT_EQ(seats.getWinByChairId(5), 0);
    // Empty seats hold user 0: a reward for user 0 changes none of them.
    engine.taskUserChangeToClient(0, 9, 9);
    EXPECT_EQ(seats.getWinByChairId(0), 0);
}

}  // namespace
}  // namespace zado::userplayer
