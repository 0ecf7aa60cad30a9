/*
 * Presses the chat send button at a simulated table and compares the result with an expected
 * outcome: the XML written, the prompt, the log lines and whether the input was emptied. Tables of
 * cases go through run(), which builds a fresh table with place(), sends with send() and compares
 * with expect(). The variant in ENTER_ZADO_TYPE has to be set before place(), because place()
 * hands TableVariant::current() to startGame. Recordings add up from one place() to the next, so a
 * test that sends twice without it sees both sends unless it clears them itself.
 */
#include "zado/userplayer/TableChatRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "zado/socketdata/SendXmlHelper.h"
#include "zado/userplayer/PhaseClocks.h"
#include "zado/util/ApplicationConst.h"

namespace zado::userplayer {
namespace {

using Events = ui::table::TableScreen::Events;

using socketdata::SendXmlHelper;
using Calls = std::vector<std::string>;

// These texts are compared in full. How one reaches the player depends on variant and chat type:
// kTooFast is a prompt in voice chat but a log line, wrapped by logLine(), in the table chat of
// the text variant.
constexpr const char* kTooFast = "您说话太快了，稍微慢点哦!";
constexpr const char* kNumbersOnly = "游戏开始后，不是您发言时您只能把数字作为聊天内容.";
constexpr const char* kNoTeam = "您没有团队,不能使用团队聊天";
constexpr const char* kLastWords = "您现在是出局留言时间，不能进行团队聊天!";
// The kick command goes to the kick handler, which refuses a player without the right.
constexpr const char* kNoKickRight = "带有红钻或房主才能发起踢人投票。";

// The seat goes out as the zero-based chair index, so chair 2 is "2" here, while the label inside
// team lines counts from one and reads 3号. A voice spectator has no chair and sends "-1".
std::string tableChat(const std::string& seat, const std::string& text,
                      const std::string& table = "36") {
    return SendXmlHelper::buildClientChatMessageXml(table, seat, "42", text);
}

std::string teamChat(const std::string& card, const std::string& seat, const std::string& text) {
    return SendXmlHelper::buildClientTeamChatMessageXml("36", card, seat, "42", text);
}

// In the text variant a spectator's line travels as a team message with card -1 and seat -1, even
// when it was typed as table chat. A seated player who is out uses the same form. The name abc
// comes from SetUp.
std::string spectatorLine(const std::string& text) {
    return teamChat("-1", "-1", "(旁观)abc:" + text);
}

// Matches the recorded call to the last character, markup included, so a changed font or colour
// fails the cases that expect a log line.
std::string logLine(const std::string& text) {
    return "addChatText(<p><font size=\"+3\" color=\"#ffff00\">" + text + "</font></p>)";
}

// The own player's place at the table 36 while he sends.
struct Place {
    // The defaults describe a civilian in a running game by day, still in play, not speaking, with
    // public chat open; a case names only what differs. Designated initializers have to follow the
    // declaration order, so moving a field breaks cases that name it along with others.
    bool seated = true;
    bool running = true;
    // 0 is in play, 1 is out.
    int siWang = 0;
    bool speaking = false;
    std::string card = "0";
    // As the cases use it, 0 is night, 1 day, 2 the last words, 3 a debate and 4 an outside
    // debate.
    int phase = 1;
    bool publicChat = true;
};

// What a send came to: the message written, the prompt shown, the log lines written, and
// whether the input was emptied.
struct Outcome {
    Calls sent;
    std::string prompt;
    Calls log;
    bool cleared = false;
};

// A send that goes through writes exactly one message and empties the input.
Outcome sent(const std::string& xml) {
    return {{xml}, "", {}, true};
}

// A refusal leaves the typed text in the input, so the player can send it again without retyping.
Outcome refused(const std::string& text) {
    return {{}, text, {}, false};
}

// Complete silence: no message, no prompt, no log line, and the input is left as it was.
const Outcome kNothing{};

struct Case {
    std::string what;
    Place at;
    std::string text;
    Outcome outcome;
};

class TableChatRulesTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        user->setUsername("abc");
        user->setMoney(100);
    }
    void place(const Place& at, int tableId = 36) {
        resetEngine();
        // A new prompt for each place, so a text shown by an earlier case cannot pass for the
        // answer to this one.
        prompt = std::make_shared<ui::shell::MessageSimUI>(loop);
        common::PublicCommonUICollection::setCommonPromptUI(prompt);
        engine().startGame(std::to_string(tableId), "房间", user,
                           zado::util::TableVariant::current());
        auto& table = engine().userTableEntity();
        if (at.seated) {
            // The seat's user id and the own chair id are separate pieces of state and have to
            // agree for a seated player. A spectator gets neither.
            table.setUidByChairId(2, 42);
            table.setChairId(2);
        }
        table.setGameStart(at.running ? 1 : 0);
        table.setSiWang(at.siWang);
        // Speaking is not a flag of its own: the table holds the speaker's user id, and 42 makes
        // it the own player.
        table.setSayUserId(at.speaking ? 42 : 0);
        table.setChairCard(at.card);
        table.setTianFlag(at.phase);
        table.setPublicChatFlag(at.publicChat);
        // Entering the table makes screen calls and may write messages. Dropping them here leaves
        // send() with only what the button caused.
        screen->calls.clear();
        sink->sent.clear();
    }
    // Sets what the screen will report as typed text and chosen tab, then presses the button. Chat
    // type 1 is table chat, 2 team chat and 3 the speaker.
    Outcome send(const std::string& text, int chatType) {
        screen->chatText = text;
        screen->chatType = chatType;
        engine().chatRules().clickChatSendBtn();
        return {sink->sent, promptText(), screen->callsOf("addChatText"),
                !screen->callsOf("initInputChatText").empty()};
    }
    void run(const std::vector<Case>& cases, int chatType) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            place(c.at);
            expect(send(c.text, chatType), c.outcome);
        }
    }
    void expect(const Outcome& outcome, const Outcome& expected) {
        EXPECT_EQ(outcome.sent, expected.sent);
        EXPECT_EQ(outcome.prompt, expected.prompt);
        EXPECT_EQ(outcome.log, expected.log);
        EXPECT_EQ(outcome.cleared, expected.cleared);
    }
};

// The number check accepts what converts to a number, so blanks and 0x1F pass while 七 does not,
// and the text goes out untrimmed. Speaking, being out, watching or waiting lifts the limit. A
// kick command needs something after "-kick ": that prefix alone is sent as chat, whereas "-kick
// abc" goes to the kick handler and empties the input even though the kick is refused.
TEST_F(TableChatRulesTest, VoiceTableChatAllowsOnlyNumbersToThoseInPlayWhoAreNotSpeaking) {
    util::ApplicationConst::ENTER_ZADO_TYPE = "yuyin";
    const std::vector<Case> cases = {
        {"a number", {}, "12", sent(tableChat("2", "12"))},
        {"a number between blanks", {}, " 7 ", sent(tableChat("2", " 7 "))},
        {"a hexadecimal number", {}, "0x1F", sent(tableChat("2", "0x1F"))},
        {"blanks only", {}, "  ", sent(tableChat("2", "  "))},
        {"digits and letters", {}, "12a", refused(kNumbersOnly)},
        {"a Chinese numeral", {}, "七", refused(kNumbersOnly)},
        {"the speaker", {.speaking = true}, "七", sent(tableChat("2", "七"))},
        {"out", {.siWang = 1}, "七", sent(tableChat("2", "七"))},
        {"a spectator", {.seated = false}, "七", sent(tableChat("-1", "七"))},
        {"waiting", {.running = false}, "七", sent(tableChat("2", "七"))},
        {"empty", {}, "", kNothing},
        {"the command alone is chat", {.running = false}, "-kick ", sent(tableChat("2", "-kick "))},
        {"six characters are chat", {.running = false}, "-kickx", sent(tableChat("2", "-kickx"))},
        {"a kick command", {}, "-kick abc", {{}, kNoKickRight, {}, true}},
    };
    run(cases, 1);
}

// On table 49 in voice and 45 in text the same command yields no prompt and keeps the input,
// unlike on table 36, where kNoKickRight is shown.
TEST_F(TableChatRulesTest, TheKickCommandIsRefusedWithoutATraceOnTheVariantsOwnTable) {
    for (const auto& [variant, table] :
         std::vector<std::pair<std::string, int>>{{"yuyin", 49}, {"text", 45}}) {
        SCOPED_TRACE(variant);
        util::ApplicationConst::ENTER_ZADO_TYPE = variant;
        place({}, table);
        expect(send("-kick abc", 1), kNothing);
    }
}

// Only the card counts here: killers and detectives may write while out or while the table waits,
// and the text is not limited to numbers. The line carries the seat label but no name, unlike in
// the text variant.
TEST_F(TableChatRulesTest, VoiceTeamChatIsTheTwoTeamsOwnWhateverTheirLife) {
    util::ApplicationConst::ENTER_ZADO_TYPE = "yuyin";
    const std::vector<Case> cases = {
        {"a killer", {.card = "1"}, "5", sent(teamChat("1", "2", "3号:5"))},
        {"a killer out", {.siWang = 1, .card = "1"}, "5", sent(teamChat("1", "2", "3号:5"))},
        {"a detective of a waiting table",
         {.running = false, .card = "2"},
         "hi",
         sent(teamChat("2", "2", "3号:hi"))},
        {"a civilian", {.card = "0"}, "5", refused(kNoTeam)},
        {"a spectator", {.seated = false, .card = "-1"}, "5", refused(kNoTeam)},
        {"empty", {.card = "1"}, "", kNothing},
    };
    run(cases, 2);
}

TEST_F(TableChatRulesTest, VoiceSpeakerChatWaitsForTheConfirmOfItsOwnBox) {
    util::ApplicationConst::ENTER_ZADO_TYPE = "yuyin";
    place({});
    expect(send("", 3), kNothing);
    user->setMoney(9);
    // The limit is inclusive: 9 beans are refused, and with 10 the send gets as far as the chat
    // gate.
    expect(send("hello", 3), refused("您目前的金豆数量不足10金豆，无法使用喇叭功能。"));
    user->setMoney(10);
    engine().userTableEntity().setChatFlag(false);
    expect(send("hello", 3), refused(kTooFast));
    engine().userTableEntity().setChatFlag(true);
    // The kTooFast prompt would still be showing; a new place() clears it, so the silent outcome
    // below can be checked.
    place({});
    expect(send("hello", 3), kNothing);
    // Pressing send only opens the box. The message is written once the confirm event arrives,
    // with the text that was typed before.
    EXPECT_EQ(screen->callsOf("showLaBaMsgDiaUI"),
              Calls{"showLaBaMsgDiaUI(小喇叭全服喊话，每次消费10个金豆。)"});
    screen->dispatchEvent(Events::kSmallSpeakerConfirmed);
    EXPECT_EQ(sink->sent, Calls{SendXmlHelper::buildClientLaBaXml("42", "hello")});
}

// Refusals of table chat are written to the log here instead of shown as prompts. With public chat
// closed, the phase picks the sentence, and a phase without one, such as 1, stays silent. A player
// who is out may use table chat only while giving his last words; otherwise his line turns into a
// spectator's.
TEST_F(TableChatRulesTest, TextTableChatByGameStatePhaseAndLife) {
    const std::vector<Case> cases = {
        {"waiting", {.running = false}, "hi", sent(tableChat("2", "hi"))},
        {"a spectator", {.seated = false}, "hi", sent(spectatorLine("hi"))},
        {"a spectator at night", {.seated = false, .phase = 0}, "hi", sent(spectatorLine("hi"))},
        {"in play by day", {}, "hi", sent(tableChat("2", "hi"))},
        {"in play at night",
         {.phase = 0},
         "hi",
         {{}, "", {logLine("天黑状态，不可进行公共聊天!")}, false}},
        {"last words of another",
         {.phase = 2, .publicChat = false},
         "hi",
         {{}, "", {logLine("玩家出局留言时间，不能进行公共聊天!")}, false}},
        {"a debate without him",
         {.phase = 3, .publicChat = false},
         "hi",
         {{}, "", {logLine("辩论时间，您不是辩论玩家，不能进行公共聊天!")}, false}},
        {"an outside debate with him",
         {.phase = 4, .publicChat = false},
         "hi",
         {{}, "", {logLine("场外辩论时间，您是辩论玩家，不能进行公共聊天!")}, false}},
        {"closed in another phase", {.phase = 1, .publicChat = false}, "hi", kNothing},
        {"out giving last words",
         {.siWang = 1, .speaking = true, .phase = 2},
         "hi",
         sent(tableChat("2", "hi"))},
        {"out and silent", {.siWang = 1}, "hi", sent(spectatorLine("hi"))},
        {"empty", {}, "", kNothing},
        {"a kick command elsewhere", {}, "-kick abc", {{}, kNoKickRight, {}, true}},
    };
    run(cases, 1);
    // Too fast is a line in the log too.
    place({});
    engine().userTableEntity().setChatFlag(false);
    expect(send("hi", 1), {{}, "", {logLine(kTooFast)}, false});
}

// Being out opens the spectator line whatever the card, except during the own last words: card 1
// with siWang 1 is sent as a spectator, but speaking in phase 2 it gets kLastWords. Watching a
// table that waits gives kNoTeam, since the spectator line needs a running game here.
TEST_F(TableChatRulesTest, TextTeamChatByCardLifeAndLastWords) {
    const std::vector<Case> cases = {
        {"a killer in play", {.card = "1"}, "hi", sent(teamChat("1", "2", "(3号)abc:hi"))},
        {"a killer out giving last words",
         {.siWang = 1, .speaking = true, .card = "1", .phase = 2},
         "hi",
         refused(kLastWords)},
        {"a killer out", {.siWang = 1, .card = "1"}, "hi", sent(spectatorLine("hi"))},
        {"a civilian out", {.siWang = 1, .card = "0"}, "hi", sent(spectatorLine("hi"))},
        {"a civilian out giving last words",
         {.siWang = 1, .speaking = true, .card = "0", .phase = 2},
         "hi",
         refused(kLastWords)},
        {"a spectator", {.seated = false, .card = "-1"}, "hi", sent(spectatorLine("hi"))},
        {"a civilian in play", {.card = "0"}, "hi", refused(kNoTeam)},
        {"the angel in play", {.card = "7"}, "hi", refused(kNoTeam)},
        {"a spectator of a waiting table",
         {.seated = false, .running = false, .card = "-1"},
         "hi",
         refused(kNoTeam)},
        {"seated in play, not dealt", {.card = "-1"}, "hi", kNothing},
        {"empty", {.card = "1"}, "", kNothing},
    };
    run(cases, 2);
    // The speakers have their own buttons in this variant.
    place({});
    expect(send("hi", 3), kNothing);
}

TEST_F(TableChatRulesTest, ASecondSendWithinTheCoolDownIsRefusedAndKeepsItsText) {
    util::ApplicationConst::ENTER_ZADO_TYPE = "yuyin";
    place({.running = false});
    expect(send("1", 1), sent(tableChat("2", "1")));
    EXPECT_FALSE(engine().userTableEntity().getChatFlag());
    screen->calls.clear();
    sink->sent.clear();
    // One millisecond short of the full cool-down the gate is still closed; the next advance of 1
    // opens it.
    loop.advance(PhaseClocks::kChatTicks * PhaseClocks::kTickMs - 1);
    expect(send("2", 1), refused(kTooFast));
    loop.advance(1);
    // No place() came in between, so the prompt of the refused send is still the last one shown.
    // The send itself raised none.
    expect(send("2", 1), {{tableChat("2", "2")}, kTooFast, {}, true});
}

TEST_F(TableChatRulesTest, TheInputsTabsAndQuickPhrasesReachTheRules) {
    util::ApplicationConst::CLIENTTYPE = "mobile";
    // Card 1 on a waiting table may use both table and team chat, so the message that comes out
    // tells which tab was active.
    place({.running = false, .card = "1"});
    screen->chatText = "a";
    EngineFixture::tap(screen->getTableChatBtn());
    screen->getInputChat()->dispatchEvent(platform::TextField::kEnterEvent);
    // The night panel's button and Enter switch to team chat first.
    EngineFixture::tap(screen->getNightTableChatBtn());
    // Enter in an input that shows only its placeholder sends nothing.
    screen->chatText = "";
    screen->getNightInputChat()->dispatchEvent(platform::TextField::kEnterEvent);
    screen->getInputChat()->dispatchEvent(platform::TextField::kEnterEvent);
    // The night button switched tabs although the closed gate then held its text back. Enter on
    // the empty night input did not switch, or a second call would be here.
    EXPECT_EQ(screen->callsOf("setChatType"), Calls{"setChatType(2)"});
    // Each send closes the chat gate; here the cool-down runs out between them.
    ASSERT_EQ(sink->sent.size(), 1U);
    EXPECT_EQ(sink->sent[0], tableChat("2", "a"));
    loop.advance(3000);
    // A quick phrase of the text variant is sent from the input bar.
    screen->textRoomChat = "b";
    // Goes out as team chat because the night button left the chat type at 2.
    screen->dispatchEvent(Events::kQuickPhrasePicked);
    EXPECT_EQ(sink->sent.back(), teamChat("1", "2", "(3号)abc:b"));
    loop.advance(3000);
    screen->textRoomChat = "c";
    // Back to table chat by hand, so the input bar's button is seen to follow the current type.
    screen->chatType = 1;
    EngineFixture::tap(screen->getRoomChatBtn());
    EXPECT_EQ(sink->sent.back(), tableChat("2", "c"));

    screen->calls.clear();
    EngineFixture::tap(screen->getLiShiJiLuBtn());
    EngineFixture::tap(screen->getTeamMsgBtn());
    EngineFixture::tap(screen->getLaBaMsgBtnPic());
    EngineFixture::tap(screen->getYouXiJinChengMsgBtn());
    EXPECT_EQ(screen->calls, (Calls{"showLiShiJiLu(1)", "showTeamMsg(2)", "showLaBaMsg()",
                                    "showYouXiJinChengMsg()"}));
}

}  // namespace
}  // namespace zado::userplayer
