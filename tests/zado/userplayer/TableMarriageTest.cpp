/*
 * Covers the two marriage messages of the server: the proposal, which opens a box the player may
 * consent to, and the announcement, which writes a chat line and records the spouses on their
 * seats. The tests deliver the message, let the screen answer where needed, and then check calls,
 * sent messages and the table entity.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TableRequestsFixture.h"
#include "zado/socketdata/SendXmlHelper.h"

namespace zado::userplayer {
namespace {

using Events = ui::table::TableScreen::Events;

using Calls = std::vector<std::string>;

class TableMarriageTest : public testsupport::TableRequestsFixture {};

TEST_F(TableMarriageTest, TheProposalBoxOpensAndOnlyAConsentToANameSends) {
    seatedAt(3);
    // The repeated filter id f1 makes the second message a duplicate, so one box opens and not
    // two.
    deliver({"UserPropose", "36", "bob", "f1"});
    deliver({"UserPropose", "36", "bob", "f1"});
    EXPECT_EQ(screen->callsOf("showUserProposeNotice"), Calls{"showUserProposeNotice(bob)"});
    screen->proposeUsername = "";
    screen->dispatchEvent(Events::kMarriageAgreed);
    EXPECT_TRUE(sink->sent.empty());
    screen->proposeUsername = "bob";
    screen->dispatchEvent(Events::kMarriageAgreed);
    EXPECT_EQ(sink->sent, Calls{socketdata::SendXmlHelper::buildAgreeMarryXml("36", 42, "bob")});
}

TEST_F(TableMarriageTest, TheAnnouncementFitsTheReaderAndMarksTheSeatedCouple) {
    struct Case {
        std::string a;
        std::string b;
        std::string text;
    };
    // The reader is neo. When he is one of the couple, on either side, the line speaks to him and
    // names the partner; otherwise it names both. The last name is escaped in the chat line, since
    // that line is markup.
    const std::vector<Case> cases = {
        {"neo", "amy", "您已经成功与 amy 成为了夫妻！"},
        {"amy", "neo", "您已经成功与 amy 成为了夫妻！"},
        {"amy", "<b>", "amy 与 &lt;b&gt; 已经结为了夫妻！快到婚礼殿堂为他们送上祝福吧！"},
    };
    for (const Case& c : cases) {
        seatedAt(3);
        seat(6, 8, "amy");
        // Built from both names, so no row is taken for a repeat of another.
        deliver({"UserMarrySuccess", c.a, c.b, "f-" + c.a + c.b});
        EXPECT_EQ(screen->callsOf("addChatText"),
                  Calls{"addChatText(<p><font size=\"+1\" color=\"#00D8FF\">【消息】:" + c.text +
                        "</font></p>)"})
            << c.a;
        const auto& table = engine().userTableEntity();
        // Seat 6 is amy's and must hold the other name of the pair, in its raw form: the escaping
        // is for the chat only.
        EXPECT_EQ(table.getSpouseNameByChairId(6), c.a == "amy" ? c.b : c.a) << c.a;
    }
    // The last row does not name neo, so his seat keeps the spouse from the rows before.
    EXPECT_EQ(engine().userTableEntity().getSpouseNameByChairId(3), "amy");
}

TEST_F(TableMarriageTest, ACoupleAwayFromTheTableChangesNoSeat) {
    seatedAt(3);
    seat(6, 8, "amy");
    deliver({"UserMarrySuccess", "x", "", "f1"});
    deliver({"UserMarrySuccess", "tom", "eve", "f2"});
    const auto& table = engine().userTableEntity();
    for (int chair = 0; chair < entity::UserTableEntity::SEATS; ++chair) {
        EXPECT_EQ(table.getSpouseNameByChairId(chair), "") << chair;
    }
    // Both announcements are still shown; only the seats stay as they were.
    EXPECT_EQ(screen->callsOf("addChatText").size(), 2u);
}

}  // namespace
}  // namespace zado::userplayer
