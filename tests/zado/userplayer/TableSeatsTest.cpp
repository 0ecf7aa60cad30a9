/*
 * Tests how seat state follows the server: full snapshots, single sit-downs and departures change
 * the table entity, and the screen's tiles, lists and owner marks follow. The builders at the top
 * produce messages as field lists, the fixture delivers them, and assertions read both the entity
 * and the recorded screen calls. The own player has id 42 at table 36, which is how a message is
 * recognised as concerning him. Many messages carry a filter id, and the tests vary it where each
 * delivery must take effect.
 */
#include "zado/userplayer/TableSeats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "zado/socketdata/SendXmlHelper.h"
#include "zado/util/ApplicationConst.h"
#include "zado/util/DefinitionEventName.h"
#include "zado/util/GradeCount.h"
#include "zado/util/SaveData.h"

namespace zado::userplayer {
namespace {

using Events = ui::table::TableScreen::Events;

using socketdata::SendXmlHelper;
using Calls = std::vector<std::string>;
using Names = std::vector<std::string_view>;

// A snapshot of table 36: every seat empty unless given, the table waiting.
struct Snapshot {
    // The key is the zero-based seat and must stay within 0 to 15, because items() uses it
    // directly as an offset; 16 would put the id into slot 18, the first record, and the record
    // into slot 34, the spectators.
    std::vector<std::pair<int, std::pair<std::string, std::string>>> seats;  // id, record
    std::string spectators;
    std::string gameFlag = "0";
    std::string owner = "-1";
    std::string filterId = "s1";
    std::string kind = "TPlayerInfo";

    // Lays out 41 fields: kind, table, sixteen ids from slot 2, sixteen records from slot 18, then
    // seven table-wide fields from slot 34. Seat 5, for instance, fills slots 7 and 23.
    std::vector<std::string> items() const {
        std::vector<std::string> items(41);
        items[0] = kind;
        items[1] = "36";
        for (int seat = 0; seat < 16; ++seat) {
            // An id of 0 marks an empty chair; its record slot stays an empty string.
            items[2 + seat] = "0";
        }
        for (const auto& [seat, player] : seats) {
            items[2 + seat] = player.first;
            items[18 + seat] = player.second;
        }
        items[34] = spectators;
        items[35] = "2";
        items[36] = gameFlag;
        items[37] = "7";
        items[38] = "speaker";
        items[39] = owner;
        items[40] = filterId;
        return items;
    }
};

// Joins the twelve comma-separated fields of one seat, so no argument may contain a comma. The
// third and fourth fields, 10 and 4, give the grade input 10 - 4 = 6 that the tests expect, and
// out is the sixth field.
std::string record(const std::string& name, const std::string& card, const std::string& family = "",
                   const std::string& out = "0") {
    return name + "," + card + ",10,4,1," + out + ",3;1;2,55,pic/" + name + ".png," + family +
           ",spouse,0";
}

// A sit-down spells out the player as separate fields instead of one joined record and has no card
// among them; the expected tiles show card -1. Spectators, owner and filter id follow the player's
// fields.
std::vector<std::string> sitDown(const std::string& uid, const std::string& seat,
                                 const std::string& name, const std::string& spectators,
                                 const std::string& owner, const std::string& filterId) {
    return {"PlayerAgreeStartGameMessage",
            "36",
            uid,
            seat,
            name,
            "10",
            "4",
            "1",
            "0",
            "3;1;2;cat",
            "55",
            "pic/x.png",
            "fam",
            "spouse",
            spectators,
            owner,
            filterId,
            "1"};
}

std::vector<std::string> leaving(const std::string& kind, const std::string& uid,
                                 const std::string& name, const std::string& spectators,
                                 const std::string& owner, const std::string& filterId) {
    return {kind, "36", uid, name, spectators, owner, filterId};
}

// The name is inserted as given, so a caller expecting escaped output must pass the escaped form.
std::string presenceLine(const std::string& name, const std::string& action) {
    return "addChatText(<p><font size=\"+1\" color=\"#00d8ff\">【信息】：" + name + action +
           "</font></p>)";
}

class TableSeatsTest : public testsupport::EngineFixture {
protected:
    // Entering reads as a running game until the first snapshot tells the table's flag.
    void atWaitingTable() {
        atTable();
        Snapshot empty;
        // The entry snapshot uses an id of its own, so it cannot coincide with the default s1 of a
        // snapshot delivered later by a test.
        empty.filterId = "entry";
        deliver(empty.items());
        screen->calls.clear();
    }
};

// Three seats are taken, with the own player in seat 5, who is also the owner. One delivery
// therefore exercises the seat data, the search for the own id 42, the lists, the card display and
// the owner's controls.
TEST_F(TableSeatsTest, ASnapshotFillsTheSeatsFindsThePlayerAndBuildsTheListsAndTheOwner) {
    util::ApplicationConst::ENTER_ZADO_TYPE = "text";
    user->setCDNUrl("cdn");
    atTable();
    Snapshot snapshot;
    snapshot.seats = {{0, {"8", record("a", "-1", "f")}},
                      {5, {"42", record("me", "2")}},
                      {9, {"9", record("x", "2", "", "1")}}};
    snapshot.spectators = "c,d:f1,f2";
    snapshot.owner = "5";
    deliver(snapshot.items());

    auto& table = engine().userTableEntity();
    EXPECT_EQ(table.getChairId(), 5);
    EXPECT_EQ(table.getChairCard(), "2");
    EXPECT_EQ(table.getUidByChairId(9), 9);
    EXPECT_EQ(table.getUserNameByChairId(0), "a");
    EXPECT_EQ(table.getCharmByChairId(0), 55);
    EXPECT_EQ(table.getYuanXingByChairId(0), 3);
    EXPECT_EQ(table.getSayUserId(), 7);
    EXPECT_EQ(table.getTianShu(), 2);
    EXPECT_EQ(table.getFangZhu(), 5);
    // Seated names come first in seat order, then the spectators; the part of c,d:f1,f2 after the
    // colon is left out here but kept for the kick list.
    EXPECT_EQ(util::SaveData::userNameList, "a,me,x,c,d");
    const int grade = util::GradeCount::getGrade(6);
    const std::string g = std::to_string(grade);
    EXPECT_EQ(screen->callsOf("setRenWuMessage"),
              (Calls{"setRenWuMessage(cdn, 0, a, -1, 0, 3;1;2, " + g + ", f, 0, 5)",
                     "setRenWuMessage(cdn, 5, me, 2, 0, 3;1;2, " + g + ", , 0, 5)",
                     "setRenWuMessage(cdn, 9, x, 2, 1, 3;1;2, " + g + ", , 0, 5)"}));
    EXPECT_EQ(screen->callsOf(Names{"showShenFen", "showCard", "showAllCard"}),
              (Calls{"showShenFen(2)", "showAllCard(2, false)"}));
    // Kick entries read family, name and seat number counted from 1, so seat 0 appears as 1号 and
    // an absent family leaves its place empty.
    EXPECT_EQ(screen->callsOf(Names{"setFZKickList", "setPangGuanZheList"}),
              (Calls{"setFZKickList([f,a,1号; ,me,6号; ,x,10号], c,d:f1,f2)",
                     "setPangGuanZheList(c,d)"}));
    EXPECT_EQ(
        screen->callsOf(Names{"showFangZhuByIndex", "removeAllFangZhu", "showFangZhuKickPic",
                              "showFangZhuKickSelPic", "showStartGameBtnPic",
                              "showStartGameDisBtnPic", "showMoFaPic", "showMoFaDisabledPic"}),
        (Calls{"showMoFaPic()", "showFangZhuByIndex(5)", "showFangZhuKickPic()",
               "showStartGameBtnPic()"}));
    EXPECT_EQ(screen->callsOf("setInitRenWuByIndex").size(), 13U);
}

TEST_F(TableSeatsTest, TheOwnCardDecidesWhichCardsASnapshotReveals) {
    struct Case {
        std::string ownCard;
        Calls reveals;
    };
    // Cards 0 and 3 reveal just the own card, and the 3 in showCard is the seat, not the card.
    // Card 1 reveals through showAllCard, whose first argument is the card; -1 and 6 reveal
    // nothing.
    const std::vector<Case> cases = {
        {"0", {"showCard(3, false)"}},
        {"3", {"showCard(3, false)"}},
        {"1", {"showAllCard(1, false)"}},
        {"-1", {}},
        {"6", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ownCard);
        atTable();
        Snapshot snapshot;
        snapshot.seats = {{3, {"42", record("me", c.ownCard)}}, {9, {"9", record("x", "1")}}};
        deliver(snapshot.items());
        EXPECT_EQ(screen->callsOf(Names{"showCard", "showAllCard"}), c.reveals);
    }
}

TEST_F(TableSeatsTest, ASnapshotOfARunningGameDisablesTheMenuAndEmptiesChairsWithoutAnOwner) {
    util::ApplicationConst::ENTER_ZADO_TYPE = "text";
    atTable();
    Snapshot snapshot;
    snapshot.seats = {{0, {"42", record("me", "0")}}};
    snapshot.gameFlag = "1";
    // The owner field points at the own seat 0, so the missing owner marks below come from the
    // game flag and not from an absent owner.
    snapshot.owner = "0";
    deliver(snapshot.items());
    EXPECT_EQ(screen->callsOf(Names{"showQieMaiSelPic", "showKickPlayerUnableBtn",
                                    "showMoFaDisabledPic", "showMoFaPic"}),
              (Calls{"showQieMaiSelPic()", "showKickPlayerUnableBtn()", "showMoFaDisabledPic()"}));
    EXPECT_EQ(screen->callsOf("removeRenWuChairByIndex").size(), 15U);
    EXPECT_EQ(screen->callsOf("setChairBG").size(), 15U);
    EXPECT_TRUE(screen->callsOf("setChairBG(0)").empty());
    // While a game runs nobody is the owner.
    EXPECT_EQ(screen->callsOf(Names{"showFangZhuByIndex", "removeAllFangZhu", "showFangZhuKickPic",
                                    "showFangZhuKickSelPic", "showStartGameDisBtnPic"}),
              (Calls{"removeAllFangZhu()", "showFangZhuKickSelPic()"}));
    EXPECT_EQ(screen->callsOf("removeStartGameBtn").size(), 2U);
}

TEST_F(TableSeatsTest, ShortAndMissingSeatRecordsReadAsEmptyAndTheSnapshotGoesOn) {
    atTable();
    Snapshot snapshot;
    // The seats hold a full record, one cut after six fields, an empty one and the own full
    // record. The own player sits behind the shorter ones, so finding him at seat 6 proves that
    // they do not stop the pass over the seats.
    snapshot.seats = {{0, {"8", record("a", "-1")}},
                      {4, {"9", "x,0,1,2,0,0"}},
                      {5, {"10", ""}},
                      {6, {"42", record("me", "0")}}};
    snapshot.owner = "6";
    deliver(snapshot.items());
    // Grades follow from the fields present: 10 - 4 = 6 for a full record, 1 - 2 = -1 for x, and 0
    // where nothing can be read. Missing text fields become empty strings.
    EXPECT_EQ(screen->callsOf("setRenWuMessage"),
              (Calls{"setRenWuMessage(, 0, a, -1, 0, 3;1;2, " +
                         std::to_string(util::GradeCount::getGrade(6)) + ", , 0, 6)",
                     "setRenWuMessage(, 4, x, 0, 0, , " +
                         std::to_string(util::GradeCount::getGrade(-1)) + ", , , 6)",
                     "setRenWuMessage(, 5, , , 0, , " +
                         std::to_string(util::GradeCount::getGrade(0)) + ", , , 6)",
                     "setRenWuMessage(, 6, me, 0, 0, 3;1;2, " +
                         std::to_string(util::GradeCount::getGrade(6)) + ", , 0, 6)"}));
    auto& table = engine().userTableEntity();
    EXPECT_EQ(table.getChairId(), 6);
    EXPECT_EQ(table.getUserNameByChairId(5), "");
    EXPECT_EQ(table.getLagerPicByChairId(4), "");
    EXPECT_EQ(screen->callsOf(Names{"showCard", "showFangZhuByIndex", "showFangZhuKickPic"}),
              (Calls{"showCard(6, false)", "showFangZhuByIndex(6)", "showFangZhuKickPic()"}));
    // Seat 5 is occupied by id 10 but has no name, so it still takes an empty place in the list.
    EXPECT_EQ(util::SaveData::userNameList, "a,x,,me");
}

TEST_F(TableSeatsTest, AnOwnerFieldThatIsNoSeatNumberMakesNobodyTheOwner) {
    atWaitingTable();
    deliver(sitDown("42", "0", "me", "", "0", "own"));
    struct Case {
        std::string owner;
        int stored;
        Calls marks;
    };
    const Calls nobody = {"removeAllFangZhu()", "showFangZhuKickSelPic()"};
    // Text without a number is stored as -1. The value 16 is stored as read, yet lies one past the
    // last seat 15, so it marks nobody.
    const std::vector<Case> cases = {
        {"", -1, nobody},
        {"abc", -1, nobody},
        {"-1", -1, nobody},
        {"16", 16, nobody},
        {"0", 0, {"showFangZhuByIndex(0)", "showFangZhuKickPic()"}},
    };
    int filter = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE("owner '" + c.owner + "'");
        const std::string id = std::to_string(++filter);
        // All three message kinds carry the owner field and must lead to the same marks: sit-down
        // and departure here, the snapshot below.
        for (const auto& message : {sitDown("8", "3", "x", "", c.owner, "sit" + id),
                                    leaving("PlayerOutTable", "9", "y", "", c.owner, "out" + id)}) {
            screen->calls.clear();
            deliver(message);
            EXPECT_EQ(screen->callsOf(Names{"showFangZhuByIndex", "removeAllFangZhu",
                                            "showFangZhuKickPic", "showFangZhuKickSelPic"}),
                      c.marks);
        }
        Snapshot snapshot;
        snapshot.seats = {{0, {"42", record("me", "-1")}}};
        snapshot.owner = c.owner;
        snapshot.filterId = "snap" + id;
        screen->calls.clear();
        deliver(snapshot.items());
        EXPECT_EQ(screen->callsOf(Names{"showFangZhuByIndex", "removeAllFangZhu",
                                        "showFangZhuKickPic", "showFangZhuKickSelPic"}),
                  c.marks);
        EXPECT_EQ(engine().userTableEntity().getFangZhu(), c.stored);
    }
}

TEST_F(TableSeatsTest, HostileNumbersNeverReachBeyondTheSixteenSeats) {
    atWaitingTable();
    // 16 is the first number past the last seat, and the two long ones lie just outside the range
    // of a 32-bit int on either side.
    for (const std::string seat : {"99", "-3", "16", "2147483648", "-2147483649"}) {
        SCOPED_TRACE(seat);
        screen->calls.clear();
        deliver(sitDown("42", seat, "me", "", "77", "f" + seat));
        EXPECT_TRUE(screen->callsOf("setRenWuMessageFirstSitDown").empty());
        // Refusing the seat does not discard the message: its spectator list and owner are still
        // applied, and owner 77 again means nobody.
        EXPECT_EQ(screen->callsOf("setPangGuanZheList"), Calls{"setPangGuanZheList()"});
        EXPECT_EQ(screen->callsOf(Names{"showFangZhuByIndex", "removeAllFangZhu"}),
                  Calls{"removeAllFangZhu()"});
        EXPECT_EQ(screen->callsOf("showFangZhuKickSelPic").size(), 1U);
    }
    for (int seat = 0; seat < 16; ++seat) {
        EXPECT_EQ(engine().userTableEntity().getUidByChairId(seat), 0);
    }
    // A snapshot of garbage ids and no records at all.
    Snapshot snapshot;
    snapshot.seats = {{1, {"abc", ""}}};
    snapshot.owner = "";
    deliver(snapshot.items());
    EXPECT_EQ(engine().userTableEntity().getUidByChairId(1), 0);
}

TEST_F(TableSeatsTest, ASitDownFillsTheSeatAndTheListsAndMakesTheOwnSeat) {
    util::ApplicationConst::ENTER_ZADO_TYPE = "text";
    user->setCDNUrl("cdn");
    atWaitingTable();
    deliver(sitDown("42", "4", "me", "ann,bob:fa,fb", "4", "p1"));
    auto& table = engine().userTableEntity();
    EXPECT_EQ(table.getChairId(), 4);
    EXPECT_EQ(table.getEscapeByChairId(4), 1);
    EXPECT_EQ(table.getSpouseNameByChairId(4), "spouse");
    EXPECT_EQ(table.getYuanXingByChairId(4), 3);
    const std::string g = std::to_string(util::GradeCount::getGrade(6));
    EXPECT_EQ(
        screen->callsOf("setRenWuMessageFirstSitDown"),
        Calls{"setRenWuMessageFirstSitDown(cdn, 4, me, -1, 0, 3;1;2;cat, " + g + ", fam, 1, 4)"});
    EXPECT_EQ(util::SaveData::userNameList, "me,ann,bob");
    EXPECT_EQ(screen->callsOf(Names{"setFZKickList", "setPangGuanZheList", "showFangZhuByIndex",
                                    "showFangZhuKickPic", "showStartGameBtnPic"}),
              (Calls{"setFZKickList([fam,me,5号], ann,bob:fa,fb)", "setPangGuanZheList(ann,bob)",
                     "showFangZhuByIndex(4)", "showFangZhuKickPic()", "showStartGameBtnPic()"}));

    // Another player sits down: not the own seat, his tile gets no own index.
    screen->calls.clear();
    // This message names no spectators, so ann and bob disappear from the name list; x precedes me
    // because seat 0 comes before seat 4.
    deliver(sitDown("8", "0", "x", "", "4", "p2"));
    EXPECT_EQ(table.getChairId(), 4);
    EXPECT_EQ(
        screen->callsOf("setRenWuMessageFirstSitDown"),
        Calls{"setRenWuMessageFirstSitDown(cdn, 0, x, -1, 0, 3;1;2;cat, " + g + ", fam, 1, -1)"});
    EXPECT_EQ(util::SaveData::userNameList, "x,me");
}

TEST_F(TableSeatsTest, AnotherPlayerLeavingFreesHisSeatOnlyWhileTheTableWaits) {
    atWaitingTable();
    deliver(sitDown("8", "2", "x", "", "2", "a"));
    auto& table = engine().userTableEntity();
    // The game state decides how a departure is handled: while it runs, the chat line and the
    // lists are refreshed but the seat keeps its player.
    table.setGameStart(1);
    screen->calls.clear();
    deliver(leaving("PlayerOutTable", "8", "x", "", "2", "b"));
    EXPECT_EQ(table.getUidByChairId(2), 8);
    EXPECT_EQ(screen->callsOf("addChatText"), Calls{presenceLine("x", "离开房间")});
    EXPECT_EQ(screen->callsOf("setFZKickList"), Calls{"setFZKickList([fam,x,3号], )"});
    EXPECT_TRUE(screen->callsOf("setInitRenWuByIndex").empty());

    table.setGameStart(0);
    screen->calls.clear();
    deliver(leaving("PlayerOutTable", "8", "x", "ann", "-1", "c"));
    EXPECT_EQ(table.getUidByChairId(2), 0);
    // A freed seat has no name at all, unlike an occupied seat with an empty record, whose name is
    // an empty string.
    EXPECT_EQ(table.getUserNameByChairId(2), std::nullopt);
    EXPECT_EQ(table.getFamilyNicknameByChairId(2), "");
    EXPECT_EQ(table.getCharmByChairId(2), 0);
    EXPECT_EQ(screen->callsOf(Names{"removePresent", "removeRenWuBGUI", "setInitRenWuByIndex",
                                    "setFZKickList", "setPangGuanZheList", "showFangZhuByIndex"}),
              (Calls{"removePresent(2)", "removeRenWuBGUI(2)", "setInitRenWuByIndex(2)",
                     "setFZKickList([], ann)", "setPangGuanZheList(ann)"}));
    EXPECT_EQ(util::SaveData::userNameList, "ann");
    EXPECT_FALSE(engine().lastMessages().empty());
    EXPECT_TRUE(engine().getInGame());
}

TEST_F(TableSeatsTest, TheOwnLeavingDuringAGameFreesTheSeatIdAndBringsTheLobbyBackOnce) {
    atWaitingTable();
    deliver(sitDown("42", "3", "me", "", "3", "a"));
    engine().userTableEntity().setGameStart(1);
    int backs = 0;
    auto back = engine().addEventListener(util::DefinitionEventName::BACKCHOICETABLE,
                                          [&backs] { ++backs; });
    screen->calls.clear();
    const auto own = leaving("PlayerOutTable", "42", "me", "", "3", "b");
    deliver(own);
    // The same message arrives twice under id b; the count of one shows that the second does not
    // raise the lobby event again.
    deliver(own);
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(engine().getInGame());
    // The id is cleared while the name stays, and since the player has left, no kick list, owner
    // mark or tile is redrawn.
    EXPECT_EQ(engine().userTableEntity().getUidByChairId(3), 0);
    EXPECT_EQ(engine().userTableEntity().getUserNameByChairId(3), "me");
    EXPECT_TRUE(screen
                    ->callsOf(Names{"setFZKickList", "showFangZhuByIndex", "removeAllFangZhu",
                                    "setInitRenWuByIndex"})
                    .empty());
}

TEST_F(TableSeatsTest, ALeavingForTheShopDuringAGameIsToldOnlyToThoseWhoMaySeeIt) {
    struct Case {
        const char* what;
        bool seated;
        std::string card;
        bool out;
        bool told;
    };
    // Card 1 held by a player still in the game is the one case here that hides the line. It is
    // told to a holder of card 0, to a spectator and to a player already out.
    const std::vector<Case> cases = {
        {"a seated killer", true, "1", false, false},
        {"a seated civilian", true, "0", false, true},
        {"a spectator", false, "-1", false, true},
        {"an out detective", true, "2", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        atWaitingTable();
        if (c.seated) {
            deliver(sitDown("42", "1", "me", "", "-1", std::string("own") + c.what));
        }
        deliver(sitDown("8", "2", "x", "", "-1", std::string("x") + c.what));
        auto& table = engine().userTableEntity();
        table.setGameStart(1);
        // Sit-down messages bring no card, so the state each case needs is written straight into
        // the entity after the players are seated.
        table.setChairCard(c.card);
        table.setSiWang(c.out ? 1 : 0);
        screen->calls.clear();
        deliver(leaving("PlayerOutTableGoToDaoJuShangCheng", "8", "x", "", "-1",
                        std::string("go") + c.what));
        EXPECT_EQ(screen->callsOf("addChatText").size(), c.told ? 1U : 0U);
        EXPECT_EQ(table.getUidByChairId(2), 8);
    }
}

TEST_F(TableSeatsTest, ArrivalsAreToldEveryTimeWithTheNameEscaped) {
    atTable();
    // These messages have no filter id, so two equal ones count as two arrivals and give two
    // lines.
    deliver({"ServerEnterTableMsg", "36", "<b>"});
    deliver({"ServerEnterTableMsg", "36", "<b>"});
    EXPECT_EQ(screen->callsOf("addChatText"), (Calls{presenceLine("&lt;b&gt;", "进入房间"),
                                                     presenceLine("&lt;b&gt;", "进入房间")}));
}

TEST_F(TableSeatsTest, ASeatIsAskedForOnlyWhileWaitingWithoutASeatAndTheOwnerMayStart) {
    atWaitingTable();
    engine().gameSyncEntity().setZbSyncId("z7");
    screen->viewChairId = 6;
    struct Case {
        const char* what;
        int gameStart;
        int ownSeat;
        bool sends;
    };
    // Both conditions must hold: a game start of 0 and an own seat of -1. Each refusing row breaks
    // one of them.
    const std::vector<Case> cases = {
        {"waiting without a seat", 0, -1, true},
        {"seated", 0, 2, false},
        {"during a game", 1, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sink->sent.clear();
        engine().userTableEntity().setGameStart(c.gameStart);
        engine().userTableEntity().setChairId(c.ownSeat);
        screen->dispatchEvent(util::DefinitionEventName::CLICKSITDOWN);
        EXPECT_EQ(sink->sent,
                  c.sends ? Calls{SendXmlHelper::buildClientAgreeStartXml("36", "42", "6", "z7")}
                          : Calls{});
    }
    sink->sent.clear();
    screen->dispatchEvent(Events::kStartGameTapped);
    EXPECT_EQ(sink->sent, Calls{SendXmlHelper::buildClientFangZhuStartGameXml("36", "42")});
}

}  // namespace
}  // namespace zado::userplayer
