/*
 * Checks how messages about the player's account turn into prompts, loudspeaker lines, engine
 * calls, shell calls and changes to the user record. Most of the work is one table of cases: each
 * gives a message and the player's place, and the test compares every output with what the case
 * lists. A message goes to its handler by its kind, looked up in the rows the notices publish.
 * Shell and engine are recorded as strings, so order and exact values count. A separate test
 * starts from wire text, to cover parsing and escaping.
 */
#include "zado/userplayer/AccountNotices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/display/TextField.h"
#include "platform/display/ViewFinder.h"
#include "support/LobbyFixture.h"
#include "zado/socketdata/XmlDataHelper.h"

namespace zado::userplayer {
namespace {

using Calls = std::vector<std::string>;

// The engine's side as the notices see it: whether the player is at a table, and each call.
class RecordingTable final : public TableNotices {
public:
    // Read by the notices to choose between table and lobby behaviour. Tests set the field behind
    // it before the message is delivered.
    bool getInGame() const override { return inGame; }
    void tanChuMessToPlayer(const std::string& tableId, const std::string& userId,
                            const std::string& text, const std::string& filterId) override {
        // Each call is kept as a short tag and its arguments joined by colons, so a whole exchange
        // can be compared as a list of strings.
        calls.push_back("tanChu:" + tableId + ":" + userId + ":" + text + ":" + filterId);
    }
    void setLaBaMsg(const std::string& type, const std::string& text,
                    const std::string& nickname) override {
        calls.push_back("laBa:" + type + ":" + text + ":" + nickname);
    }
    void addAnnouncementChat(const std::string& html) override {
        calls.push_back("announce:" + html);
    }
    void taskUserChangeToClient(int userId, int win, int charm) override {
        // The numbers arrive already converted, so a charm of 1e99 that cannot be read as an
        // integer is recorded here as 0.
        calls.push_back("task:" + std::to_string(userId) + ":" + std::to_string(win) + ":" +
                        std::to_string(charm));
    }
    void showGameOverMsgDiaUI(const std::string& html) override {
        calls.push_back("dialog:" + html);
    }

    bool inGame = false;
    Calls calls;
};

// Where the player is when the message comes: the table engine exists from the hand-over on.
enum class Place { BeforeHandOver, Lobby, Table };

// One message with everything it may cause. An empty text or list is an expectation too: the case
// fails if a prompt, line or call turns up that it does not list.
struct Case {
    const char* name;
    Place place;
    // Item 0 is the kind that selects the handler, and the remaining items are that kind's values
    // in order. A missing value reads as empty, as in the case that sends a user id without an
    // amount and expects 0.
    std::vector<std::string> message;
    std::string prompt;  // empty: no prompt shows
    // The line as shown: a prefix for the size, then nickname, dash and text. Wolf and hi give
    // 【小喇叭】Wolf-hi, and without a nickname the dash goes too. The big kind leaves the sender off
    // the line, though the engine still receives the name.
    std::string laBaLine;
    // Expected engine calls, in order. The small loudspeaker's nickname reaches the engine with
    // its dash attached, as in Wolf-. In the lobby the engine exists and still gets loudspeaker
    // and task calls, while announcements and action results are dropped.
    Calls table;
    // Expected shell calls, in order. The grade is wins minus losses: 12 wins with the stored 4
    // losses give 8, and an unreadable win count gives 0 - 4 = -4. The statistics call repeats the
    // last two values as sent, so an empty value and 1e99 pass through unchanged. A pet call joins
    // id and clothing with a colon, or gives the id alone when the clothing is empty.
    Calls shell;
    // An optional check of the user record after the message. The default is an empty function, so
    // cases with nothing to check there can leave it out.
    std::function<void(const entity::UserEntity&)> record = {};
};

// GoogleTest finds this function by the parameter's type and prints the case's name in its output,
// in place of the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// The wording decides the route. A pop-up with this text becomes a prompt both in the lobby and at
// a table, while another text in the same kind of message goes to the engine, and only at a table.
// The constant stands above the cases because they copy it when they are initialised, in order of
// definition.
const std::string kKicked = "您已经被玩家请出了房间。";

// The player is user 42 with 10 wins, 4 losses, 100 gold and 5 silver beans and pet 3.
const Case kCases[] = {
    {"kick text at a table: prompt only",
     Place::Table,
     {"ServerTanChuMess", "7", "42", kKicked, "9"},
     kKicked,
     "",
     {},
     {}},
    {"kick text in the lobby",
     Place::Lobby,
     {"ServerTanChuMess", "7", "42", kKicked, "9"},
     kKicked,
     "",
     {},
     {}},
    {"action result in the lobby: dropped",
     Place::Lobby,
     {"ServerTanChuMess", "7", "42", "投票成功", "9"},
     "",
     "",
     {},
     {}},
    {"action result at a table: to the engine",
     Place::Table,
     {"ServerTanChuMess", "7", "42", "投票成功", "9"},
     "",
     "",
     {"tanChu:7:42:投票成功:9"},
     {}},
    {"pop-up for another user",
     Place::Table,
     {"ServerTanChuMess", "7", "43", kKicked, "9"},
     "",
     "",
     {},
     {}},
    {"pop-up with a non-numeric user id",
     Place::Table,
     {"ServerTanChuMess", "7", "x42", "投票成功", "9"},
     "",
     "",
     {},
     {}},
    {"plain notice in the lobby",
     Place::Lobby,
     {"UserMessage", "0", "<b>欢迎</b>"},
     "<b>欢迎</b>",
     "",
     {},
     {}},
    {"plain notice at a table: nothing",
     Place::Table,
     {"UserMessage", "0", "欢迎"},
     "",
     "",
     {},
     {}},
    {"own gold beans",
     Place::Lobby,
     {"SPlayerMoney", "42", "2500.5"},
     "",
     "",
     {},
     {"money:2500.5"},
     [](const entity::UserEntity& r) { EXPECT_EQ(r.getMoney(), 2500.5); }},
    {"gold beans of another user",
     Place::Lobby,
     {"SPlayerMoney", "43", "1"},
     "",
     "",
     {},
     {},
     [](const entity::UserEntity& r) { EXPECT_EQ(r.getMoney(), 100); }},
    {"gold beans not a number read 0",
     Place::Lobby,
     {"SPlayerMoney", "42", "lots"},
     "",
     "",
     {},
     {"money:0"},
     [](const entity::UserEntity& r) { EXPECT_EQ(r.getMoney(), 0); }},
    {"gold beans empty read 0", Place::Lobby, {"SPlayerMoney", "42"}, "", "", {}, {"money:0"}},
    {"gold beans huge are stored as sent",
     Place::Lobby,
     {"SPlayerMoney", "42", "1e300"},
     "",
     "",
     {},
     {"money:1e+300"}},
    {"own silver beans at a table",
     Place::Table,
     {"SPlayerSilver", "42", "-3"},
     "",
     "",
     {},
     {"silver:-3"},
     [](const entity::UserEntity& r) { EXPECT_EQ(r.getSilver(), -3); }},
    {"player information",
     Place::Lobby,
     {"ServerPlayerInfo", "42", "Other", "900", "10", "4", "2"},
     "",
     "",
     {},
     {"money:900", "grade:6"},
     [](const entity::UserEntity& r) {
         // The silver field is still the 5 set by the fixture and the name is still Alice,
         // although the message carries 4 other values and the name Other. Money, wins, losses and
         // escapes are taken over, so the grade is 10 - 4 = 6. In the next case the win count
         // 99999999999 keeps only its low 32 bits, 1215752191, and the unreadable losses count as
         // 0.
         EXPECT_EQ(r.getSilver(), 5);
         EXPECT_EQ(r.getUsername(), "Alice");
         EXPECT_EQ(r.getEscepeNum(), 2);
     }},
    {"player information with hostile counts",
     Place::Lobby,
     {"ServerPlayerInfo", "42", "", "", "99999999999", "abc", ""},
     "",
     "",
     {},
     {"money:0", "grade:1215752191"}},
    {"small loudspeaker with a nickname",
     Place::Table,
     {"SLaBa", "hi", "Wolf"},
     "",
     "【小喇叭】Wolf-hi",
     {"laBa:small:hi:Wolf-"},
     {}},
    {"small loudspeaker without a nickname",
     Place::Lobby,
     {"SLaBa", "hi", ""},
     "",
     "【小喇叭】hi",
     {"laBa:small:hi:"},
     {}},
    {"small loudspeaker before the engine",
     Place::BeforeHandOver,
     {"SLaBa", "hi", ""},
     "",
     "【小喇叭】hi",
     {},
     {}},
    {"loudspeaker markup stays text",
     Place::Lobby,
     {"SLaBa", "&lt;b&gt;x", "<i>W</i>"},
     "",
     "【小喇叭】<i>W</i>-&lt;b&gt;x",
     {"laBa:small:&lt;b&gt;x:<i>W</i>-"},
     {}},
    {"big loudspeaker hides the sender on the line",
     Place::Lobby,
     {"SDaLaBa", "Bob", "hello"},
     "",
     "【大喇叭】hello",
     {"laBa:big:hello:Bob"},
     {}},
    {"announcement in the lobby: dropped",
     Place::Lobby,
     {"AnnouncementChat", "停服"},
     "",
     "",
     {},
     {}},
    {"announcement at a table in cyan",
     Place::Table,
     {"AnnouncementChat", "停服"},
     "",
     "",
     {"announce:<p><font size=\"+1\" color=\"#00d8ff\">停服</font></p>"},
     {}},
    {"figure registered",
     Place::Lobby,
     {"ServerFigureFinish", "77"},
     "",
     "",
     {},
     {},
     [](const entity::UserEntity& r) { EXPECT_EQ(r.getFigureFlag(), 1); }},
    {"left the family",
     Place::Lobby,
     {"JoinOrLeaveFamily", "-1"},
     "您已经离开了家族。",
     "",
     {},
     {"familyInfo"}},
    {"joined the family, empty flag",
     Place::Table,
     {"JoinOrLeaveFamily", ""},
     "您已经加入了家族。",
     "",
     {},
     {"familyInfo"}},
    {"own task reward",
     Place::Table,
     {"TaskUserChangeToClient", "42", "12", "5", "30"},
     "",
     "",
     {"task:42:12:30"},
     {"grade:8", "tongJi:12:4:5:30", "myRW:42"},
     [](const entity::UserEntity& r) { EXPECT_EQ(r.getWin(), 12); }},
    {"another player's task reward reaches only the engine",
     Place::Lobby,
     {"TaskUserChangeToClient", "43", "12", "5", "30"},
     "",
     "",
     {"task:43:12:30"},
     {},
     [](const entity::UserEntity& r) { EXPECT_EQ(r.getWin(), 10); }},
    {"task reward with hostile counts",
     Place::Lobby,
     {"TaskUserChangeToClient", "42", "x", "", "1e99"},
     "",
     "",
     {"task:42:0:0"},
     {"grade:-4", "tongJi:0:4::1e99", "myRW:42"}},
    {"pet with empty clothing",
     Place::Lobby,
     {"UserTakingPetInfo", "7", "", "60"},
     "",
     "",
     {},
     {"pet:2:http://cdn:7"},
     [](const entity::UserEntity& r) { EXPECT_EQ(r.getPetFigureStr(), "7"); }},
    {"pet with clothing",
     Place::Lobby,
     {"UserTakingPetInfo", "12", "3", ""},
     "",
     "",
     {},
     {"pet:2:http://cdn:12:3"}},
    {"pet id 0 changes nothing",
     Place::Lobby,
     {"UserTakingPetInfo", "0", "3", ""},
     "",
     "",
     {},
     {},
     [](const entity::UserEntity& r) { EXPECT_EQ(r.getPetFigureStr(), "3"); }},
    {"pet id not a number changes nothing",
     Place::Lobby,
     {"UserTakingPetInfo", "cat", "", ""},
     "",
     "",
     {},
     {}},
    {"big picture",
     Place::Table,
     {"UserLargePic", "http://cdn/big.jpg"},
     "",
     "",
     {},
     {"pic:http://cdn/big.jpg"}},
    {"task over: no effect", Place::Table, {"TaskOver", "1", "2"}, "", "", {}, {}},
    {"task timer: no effect", Place::Lobby, {"TaskTimer"}, "", "", {}, {}},
    {"drift bottle: no effect", Place::Lobby, {"ThrowBottleMessToClient", "x"}, "", "", {}, {}},
};

class AccountNoticesTest : public testsupport::LobbyFixture,
                           public ::testing::WithParamInterface<Case> {
protected:
    // The expected values in the cases build on this record. The 4 losses enter the grades, body
    // model 2 appears in the pet calls, and pet 3 or 100 gold must still be there when a message
    // is for someone else or has no usable id.
    AccountNoticesTest() {
        user->setUsername("Alice");
        user->setWin(10);
        user->setLose(4);
        user->setMoney(100);
        user->setSilver(5);
        user->setYuanXing(2);
        user->setPetFigureStr("3");
    }

    // Lets a case give its message as plain items, without going through the wire format.
    void receive(const std::vector<std::string>& items) {
        receive(socketdata::ParsedMessage(items));
    }
    void receive(const socketdata::ParsedMessage& message) {
        const auto rows = AccountNotices::rows();
        // The handler is found through the published rows, so a kind missing from them fails the
        // test even if a handler for it exists.
        const auto row = std::find_if(rows.begin(), rows.end(),
                                      [&](const auto& r) { return r.kind == message.kind(); });
        // A failed assertion leaves this function at once, so the end of the rows is not
        // dereferenced for an unknown kind.
        ASSERT_NE(row, rows.end()) << message.kind();
        (notices.*(row->handler))(message);
    }
    std::string shownPrompt() {
        // A prompt without a parent is not on screen. It is reported as empty text, whatever its
        // text field still holds, so it matches the cases that expect no prompt.
        if (prompt->parent() == nullptr) {
            return "";
        }
        return static_cast<platform::TextField&>(
                   *platform::ViewFinder::findByName(*prompt, "messageText"))
            .text();
    }
    std::string laBaLine() { return static_cast<platform::TextField&>(laBaText()).text(); }

    RecordingTable table;
    // Turned off to act as the time before the table engine exists. The lookup below then returns
    // null.
    bool engineExists = true;
    // User, shell and engine are handed over as functions, not pointers. A test can therefore
    // change whether the engine exists after the notices are built. The functions read the two
    // members above, which is why those are declared first.
    AccountNotices notices{{[this] { return user.get(); }, [this] { return shell.get(); },
                            [this] { return engineExists ? &table : nullptr; }},
                           feedback};
};

TEST_P(AccountNoticesTest, EachKindShowsAndUpdatesWhatItsPlaceAsks) {
    const Case& c = GetParam();
    // The place becomes two switches, both set before the message arrives. Before the hand-over
    // there is no engine at all, in the lobby there is one that reports no game, and at a table it
    // reports a game.
    engineExists = c.place != Place::BeforeHandOver;
    table.inGame = c.place == Place::Table;
    receive(c.message);
    EXPECT_EQ(shownPrompt(), c.prompt);
    EXPECT_EQ(laBaLine(), c.laBaLine);
    EXPECT_EQ(table.calls, c.table);
    EXPECT_EQ(shell->takeLog(), c.shell);
    // Calling an empty std::function throws, so cases without a record check are passed over.
    if (c.record) {
        c.record(*user);
    }
}

// Starts from wire text because escaping matters here. The banner shows decoded characters, a<b&c,
// while the engine is given the text with its entities kept, a&lt;b&amp;c, and the nickname
// decoded, W&-. Masking replaces the three banned characters with three stars and leaves the
// brackets around them. The small kind sends text and then nickname, the big kind sender and then
// text.
TEST_F(AccountNoticesTest, LoudspeakerBannersShowTheMaskedTextAsTyped) {
    const struct {
        const char* wire;
        const char* banner;
        const char* tableCall;
    } cases[] = {
        {"<SLaBa><r><c0>a&lt;b&amp;c</c0><c1>W&amp;</c1></r></SLaBa>", "【小喇叭】W&-a<b&c",
         "laBa:small:a&lt;b&amp;c:W&-"},
        {"<SLaBa><r><c0>&lt;六合彩&gt;</c0><c1></c1></r></SLaBa>", "【小喇叭】<***>",
         "laBa:small:&lt;***&gt;:"},
        {"<SDaLaBa><r><c0>Bob</c0><c1>&amp;&lt;i&gt;</c1></r></SDaLaBa>", "【大喇叭】&<i>",
         "laBa:big:&amp;&lt;i&gt;:Bob"},
    };
    table.inGame = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wire);
        const auto message = socketdata::XmlDataHelper().dateHelper(c.wire);
        // Parsing may give no message, so this stops the test before the result is dereferenced.
        ASSERT_TRUE(message);
        // All the wire texts share one recording table, so the calls of the previous one are
        // dropped before the next is delivered.
        table.calls.clear();
        receive(*message);
        EXPECT_EQ(laBaLine(), c.banner);
        EXPECT_EQ(table.calls, std::vector<std::string>{c.tableCall});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, AccountNoticesTest, ::testing::ValuesIn(kCases), [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter's name and needs
        // the names to be unique. Two cases must therefore differ in more than punctuation: "task
        // timer: no effect" becomes task_timer__no_effect.
        std::string name = info.param.name;
        // The cast to unsigned char is needed because std::isalnum is undefined for negative
        // values, which a plain char can hold.
        std::replace_if(
            name.begin(), name.end(),
            [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
        return name;
    });

}  // namespace
}  // namespace zado::userplayer
