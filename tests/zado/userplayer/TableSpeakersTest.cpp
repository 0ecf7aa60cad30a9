/*
 * Tests the paid speaker messages, from tapping a speaker button to the request sent to the
 * server. A request first passes checks on text, beans and chat rate, is then held as pending text
 * while a box asks for confirmation, and is sent when the box is confirmed and the beans still
 * suffice. Sending closes the chat flag for a while, which blocks further requests. The last test
 * covers the exit button, whose taps send requests without ending the table.
 */
#include "zado/userplayer/TableSpeakers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "zado/socketdata/SendXmlHelper.h"
#include "zado/util/ApplicationConst.h"

namespace zado::userplayer {
namespace {

using Events = ui::table::TableScreen::Events;

using socketdata::SendXmlHelper;
using Calls = std::vector<std::string>;
using Names = std::vector<std::string_view>;

// The constants hold whole recorded calls, arguments included, so a changed price or wording in a
// box makes the comparisons fail.
constexpr const char* kSmallBox =
    "showLaBaMsgDiaUI(小喇叭全服喊话，每次消费10个金豆。<br/>大喇叭跨区喊话，每次消费15个金豆。)";
constexpr const char* kBigBox = "showMsgDiaUI(0, 大喇叭跨区喊话，每次消费15个金豆。)";
constexpr const char* kTooFast = "您说话太快了，稍微慢点哦!";

class TableSpeakersTest : public testsupport::EngineFixture {
protected:
    // The big speaker request carries name and password, so both must be set; the small one is
    // identified by the user id instead.
    TableSpeakersTest() {
        user->setUsername("neo");
        user->setPwd("pw");
    }
    Calls boxes() const { return screen->callsOf(Names{"showLaBaMsgDiaUI", "showMsgDiaUI"}); }
};

TEST_F(TableSpeakersTest, ARequestIsCheckedForTextBeansAndRateBeforeItsBoxOpens) {
    struct Case {
        const char* what;
        bool big;
        std::string text;
        double money;
        bool chatOpen;
        std::string prompt;  // empty: the box opens
    };
    // Each refusing row breaks a single condition. The limits are inclusive, 10 beans for the
    // small and 15 for the big speaker, and fractions count: 9.5 and 14.5 are too few. The big
    // prompt prints the balance without needless decimals, 14 but 14.5.
    const std::vector<Case> cases = {
        {"small, no text", false, "", 100, true, "没有输入消息内容，无法使用喇叭功能。"},
        {"small, 9.5 beans", false, "hi", 9.5, true,
         "您目前的金豆数量不足10金豆，无法使用喇叭功能。"},
        {"small, too fast", false, "hi", 10, false, kTooFast},
        {"small, exactly 10", false, "hi", 10, true, ""},
        {"big, no text", true, "", 100, true, "没有输入消息内容，无法使用喇叭功能。"},
        {"big, 14 beans", true, "hi", 14, true,
         "15个金豆以上才能使用大喇叭功能。您目前的金豆数量为“14”，无法使用大喇叭功能。"},
        {"big, 14.5 beans", true, "hi", 14.5, true,
         "15个金豆以上才能使用大喇叭功能。您目前的金豆数量为“14.5”，无法使用大喇叭功能。"},
        {"big, too fast", true, "hi", 15, false, kTooFast},
        {"big, exactly 15", true, "hi", 15, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        atTable();
        // Accepted rows expect an empty prompt, so the text of a refused row must not linger.
        prompt->setMessage("");
        user->setMoney(c.money);
        engine().userTableEntity().setChatFlag(c.chatOpen);
        auto& speakers = engine().speakers();
        c.big ? speakers.sendDaLaBaInfo(c.text) : speakers.sendXiaoLaBaInfo(c.text);
        EXPECT_EQ(promptText(), c.prompt);
        EXPECT_EQ(boxes(), c.prompt.empty() ? Calls{c.big ? kBigBox : kSmallBox} : Calls{});
        EXPECT_EQ(speakers.pendingText(), c.prompt.empty() ? "hi" : "") << "nothing pending";
        EXPECT_TRUE(sink->sent.empty());
        // A fresh engine per case keeps the pending text of one case from the next.
        resetEngine();
    }
}

TEST_F(TableSpeakersTest, TheOkSendsThePendingTextAndHoldsChatForThreeTicks) {
    // With 20 beans the big box still opens after a small message costing 10, so sending does not
    // lower the local balance; otherwise 10 would be left, short of 15.
    user->setMoney(20);
    atTable();
    screen->chatText = "hello";
    engine().clickXiaoLaBaBtn();
    ASSERT_EQ(boxes(), Calls{kSmallBox});
    screen->dispatchEvent(Events::kSmallSpeakerConfirmed);
    EXPECT_EQ(sink->sent, Calls{SendXmlHelper::buildClientLaBaXml("42", "hello")});
    EXPECT_EQ(screen->callsOf(Names{"removeLaBaMsgDiaUI", "initInputChatText"}),
              (Calls{"removeLaBaMsgDiaUI()", "initInputChatText()"}));
    EXPECT_FALSE(engine().userTableEntity().getChatFlag());

    // A second request within the chat clock is refused, one after it reaches the box.
    loop.advance(2 * PhaseClocks::kTickMs);
    engine().clickDaLaBaBtn();
    EXPECT_EQ(promptText(), kTooFast);
    loop.advance(PhaseClocks::kTickMs);
    screen->calls.clear();
    engine().clickDaLaBaBtn();
    EXPECT_EQ(boxes(), Calls{kBigBox});
    sink->sent.clear();
    screen->dispatchEvent(Events::kMessageConfirmed);
    EXPECT_EQ(sink->sent, Calls{SendXmlHelper::buildClientDaLaBaXml("neo", "pw", "hello")});
    EXPECT_EQ(screen->callsOf("removeMsgDiaUI"), Calls{"removeMsgDiaUI()"});
}

TEST_F(TableSpeakersTest, BeansSpentBeforeTheOkGiveItsPromptAndSendNothing) {
    struct Case {
        bool big;
        double left;
        const char* prompt;
    };
    const std::vector<Case> cases = {
        {false, 9, "您目前的金豆数量不足10金豆，无法使用小喇叭功能。"},
        {true, 14, "您目前的金豆数量不足15个金豆，无法使用大喇叭功能。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prompt);
        user->setMoney(100);
        atTable();
        screen->chatText = "hi";
        c.big ? engine().clickDaLaBaBtn() : engine().clickXiaoLaBaBtn();
        // The box opened with 100 beans, so this drop is caught only by a second check at
        // confirmation. A refusal there leaves the chat flag open and the input text in place.
        user->setMoney(c.left);
        screen->dispatchEvent(c.big ? Events::kMessageConfirmed : Events::kSmallSpeakerConfirmed);
        EXPECT_EQ(promptText(), c.prompt);
        EXPECT_TRUE(sink->sent.empty());
        EXPECT_TRUE(engine().userTableEntity().getChatFlag());
        EXPECT_TRUE(screen->callsOf("initInputChatText").empty());
    }
}

TEST_F(TableSpeakersTest, TheClientTypeDecidesWhichSpeakerButtonsAreWired) {
    struct Case {
        const char* clientType;
        const char* variant;
        bool bigSpeaker;
        bool nightSpeaker;
        bool roomSpeaker;
    };
    const std::vector<Case> cases = {
        {"android", "yuyin", true, false, false},
        {"mobile", "yuyin", false, true, false},
        {"mobile", "text", false, true, true},
        {"desktop", "text", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.clientType) + " " + c.variant);
        util::ApplicationConst::CLIENTTYPE = c.clientType;
        util::ApplicationConst::ENTER_ZADO_TYPE = c.variant;
        // A new screen and engine per row keep the buttons wired for one client type from
        // answering in the next.
        screen = std::make_shared<testsupport::RecordingTableScreen>();
        resetEngine();
        user->setMoney(100);
        atTable();
        // Different texts show which input a button reads: a from the chat field, b from the room
        // chat field.
        screen->chatText = "a";
        screen->textRoomChat = "b";
        tap(screen->getDaLaBaBtn());
        EXPECT_EQ(boxes(), c.bigSpeaker ? Calls{kBigBox} : Calls{});
        screen->calls.clear();
        tap(screen->getNightXiaoLaBaBtn());
        EXPECT_EQ(boxes(), c.nightSpeaker ? Calls{kSmallBox} : Calls{});
        // The night button also switches the chat type to 3; unwired, it leaves 1.
        EXPECT_EQ(screen->chatType, c.nightSpeaker ? 3 : 1);
        screen->calls.clear();
        tap(screen->getRoomLabaBtn());
        EXPECT_EQ(boxes(), c.roomSpeaker ? Calls{kSmallBox} : Calls{});
        if (c.roomSpeaker) {
            EXPECT_EQ(engine().speakers().pendingText(), "b");
        }
        screen->calls.clear();
        // This button is wired in every row, and its text replaces the b that the room button may
        // have left pending.
        tap(screen->getXiaoLaBaBtn());
        EXPECT_EQ(boxes(), Calls{kSmallBox});
        EXPECT_EQ(engine().speakers().pendingText(), "a");
    }
}

TEST_F(TableSpeakersTest, EachTapOnTheExitAsksToLeaveAndOnlyTheServerEndsTheTable) {
    atTable();
    engine().userTableEntity().setChairId(4);
    engine().gameSyncEntity().setTuiChuSyncId("t3");
    tap(screen->getTuiChuGameBtn());
    tap(screen->getTuiChuGameBtn());
    const auto exit = SendXmlHelper::buildClientTuiChuXml("36", "42", "4", "t3");
    EXPECT_EQ(sink->sent, (Calls{exit, exit}));
    EXPECT_TRUE(engine().getInGame());
}

}  // namespace
}  // namespace zado::userplayer
