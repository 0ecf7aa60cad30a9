/*
 * Delivers chat messages to an engine at a table and compares the lines, bubbles and unread counts
 * that reach the screen, for the voice variant ("yuyin") and the text variant. as() places the own
 * player, since being seated, out, speaking or on a given card decides who sees a line. deliver()
 * then hands over the message, and shown() reads back the recorded chat calls in order. voiceLine
 * and textLine build the expected markup separately from the code under test, so a change to the
 * markup has to be made here too.
 */
#include "zado/userplayer/TableChatDisplay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "zado/util/ApplicationConst.h"

namespace zado::userplayer {
namespace {

using socketdata::ParsedMessage;
using Calls = std::vector<std::string>;
using Names = std::vector<std::string_view>;

// Screen calls outside this list are ignored by shown(), so entering the table may update other
// parts of the screen without upsetting the comparisons.
const Names kShown = {"addChatText", "addTeamChatText", "setChairChatPopText",
                      "addNoReadTeamChatCount"};

// Pieces go in as they are, so callers pass text that is already escaped, such as "&lt;b&gt;-".
std::string voiceLine(const std::string& colour, const std::vector<std::string>& pieces) {
    std::string html = "<p>";
    for (const auto& piece : pieces) {
        html += "<font size=\"+1\" color=\"" + colour + "\">" + piece + "</font>";
    }
    return html + "</p>";
}

// The text variant's seat label, nickname, name and text.
std::string textLine(const std::string& label, const std::string& nickname, const std::string& name,
                     const std::string& text, const std::string& nameColour = "#FFFFFF") {
    // An empty label, nickname or text leaves no font element behind. The name piece is different:
    // the colon is added before the test for empty, so an empty name still yields an element
    // holding ":".
    std::string html = "<p>";
    const auto piece = [&html](const std::string& colour, const std::string& value) {
        if (!value.empty()) {
            html += "<font size=\"+3\" color=\"" + colour + "\">" + value + "</font>";
        }
    };
    piece("#FFFFFF", label);
    piece("#FFFF00", nickname);
    piece(nameColour, name + ":");
    piece("#99d7eb", text);
    return html + "</p>";
}

// The own player's place at the table while a line arrives.
struct Own {
    // The defaults describe a seated player in play who is not speaking, so a case names only what
    // differs; {.siWang = 1} is a player who is out.
    bool seated = true;
    int siWang = 0;
    bool speaking = false;
    std::string card = "1";
    bool othersSeated = true;
};

class TableChatDisplayTest : public testsupport::EngineFixture {
protected:
    void as(const Own& own) {
        // Comes first because the seats and states below are written over whatever entering the
        // table sets up.
        atTable();
        auto& table = engine().userTableEntity();
        if (own.seated) {
            // Seats count from 0 while the shown numbers count from 1, so this player's lines read
            // "3号" and those from seat 9 read "10号".
            table.setUidByChairId(2, 42);
            table.setChairId(2);
        }
        // Seat 9 is the sender in most cases. Leaving it empty together with the own seat gives
        // the table without players that a spectator may be watching.
        if (own.othersSeated) {
            table.setUidByChairId(9, 77);
        }
        table.setSiWang(own.siWang);
        // The own id 42 here marks the player as the one speaking; 0 matches nobody.
        table.setSayUserId(own.speaking ? 42 : 0);
        table.setChairCard(own.card);
        table.setGameStart(1);
    }
    Calls shown() const { return screen->callsOf(kShown); }
};

TEST_F(TableChatDisplayTest, VoicePublicChatByKind) {
    util::ApplicationConst::ENTER_ZADO_TYPE = "yuyin";
    struct Case {
        std::string what;
        std::string kind;
        std::string gm;
        Calls calls;
    };
    // The kind decides the form: "信息:" gives a single piece without name or bubble, while an empty
    // kind gives channel, nickname, name and text plus a bubble. The moderator flag changes only
    // the channel and the colour.
    const std::vector<Case> cases = {
        {"system", "信息:", "0", {"addChatText(" + voiceLine("#00d8ff", {"【信息】： hi"}) + ")"}},
        {"player",
         "",
         "0",
         {"addChatText(" + voiceLine("#fffedc", {"【公共】", "&lt;b&gt;-", "bob:", "hi"}) + ")",
          "setChairChatPopText(9, hi)"}},
        {"moderator",
         "",
         "1",
         {"addChatText(" + voiceLine("#00d8ff", {"【GM】", "&lt;b&gt;-", "bob:", "hi"}) + ")",
          "setChairChatPopText(9, hi)"}},
    };
    // as() runs again for every case, and the exact comparison relies on it leaving no chat calls
    // of the case before in the record.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        as({});
        // In the voice variant the fields after the seat are kind, name, moderator flag, text and
        // nickname; the text variant orders them differently.
        deliver({"ServerChat", "36", "9", c.kind, "bob", c.gm, "hi", "<b>"});
        EXPECT_EQ(shown(), c.calls);
    }
}

TEST_F(TableChatDisplayTest, VoiceOutPlayerLinesReachThoseOutAndSpectatorsOfAPeopledTable) {
    util::ApplicationConst::ENTER_ZADO_TYPE = "yuyin";
    struct Case {
        std::string what;
        Own own;
        std::string colon;
    };
    // The colon doubles as the expectation: empty means that no line may appear. Otherwise it
    // tells the two audiences apart, a full-width one for a player who is out and an ASCII one for
    // a spectator. A player who is out but still speaking gets nothing.
    const std::vector<Case> cases = {
        {"out", {.siWang = 1}, "："},
        {"out and giving last words", {.siWang = 1, .speaking = true}, ""},
        {"in play", {}, ""},
        {"spectator", {.seated = false}, ":"},
        {"spectator of an empty table", {.seated = false, .othersSeated = false}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        as(c.own);
        // The kind marks the line as coming from a player who is out, and no bubble is expected
        // even though seat 9 is valid.
        deliver({"ServerChat", "36", "9", "出局者信息--", "bob", "0", "hi", ""});
        EXPECT_EQ(
            shown(),
            c.colon.empty()
                ? Calls{}
                : Calls{"addChatText(" +
                        voiceLine("#fffedc", {"【公共-出局者】", "bob" + c.colon, "hi"}) + ")"});
    }
}

// The variant is not set here, so these cases count on the text variant being in force when the
// test starts.
TEST_F(TableChatDisplayTest, TextPublicChatByItsTextAndSender) {
    struct Case {
        std::string what;
        Own own;
        std::vector<std::string> fields;  // text, nickname, moderator flag, name, seat label
        Calls calls;
    };
    // The marker is part of the text in this variant and stays visible in the line, whereas the
    // voice variant replaces it with a channel label.
    const std::string outText = "出局者信息--hi";
    // The marker "信息:" alone does not make a system line: it also takes a moderator flag or an
    // empty name, or else a player could imitate one by typing it. With flag "0" and name "bob" it
    // is shown as ordinary chat with a bubble. In the escaping case "a&b去死吧" must become
    // "a&amp;b***"; escaping twice would give "&amp;amp;".
    const std::vector<Case> cases = {
        {"system from a moderator",
         {},
         {"信息:开局", "", "1", "gm", ""},
         {"addChatText(<p><font size=\"+3\" color=\"#4a9bb9\">信息:开局</font></p>)"}},
        {"system without a name",
         {},
         {"信息:开局", "", "0", "", ""},
         {"addChatText(<p><font size=\"+3\" color=\"#4a9bb9\">信息:开局</font></p>)"}},
        {"a player writing the system marker",
         {},
         {"信息:开局", "", "0", "bob", "[10]"},
         {"addChatText(" + textLine("[10]", "", "bob", "信息:开局") + ")",
          "setChairChatPopText(9, 信息:开局)"}},
        {"moderator",
         {},
         {"hi", "家", "2", "gm", "[10]"},
         {"addChatText(" + textLine("[10]", "家-", "gm", "hi", "#FF0000") + ")",
          "setChairChatPopText(9, hi)"}},
        {"names escaped once and masked",
         {},
         {"hi", "<i>去死吧", "0", "a&b去死吧", "<s>"},
         {"addChatText(" + textLine("&lt;s&gt;", "&lt;i&gt;***-", "a&amp;b***", "hi") + ")",
          "setChairChatPopText(9, hi)"}},
        {"out line to a player out",
         {.siWang = 1},
         {outText, "", "0", "bob", "[10]"},
         {"addChatText(" + textLine("[10]", "", "bob", outText) + ")"}},
        {"out line to a spectator",
         {.seated = false},
         {outText, "", "0", "bob", "[10]"},
         {"addChatText(" + textLine("[10]", "", "bob", outText) + ")"}},
        {"out line to a player in play", {}, {outText, "", "0", "bob", "[10]"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        as(c.own);
        std::vector<std::string> items = {"ServerChat", "36", "9"};
        items.insert(items.end(), c.fields.begin(), c.fields.end());
        deliver(items);
        EXPECT_EQ(shown(), c.calls);
    }
}

TEST_F(TableChatDisplayTest, VoiceTeamChatReachesTheSameCardAndCountsLinesOfOthers) {
    util::ApplicationConst::ENTER_ZADO_TYPE = "yuyin";
    // The text is cut at the colon into sender and words, so "10号:go 3" gives two pieces, while
    // the bubble gets it whole.
    const std::string mateLine = voiceLine("#05cd2a", {"【团队】", "10号:", "go 3"});
    struct Case {
        std::string what;
        Own own;
        std::string card;
        std::string seat;
        std::string text;
        Calls calls;
    };
    // A line is shown when its card equals the own card "1". It counts as unread only if it comes
    // from another seat and the player is in play, so seat "2", the own one, and siWang = 1 both
    // drop the last call. Without a colon the sender piece shrinks to ":" and the whole text
    // follows it.
    const std::vector<Case> cases = {
        {"a teammate",
         {},
         "1",
         "9",
         "10号:go 3",
         {"addTeamChatText(" + mateLine + ")", "addChatText(" + mateLine + ")",
          "setChairChatPopText(9, 10号:go 3)", "addNoReadTeamChatCount()"}},
        {"the own line",
         {},
         "1",
         "2",
         "3号:go",
         {"addTeamChatText(" + voiceLine("#05cd2a", {"【团队】", "3号:", "go"}) + ")",
          "addChatText(" + voiceLine("#05cd2a", {"【团队】", "3号:", "go"}) + ")",
          "setChairChatPopText(2, 3号:go)"}},
        {"a teammate while out: shown, never counted",
         {.siWang = 1},
         "1",
         "9",
         "10号:go 3",
         {"addTeamChatText(" + mateLine + ")", "addChatText(" + mateLine + ")",
          "setChairChatPopText(9, 10号:go 3)"}},
        {"without a colon",
         {},
         "1",
         "9",
         "go",
         {"addTeamChatText(" + voiceLine("#05cd2a", {"【团队】", ":", "go"}) + ")",
          "addChatText(" + voiceLine("#05cd2a", {"【团队】", ":", "go"}) + ")",
          "setChairChatPopText(9, go)", "addNoReadTeamChatCount()"}},
        {"the other team", {}, "2", "9", "10号:go", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        as(c.own);
        // A fifth field is not read in the voice variant.
        deliver({"ServerTeamChat", "36", c.card, c.seat, c.text, "ignored"});
        EXPECT_EQ(shown(), c.calls);
    }
}

TEST_F(TableChatDisplayTest, TextTeamChatSplitsTheSenderAndKeepsSpectatorLinesAmongThemselves) {
    // "(10号)bob:go" is split after the parenthesis and at the colon into label, name and text; the
    // nickname "家" comes from the message's last field and gains a dash.
    const std::string mateLine = textLine("(10号)", "家-", "bob", "go");
    struct Case {
        std::string what;
        Own own;
        std::string card;
        std::string text;
        Calls calls;
    };
    // Card "-1" marks a spectator's line. It reaches spectators and players who are out, and goes
    // only to the public chat: no team line, bubble or count. Unlike in the voice variant, a
    // player who is out does not see the own team's line. Text without a parenthesis or colon is
    // kept whole, with label and name empty.
    const std::vector<Case> cases = {
        {"a teammate",
         {},
         "1",
         "(10号)bob:go",
         {"addTeamChatText(" + mateLine + ")", "addChatText(" + mateLine + ")",
          "setChairChatPopText(9, (10号)bob:go)", "addNoReadTeamChatCount()"}},
        {"the other team", {}, "2", "(10号)bob:go", {}},
        {"a spectator line to a player in play", {}, "-1", "(旁观)w:hi", {}},
        {"a spectator line to a player out",
         {.siWang = 1},
         "-1",
         "(旁观)w:hi",
         {"addChatText(" + textLine("(旁观)", "家-", "w", "hi") + ")"}},
        {"a spectator line to a spectator",
         {.seated = false},
         "-1",
         "(旁观)w:hi",
         {"addChatText(" + textLine("(旁观)", "家-", "w", "hi") + ")"}},
        {"a team line to a player out", {.siWang = 1}, "1", "(10号)bob:go", {}},
        {"no colon and no parenthesis",
         {.seated = false},
         "-1",
         "hi",
         {"addChatText(" + textLine("", "家-", "", "hi") + ")"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        as(c.own);
        deliver({"ServerTeamChat", "36", c.card, "9", c.text, "家"});
        EXPECT_EQ(shown(), c.calls);
    }
}

TEST_F(TableChatDisplayTest, TheBubbleShowsTheMaskedTextAsThePlayerWroteIt) {
    struct Case {
        std::string variant;
        std::size_t textField;
    };
    // The position counts from the message type as 0, so the text is field 6 in the voice variant
    // and field 3 in the text variant.
    for (const Case& c : std::vector<Case>{{"yuyin", 6}, {"text", 3}}) {
        SCOPED_TRACE(c.variant);
        util::ApplicationConst::ENTER_ZADO_TYPE = c.variant;
        resetEngine();
        as({});
        // As the parser hands it on: the line's text escaped and masked, the sent text kept.
        ParsedMessage message("ServerChat", 7, 64);
        // Field 2 is the seat in both variants and needs a real one for the bubble. The "0"
        // elsewhere also keeps the moderator flag off, which is field 5 in both.
        for (std::size_t field = 1; field <= 7; ++field) {
            if (field == c.textField) {
                message.appendTreated("a&amp;b ***", "a&b 去死吧");
            } else {
                message.append(field == 2 ? "9" : "0");
            }
        }
        deliver(message);
        // The bubble starts from the sent text, so "&" stays "&", yet the masking must still
        // apply. Built from the line's text it would show "a&amp;b ***".
        EXPECT_EQ(screen->callsOf("setChairChatPopText"), Calls{"setChairChatPopText(9, a&b ***)"});
        // An assertion, not an expectation, because the next check reads element 0.
        ASSERT_EQ(screen->callsOf("addChatText").size(), 1U);
        EXPECT_NE(screen->callsOf("addChatText")[0].find("a&amp;b ***"), std::string::npos);
    }
}

TEST_F(TableChatDisplayTest, HostileChatFieldsDropOnlyWhatTheyCannotShow) {
    util::ApplicationConst::ENTER_ZADO_TYPE = "yuyin";
    as({});
    // A seat that is none gets no bubble; a message cut short still shows its line.
    deliver({"ServerChat", "36", "99", "", "bob", "0", "hi", ""});
    deliver({"ServerChat", "36", "-1"});
    deliver({"ServerTeamChat"});
    EXPECT_TRUE(screen->callsOf("setChairChatPopText").empty());
    // The two lines are those for seat 99 and for the message that ends after its seat; the team
    // message without fields adds none.
    EXPECT_EQ(screen->callsOf("addChatText").size(), 2U);
    // Chat is not filtered: the same line twice shows twice.
    screen->calls.clear();
    deliver({"ServerChat", "36", "9", "", "bob", "0", "hi", ""});
    deliver({"ServerChat", "36", "9", "", "bob", "0", "hi", ""});
    EXPECT_EQ(screen->callsOf("addChatText").size(), 2U);
    screen->calls.clear();
    // The whole record is checked here instead of shown(), so this message may not cause any
    // screen call at all.
    deliver({"PublicNotice", "text"});
    EXPECT_TRUE(screen->calls.empty());
}

}  // namespace
}  // namespace zado::userplayer
