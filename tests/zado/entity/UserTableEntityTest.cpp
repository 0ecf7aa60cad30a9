/*
 * Checks the record of a game table: sixteen seats with their players' data, plus state that
 * belongs to the table as a whole. Most tests write through the setters that take a seat number
 * and read back through the matching getters or the lookups by user id and name. Lookups answer -1
 * when they find no seat, and the seat methods accept that number harmlessly, so the two can be
 * chained. Entering a table resets part of the record and keeps the rest, and two tests pin down
 * where that line runs.
 */
#include "zado/entity/UserTableEntity.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

namespace zado::entity {
namespace {

// A table where every seat holds a player: seat k has user id 100 + k and name "p" + k.
UserTableEntity fullTable() {
    UserTableEntity table;
    for (int seat = 0; seat < UserTableEntity::SEATS; ++seat) {
        table.setUidByChairId(seat, 100 + seat);
        table.setUserNameByChairId(seat, "p" + std::to_string(seat));
    }
    return table;
}

// What a new record and a table entry share: no seat taken, the player seatless and undealt,
// nobody on the floor.
void expectNobodySeated(const UserTableEntity& table) {
    EXPECT_EQ(table.getChairId(), -1);
    // The card is text, so its undealt value is the string "-1" and not the number.
    EXPECT_EQ(table.getChairCard(), "-1");
    EXPECT_EQ(table.getSayPlayer(), -1);
    EXPECT_EQ(table.getSayPlayerName(), "");
    EXPECT_EQ(table.getSiWang(), 0);
    EXPECT_EQ(table.getTianShu(), 0);
    EXPECT_EQ(table.getSayUserId(), 0);
    EXPECT_EQ(table.getLiveName(), "0");
    // True as long as no seat has a user id; names play no part in it.
    EXPECT_TRUE(table.isInit());
    EXPECT_EQ(table.getPlayerNumber(), 0);
    for (int seat = 0; seat < UserTableEntity::SEATS; ++seat) {
        EXPECT_EQ(table.getUidByChairId(seat), 0) << seat;
        // An empty seat has body model -1, unlike a seat number outside the table, which reads as
        // 0.
        EXPECT_EQ(table.getYuanXingByChairId(seat), -1) << seat;
        // An empty seat has no name at all. An empty string would be a name and would count as a
        // player.
        EXPECT_EQ(table.getUserNameByChairId(seat), std::nullopt) << seat;
        EXPECT_EQ(table.getWinByChairId(seat), 0) << seat;
        EXPECT_EQ(table.getLoseByChairId(seat), 0) << seat;
        EXPECT_EQ(table.getEscapeByChairId(seat), 0) << seat;
        EXPECT_EQ(table.getCharmByChairId(seat), 0) << seat;
        EXPECT_EQ(table.getLagerPicByChairId(seat), "") << seat;
    }
}

TEST(UserTableEntityTest, ANewRecordHoldsTheInitialValues) {
    const UserTableEntity table;
    expectNobodySeated(table);
    EXPECT_EQ(table.getTableId(), 0);
    // Checked here and not in the shared helper, because entering a table sets this to 1 while a
    // new record has 0.
    EXPECT_EQ(table.getGameStart(), 0);
    EXPECT_EQ(table.getFangZhu(), -1);
    EXPECT_EQ(table.getPkPlayerChairId(), "");
    EXPECT_EQ(table.getTianFlag(), -1);
    EXPECT_EQ(table.getMyPaiMaiIndex("a"), -1);
    EXPECT_EQ(table.getFamilyNicknameByChairId(0), "");
    EXPECT_EQ(table.getSpouseNameByChairId(15), "");
}

// A flag with its getter and setter, and whether entering a table opens it again after it was
// closed.
struct Gate {
    const char* name;
    bool (UserTableEntity::*get)() const;
    void (UserTableEntity::*set)(bool);
    bool reopenedOnTableEntry;
};

TEST(UserTableEntityTest, GatesStartOpenAndTableEntryReopensOnlyTheRequestCoolDowns) {
    const std::vector<Gate> gates = {
        {"chat", &UserTableEntity::getChatFlag, &UserTableEntity::setChatFlag, true},
        {"qieMai", &UserTableEntity::getQieMaiFlag, &UserTableEntity::setQieMaiFlag, true},
        {"kick", &UserTableEntity::getKickFlag, &UserTableEntity::setKickFlag, true},
        {"mofaSend", &UserTableEntity::getMofaSendFlag, &UserTableEntity::setMofaSendFlag, false},
        {"publicChat", &UserTableEntity::getPublicChatFlag, &UserTableEntity::setPublicChatFlag,
         false},
    };
    UserTableEntity table;
    // Each gate is checked just before it is closed, so a setter that also closed a later gate
    // would fail here.
    for (const Gate& gate : gates) {
        EXPECT_TRUE((table.*gate.get)()) << gate.name;
        (table.*gate.set)(false);
    }
    // With all gates closed, this shows that closing one did not reopen another.
    for (const Gate& gate : gates) {
        EXPECT_FALSE((table.*gate.get)()) << gate.name << " closed alone";
    }
    // Chat, qieMai and kick open again; mofaSend and publicChat stay closed until they are set.
    table.initTableEntity();
    for (const Gate& gate : gates) {
        EXPECT_EQ((table.*gate.get)(), gate.reopenedOnTableEntry) << gate.name;
    }
}

TEST(UserTableEntityTest, SeatNumbersOutsideTheTableReadAsFallbacksAndAreIgnoredOnWrite) {
    // -1 is what a failed lookup returns and 16 is the first number past the last seat. The two
    // integer limits would expose index arithmetic that overflows. Each number gets its own full
    // table, so damage from one cannot hide in the next.
    for (const int outside : {-1, 16, 17, 1000, INT_MAX, INT_MIN}) {
        UserTableEntity table = fullTable();
        table.setUidByChairId(outside, 7);
        // This setter takes the value first and the seat second, the reverse of the other seat
        // setters, so the two integers are easily swapped.
        table.setYuanXingByChairId(1, outside);
        table.setUserNameByChairId(outside, "x");
        table.setWinByChairId(outside, 7);
        table.setLoseByChairId(outside, 7);
        table.setEscapeByChairId(outside, 7);
        table.setCharmByChairId(outside, 7);
        table.setLagerPicByChairId(outside, "x");
        table.setFamilyNicknameByChairId(outside, "x");
        table.setSpouseNameByChairId(outside, "x");

        EXPECT_EQ(table.getUidByChairId(outside), 0) << outside;
        EXPECT_EQ(table.getYuanXingByChairId(outside), 0) << outside;
        // The fallback name is an empty string and not nullopt, so it differs from what an empty
        // seat gives.
        EXPECT_EQ(table.getUserNameByChairId(outside), std::optional<std::string>("")) << outside;
        EXPECT_EQ(table.getWinByChairId(outside), 0) << outside;
        EXPECT_EQ(table.getLoseByChairId(outside), 0) << outside;
        EXPECT_EQ(table.getEscapeByChairId(outside), 0) << outside;
        EXPECT_EQ(table.getCharmByChairId(outside), 0) << outside;
        // The picture falls back to "0", while an empty seat inside the table gives an empty
        // string.
        EXPECT_EQ(table.getLagerPicByChairId(outside), "0") << outside;
        EXPECT_EQ(table.getFamilyNicknameByChairId(outside), "") << outside;
        EXPECT_EQ(table.getSpouseNameByChairId(outside), "") << outside;
        EXPECT_EQ(table.userNameAt(outside), "") << outside;
        EXPECT_EQ(table.familyNicknameAt(outside), "") << outside;

        // The ignored writes must not have landed in a real seat, for instance by wrapping 16
        // round to 0 or by clamping it to 15.
        for (int seat = 0; seat < UserTableEntity::SEATS; ++seat) {
            EXPECT_EQ(table.getUidByChairId(seat), 100 + seat) << outside;
            EXPECT_EQ(table.getUserNameByChairId(seat), "p" + std::to_string(seat)) << outside;
            EXPECT_EQ(table.userNameAt(seat), "p" + std::to_string(seat)) << outside;
            EXPECT_EQ(table.getYuanXingByChairId(seat), -1) << outside;
            EXPECT_EQ(table.getWinByChairId(seat), 0) << outside;
            EXPECT_EQ(table.getLagerPicByChairId(seat), "") << outside;
            EXPECT_EQ(table.getSpouseNameByChairId(seat), "") << outside;
        }
    }
}

TEST(UserTableEntityTest, SeatRangeIsZeroToFifteen) {
    EXPECT_TRUE(UserTableEntity::isSeat(0));
    EXPECT_TRUE(UserTableEntity::isSeat(15));
    EXPECT_FALSE(UserTableEntity::isSeat(16));
    EXPECT_FALSE(UserTableEntity::isSeat(-1));
}

// The first half writes through the methods with a seat in their name and reads by seat number;
// the second half goes the other way. The seats differ from field to field, so a method tied to
// the wrong seat or field shows up.
TEST(UserTableEntityTest, SeatNamedFormsAreTheBySeatFormsOfThatSeat) {
    UserTableEntity table;
    table.setUid0(10);
    table.setUserName3("c");
    table.setWin12(5);
    table.setLose7(6);
    table.setEscape9(2);
    table.setCharm15(40);
    table.setLagerPic8("pic.png");
    table.setFamilyNickname4("fam");
    table.setSpouseName11("s");
    EXPECT_EQ(table.getUidByChairId(0), 10);
    EXPECT_EQ(table.getUserNameByChairId(3), "c");
    EXPECT_EQ(table.getWinByChairId(12), 5);
    EXPECT_EQ(table.getLoseByChairId(7), 6);
    EXPECT_EQ(table.getEscapeByChairId(9), 2);
    EXPECT_EQ(table.getCharmByChairId(15), 40);
    EXPECT_EQ(table.getLagerPicByChairId(8), "pic.png");
    EXPECT_EQ(table.getFamilyNicknameByChairId(4), "fam");
    EXPECT_EQ(table.getSpouseNameByChairId(11), "s");

    table.setUidByChairId(15, 99);
    table.setUserNameByChairId(14, "n");
    table.setWinByChairId(1, 3);
    table.setLoseByChairId(2, 4);
    table.setEscapeByChairId(5, 1);
    table.setFamilyNicknameByChairId(6, "f");
    table.setSpouseNameByChairId(10, "w");
    EXPECT_EQ(table.getUid15(), 99);
    EXPECT_EQ(table.getUserName14(), "n");
    // The neighbour of the seat just written stays empty, which would catch a setter that is off
    // by one.
    EXPECT_EQ(table.getUserName13(), std::nullopt);
    EXPECT_EQ(table.getWin1(), 3);
    EXPECT_EQ(table.getLose2(), 4);
    EXPECT_EQ(table.getEscape5(), 1);
    EXPECT_EQ(table.getFamilyNickname6(), "f");
    EXPECT_EQ(table.getSpouseName10(), "w");
}

TEST(UserTableEntityTest, LookupsByUserIdAndName) {
    UserTableEntity table;
    table.setUidByChairId(3, 42);
    table.setUserNameByChairId(3, "Alice");
    // The first argument is the body model and the second the seat, so this gives seat 3 the model
    // 1.
    table.setYuanXingByChairId(1, 3);
    // The same user twice: every lookup answers the lower seat.
    table.setUidByChairId(9, 42);
    table.setUserNameByChairId(9, "Alice");
    // Seat 9 gets a model other than that of seat 3, so the answer 1 for user 42 proves that the
    // lower seat was read.
    table.setYuanXingByChairId(0, 9);
    table.setUidByChairId(5, 7);
    table.setYuanXingByChairId(0, 5);

    struct UidCase {
        int uid;
        int chairId;
        int yuanXing;
        bool wanJia;
    };
    // User 8 sits nowhere, so the seat is -1 and the model is the fallback 0. For id 0 the seat
    // found is 0, which is empty and has the model -1.
    for (const UidCase& c : std::vector<UidCase>{
             {42, 3, 1, true},
             {7, 5, 0, true},
             {8, -1, 0, false},
             // 0 is every empty seat's id, so it finds the first empty seat but is no player.
             {0, 0, -1, false},
         }) {
        EXPECT_EQ(table.getChairIdByUid(c.uid), c.chairId) << c.uid;
        EXPECT_EQ(table.getYuanXingByUid(c.uid), c.yuanXing) << c.uid;
        EXPECT_EQ(table.isWanJia(c.uid), c.wanJia) << c.uid;
    }

    struct NameCase {
        std::string name;
        int chairId;
    };
    // Names must match exactly, including case. The empty name finds nothing, because the unnamed
    // seats hold nullopt and not an empty string.
    for (const NameCase& c : std::vector<NameCase>{
             {"Alice", 3},
             {"alice", -1},
             {"ALICE", -1},
             {"", -1},
             {"Bob", -1},
         }) {
        EXPECT_EQ(table.getChairIdByUsername(c.name), c.chairId) << c.name;
    }
}

TEST(UserTableEntityTest, ARewardForAnUnseatedUserChangesNoSeat) {
    UserTableEntity table = fullTable();
    // User 999 has no seat, so the lookup gives -1 and the setter ignores the write. Callers can
    // therefore chain the two calls without a check between them.
    table.setWinByChairId(table.getChairIdByUid(999), 50);
    table.setCharmByChairId(table.getChairIdByUid(999), 50);
    for (int seat = 0; seat < UserTableEntity::SEATS; ++seat) {
        EXPECT_EQ(table.getWinByChairId(seat), 0);
        EXPECT_EQ(table.getCharmByChairId(seat), 0);
    }
}

// The two questions look at different fields, so a seat with just an id or just a name changes one
// answer and not the other.
TEST(UserTableEntityTest, InitCountsUserIdsAndPlayerNumberCountsNames) {
    UserTableEntity table;
    table.setUserNameByChairId(2, "named but no id");
    EXPECT_TRUE(table.isInit());
    EXPECT_EQ(table.getPlayerNumber(), 1);

    // An id without a name ends the initial state but does not raise the player count.
    table.setUidByChairId(4, 11);
    EXPECT_FALSE(table.isInit());
    EXPECT_EQ(table.getPlayerNumber(), 1);

    // An empty string is still a name, so the count rises to 2; only nullopt takes a seat out of
    // the count, as the next step shows.
    table.setUserNameByChairId(4, "");
    EXPECT_EQ(table.getPlayerNumber(), 2);
    table.setUserNameByChairId(2, std::nullopt);
    EXPECT_EQ(table.getPlayerNumber(), 1);
}

TEST(UserTableEntityTest, MicrophoneQueuePlaces) {
    // A comma-separated queue, the name looked for and its expected place, counted from 0, or -1
    // when it is not in the queue.
    struct QueueCase {
        std::string queue;
        std::string name;
        int place;
    };
    // Empty entries keep their places, so "amy" in ",,amy," is at 2, yet an empty name is never
    // found. A part such as "bo" does not match "Bob", and of two equal names the first counts.
    // Matching "Straße" with "STRASSE" needs full case folding, since one letter becomes two and
    // lowering single characters would not do it.
    for (const QueueCase& c : std::vector<QueueCase>{
             {"amy,Bob", "bob", 1},
             {"amy,Bob", "AMY", 0},
             {"amy,Bob", "bo", -1},
             {"amy,Bob", "", -1},
             {",,amy,", "amy", 2},
             {"amy,,", "", -1},
             {"", "amy", -1},
             {"小明,小红", "小红", 1},
             {"dup,x,DUP", "dup", 0},
             // Names in any script with a case match whatever case they are typed in.
             {"amy,Éloïse", "éloïse", 1},
             {"amy,Straße", "STRASSE", 1},
             {"ёлка,amy", "ЁЛКА", 0},
         }) {
        UserTableEntity table;
        table.setPaiMaiNameStr(c.queue);
        EXPECT_EQ(table.getMyPaiMaiIndex(c.name), c.place) << c.queue << " / " << c.name;
    }
}

TEST(UserTableEntityTest, ANewQueueReplacesTheOldOne) {
    UserTableEntity table;
    table.setPaiMaiNameStr("a,b");
    // The second list is no addition to the first: "b" moves from place 1 to 0 and "a" is gone. An
    // empty text then clears the queue.
    table.setPaiMaiNameStr("b");
    EXPECT_EQ(table.getMyPaiMaiIndex("b"), 0);
    EXPECT_EQ(table.getMyPaiMaiIndex("a"), -1);
    table.setPaiMaiNameStr("");
    EXPECT_EQ(table.getMyPaiMaiIndex("b"), -1);
}

TEST(UserTableEntityTest, TableEntryEmptiesTheSeatsAndKeepsWhatOutlivesATable) {
    UserTableEntity table = fullTable();
    table.setTableId(12);
    table.setChairId(4);
    table.setChairCard("2");
    table.setSayPlayer(104);
    table.setSayPlayerName("p4");
    // Set to 0 on purpose, so that the 1 found afterwards can only come from entering the table.
    table.setGameStart(0);
    table.setSiWang(1);
    table.setTianShu(3);
    table.setSayUserId(104);
    table.setFangZhu(2);
    table.setLiveName("live104");
    table.setPkPlayerChairId("1,4");
    table.setTianFlag(2);
    table.setPaiMaiNameStr("p1,p4");
    // Every seat gets values that differ from the initial ones; otherwise a field that was not
    // reset would go unnoticed.
    for (int seat = 0; seat < UserTableEntity::SEATS; ++seat) {
        table.setYuanXingByChairId(1, seat);
        table.setWinByChairId(seat, 5);
        table.setLoseByChairId(seat, 6);
        table.setEscapeByChairId(seat, 7);
        table.setCharmByChairId(seat, 8);
        table.setLagerPicByChairId(seat, "pic");
        table.setFamilyNicknameByChairId(seat, "fam");
        table.setSpouseNameByChairId(seat, "spouse");
    }

    table.initTableEntity();

    // The same helper checks a new record, so the fields it covers must end up as if the record
    // had just been made.
    expectNobodySeated(table);
    // A game is assumed running until the server's first description of the table.
    EXPECT_EQ(table.getGameStart(), 1);
    // These two names survive although the rest of the seat is emptied, so a seat without a player
    // can still answer with the name from before.
    for (int seat = 0; seat < UserTableEntity::SEATS; ++seat) {
        EXPECT_EQ(table.getFamilyNicknameByChairId(seat), "fam");
        EXPECT_EQ(table.getSpouseNameByChairId(seat), "spouse");
    }
    // The table number, fangZhu, the pk seats, tianFlag and the microphone queue keep the values
    // set above.
    EXPECT_EQ(table.getTableId(), 12);
    EXPECT_EQ(table.getFangZhu(), 2);
    EXPECT_EQ(table.getPkPlayerChairId(), "1,4");
    EXPECT_EQ(table.getTianFlag(), 2);
    EXPECT_EQ(table.getMyPaiMaiIndex("p4"), 1);
}

}  // namespace
}  // namespace zado::entity
