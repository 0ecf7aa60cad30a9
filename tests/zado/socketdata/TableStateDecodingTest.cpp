/*
 * Checks how the texts and numbered fields of table messages become typed values. Some decoders
 * take one comma-separated text, others a ParsedMessage, which the helper message builds by field
 * position. Per-seat data lies in blocks of sixteen fields, and seats count from 0, so a field
 * number is the start of the block plus the seat. Much of what is checked concerns input that is
 * short, empty or no number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zado/socketdata/GameOverRecord.h"
#include "zado/socketdata/SeatLists.h"
#include "zado/socketdata/SeatRecord.h"
#include "zado/socketdata/SpectatorList.h"
#include "zado/socketdata/SyncTokens.h"
#include "zado/socketdata/TableSnapshot.h"
#include "zado/socketdata/TableStatus.h"

using namespace zado::socketdata;

namespace {

using Spectators = std::vector<SpectatorList::Spectator>;

// Builds a message from its kind, its number of fields and the fields that matter; the others stay
// empty.
ParsedMessage message(std::string kind, std::size_t fields,
                      const std::vector<std::pair<std::size_t, std::string>>& set) {
    // The kind takes item 0, so field numbers start at 1 and 40 fields need 41 items.
    std::vector<std::string> items(fields + 1);
    items[0] = std::move(kind);
    for (const auto& [position, value] : set) {
        // A later entry for the same position replaces an earlier one, which lets a test fill a
        // block first and then change single seats. A position past the end throws instead of
        // writing outside the vector.
        items.at(position) = value;
    }
    return ParsedMessage(std::move(items));
}

TEST(TableStatusTest, LabelsAndGroups) {
    EXPECT_EQ(TableStatus::parse("x,0,0,7").label(), "空房间");
    // The second part is the day and the third the number of players. Day 0 gives the waiting
    // label with 5 players and the empty-room label with none; from "x,3,12" the label names day
    // 3.
    const TableStatus waiting = TableStatus::parse("x,0,5,7,more");
    EXPECT_EQ(waiting.label(), "等待开始");
    EXPECT_EQ(waiting.players, 5);
    EXPECT_EQ(waiting.passwdUid, "7");
    const TableStatus playing = TableStatus::parse("x,3,12");
    EXPECT_EQ(playing.label(), "第3天");
    EXPECT_EQ(playing.players, 12);
    EXPECT_EQ(TableStatus::parse("").label(), "空房间");
    // Groups and places count from 0, table ids from 1, with four tables to a group: 3 * 4 + 3 + 1
    // = 16 and 24 * 4 + 2 + 1 = 99.
    EXPECT_EQ(TableStatus::tableIdInGroup(0, 0), 1);
    EXPECT_EQ(TableStatus::tableIdInGroup(3, 3), 16);
    EXPECT_EQ(TableStatus::tableIdInGroup(24, 2), 99);
}

TEST(SeatRecordTest, TwelvePartsAndMissingOnes) {
    // The figure uses semicolons inside, so it stays one of the twelve comma-separated parts.
    const SeatRecord full =
        SeatRecord::parse("neo,1,10,4,2,1,0;5;6;-1;cat:hat,33,pic/a.png,fam,trinity,2");
    EXPECT_EQ(full.name, "neo");
    EXPECT_EQ(full.roleCard, "1");
    EXPECT_EQ(full.wins, 10);
    EXPECT_EQ(full.losses, 4);
    EXPECT_EQ(full.escapes, 2);
    EXPECT_TRUE(full.out);
    EXPECT_EQ(full.figure, "0;5;6;-1;cat:hat");
    EXPECT_EQ(full.charm, 33);
    EXPECT_EQ(full.bigPicture, "pic/a.png");
    EXPECT_EQ(full.familyNickname, "fam");
    EXPECT_EQ(full.spouseName, "trinity");
    EXPECT_EQ(full.moderatorMark, "2");
    // Parts that are missing or no number fall back to 0, false or an empty text, and the record
    // is still returned.
    const SeatRecord partial = SeatRecord::parse("neo,-1,x");
    EXPECT_EQ(partial.wins, 0);
    EXPECT_FALSE(partial.out);
    EXPECT_EQ(partial.moderatorMark, "");
}

// A comma at the end adds no spectator, and a name without a colon, or with nothing after it, has
// an empty family nickname.
TEST(SpectatorListTest, NamesAndFamilyNicknamesByPosition) {
    EXPECT_EQ(SpectatorList::parse(""), Spectators{});
    EXPECT_EQ(SpectatorList::parse("a,b"), (Spectators{{"a", ""}, {"b", ""}}));
    EXPECT_EQ(SpectatorList::parse("a,b:fam,"), (Spectators{{"a", "fam"}, {"b", ""}}));
    EXPECT_EQ(SpectatorList::parse("a:"), (Spectators{{"a", ""}}));
}

TEST(TableSnapshotTest, FortyFieldsByPosition) {
    // Fields 2 to 17 hold the user ids of the seats and 18 to 33 their records; the loop and the
    // lines after it fill those.
    std::vector<std::pair<std::size_t, std::string>> fields = {
        {1, "12"},  {34, "x,y:f1,"}, {35, "3"},  {36, "1"},
        {37, "42"}, {38, "neo"},     {39, "-1"}, {40, "flt"}};
    for (int seat = 0; seat < 16; ++seat) {
        fields.push_back({2 + seat, "0"});
    }
    // Has to come after the loop, because it replaces the "0" that marks seat 4 as free.
    fields.push_back({2 + 4, "42"});
    fields.push_back({18 + 4, "neo,2,1,1,0,0,0;1,5,,,,0"});
    fields.push_back({2 + 9, ""});
    fields.push_back({18 + 9, "ghost"});
    // Seat 10 keeps user id "0", so this leftover record must not be read.
    fields.push_back({18 + 10, "ignored,1"});
    const TableSnapshot snapshot = TableSnapshot::from(message("TPlayerInfo", 40, fields));
    EXPECT_EQ(snapshot.tableId, "12");
    EXPECT_TRUE(snapshot.occupied(4));
    EXPECT_EQ(snapshot.records[4]->roleCard, "2");
    // An empty user id is no "0": the seat counts as occupied and its record is read.
    EXPECT_TRUE(snapshot.occupied(9));
    EXPECT_EQ(snapshot.records[9]->name, "ghost");
    EXPECT_FALSE(snapshot.occupied(10));
    EXPECT_FALSE(snapshot.records[10].has_value());
    EXPECT_EQ(snapshot.spectators, (Spectators{{"x", "f1"}, {"y", ""}}));
    EXPECT_EQ(snapshot.day, 3);
    EXPECT_TRUE(snapshot.gameRunning);
    EXPECT_EQ(snapshot.speakerUserId, "42");
    EXPECT_EQ(snapshot.speakerName, "neo");
    EXPECT_EQ(snapshot.ownerSeat, -1);
    EXPECT_EQ(snapshot.filterId, "flt");
    EXPECT_EQ(snapshot.seatOf(42), 4);
    EXPECT_EQ(snapshot.seatOf(7), -1);
}

TEST(SyncTokensTest, OwnSeatsTokenAndNoTokenOutsideTheSeats) {
    std::vector<std::pair<std::size_t, std::string>> tokens;
    for (int seat = 0; seat < 16; ++seat) {
        tokens.push_back({2 + seat, "t" + std::to_string(seat)});
    }
    // Field 18 lies right behind the token of seat 15 in field 17. Without a range check, seat 16
    // would return this flag as its token, and seat -1 would read field 1.
    tokens.push_back({18, "sniperFlag"});
    const ParsedMessage night = message("ServerHeiTianSync", 19, tokens);
    EXPECT_EQ(SyncTokens::atSeat(night, 0), "t0");
    EXPECT_EQ(SyncTokens::atSeat(night, 15), "t15");
    EXPECT_EQ(SyncTokens::atSeat(night, -1), "");
    EXPECT_EQ(SyncTokens::atSeat(night, 16), "");
}

TEST(GameOverRecordTest, OwnSeatIsFoundByExactText) {
    // User ids start at field 2, so field 11 is seat 9. Seat 1 holds "042", which equals 42 as a
    // number but not as text and must not match.
    const ParsedMessage gameOver =
        message("ServerGameOver", 82, {{11, "42"}, {27, "20"}, {43, "9"}, {50, "flt"}, {3, "042"}});
    const int seat = GameOverRecord::ownSeat(gameOver, 42);
    EXPECT_EQ(seat, 9);
    // Wins start at field 18 and losses at 34, so seat 9 reads fields 27 and 43.
    EXPECT_EQ(gameOver.wholeNumber(GameOverRecord::winsField(seat)), 20);
    EXPECT_EQ(gameOver.wholeNumber(GameOverRecord::lossesField(seat)), 9);
    EXPECT_EQ(gameOver.field(GameOverRecord::FILTER_ID_FIELD), "flt");
    EXPECT_EQ(GameOverRecord::scoreChangeField(0), 51u);
    EXPECT_EQ(GameOverRecord::roleCardField(15), 82u);
    EXPECT_EQ(GameOverRecord::ownSeat(gameOver, 7), -1);
}

// The three lists differ on purpose in these checks, so one shared splitter would break at least
// one of them. injectedSeats drops the empty end, debateSeats turns an empty or unreadable entry
// into seat 0 and lets 17 through, and revealedCards skips empty entries but keeps a seat without
// a card.
TEST(SeatListsTest, EachListsOwnRuleForEmptyEntries) {
    EXPECT_EQ(SeatLists::injectedSeats(""), std::vector<int>{});
    EXPECT_EQ(SeatLists::injectedSeats("1,5,"), (std::vector<int>{1, 5}));
    EXPECT_EQ(SeatLists::debateSeats(""), std::vector<int>{});
    EXPECT_EQ(SeatLists::debateSeats("3,,x,17"), (std::vector<int>{3, 0, 0, 17}));
    EXPECT_EQ(SeatLists::revealedCards("0:1,5:2,,7"),
              (std::vector<SeatLists::SeatCard>{{0, "1"}, {5, "2"}, {7, ""}}));
}

}  // namespace
