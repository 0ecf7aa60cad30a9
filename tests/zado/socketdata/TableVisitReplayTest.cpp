// A whole visit to a table as the server streams it (login, lobby, sitting down, a night, a day,
// a vote, game over, leaving), cut in reads of many sizes and parsed, every field checked.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "zado/socketdata/ReceiveBuffer.h"
#include "zado/socketdata/XmlDataHelper.h"
#include "zado/util/ApplicationConst.h"

using zado::socketdata::ReceiveBuffer;
using zado::socketdata::XmlDataHelper;
using zado::util::ApplicationConst;

namespace {

using Items = std::vector<std::string>;

// Reads in binary mode so that line ends and split characters reach the buffer exactly as stored.
// A missing file gives an empty string, which the test reports before replaying anything.
std::string readFixture() {
    std::ifstream file(
        std::string(ZADO_SOURCE_DIR) + "/tests/zado/socketdata/fixtures/table_visit.stream",
        std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Sixteen per-seat values: `others` everywhere but at the seats given.
Items perSeat(const std::string& others, const std::map<int, std::string>& at) {
    // The keys of the map have to be seats 0 to 15, because the assignment below does not check
    // the index.
    Items values(16, others);
    for (const auto& [seat, value] : at) {
        values[seat] = value;
    }
    return values;
}

// Puts single fields and blocks of sixteen into one list, in the order in which they stand in the
// message.
Items join(std::initializer_list<Items> parts) {
    Items all;
    for (const Items& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// Gives each seat a different value, so a block shifted by one field cannot pass unnoticed.
Items numberedTokens(const std::string& prefix) {
    Items tokens;
    for (int seat = 0; seat < 16; ++seat) {
        tokens.push_back(prefix + std::to_string(seat));
    }
    return tokens;
}

// Both records have twelve comma-separated parts, with empty ones near the end. The parser has to
// deliver a record as one field and leave its commas alone.
const std::string kNeoRecord =
    "neo,-1,30,12,1,0,0;101;201;301;401;501;601;701;801;-1;1;-1;-1;-1;-1;-1;901,15,pic/neo.png,,,0";
const std::string kTrinityRecord = "trinity,-1,8,8,0,0,1;102,3,http://img.example/t.png,Zion,,1";

// The messages in stream order, each as its kind followed by its fields. The test compares by
// index, so a message added to the fixture needs its entry at the same place here.
std::vector<Items> expectedVisit() {
    // Seats 4 and 7 are taken in this visit. The same block serves the table message and the
    // game-over message, and the other per-seat values are set at these two seats.
    const Items seatUsers = perSeat("0", {{4, "100042"}, {7, "100077"}});
    return {
        {"LoginInfo", "100042", "neo", "3",   "0",   "1",   "1024.5", "30",  "12",  "1",
         "0",         "101",    "201", "301", "401", "501", "601",    "701", "801", "-1",
         "1",         "-1",     "-1",  "-1",  "-1",  "-1",  "901",    "1",   "88",  "gold"},
        {"FourChairStatusDataOver", "0", "x,0,0,0", "x,0,5,0", "x,2,12,0", "3"},
        {"SitDownTable", "2", "语音一区"},
        join({{"TPlayerInfo", "2"},
              seatUsers,
              perSeat("", {{4, kNeoRecord}, {7, kTrinityRecord}}),
              {"morpheus:Zion", "0", "0", "0", "", "4", "tp-1"}}),
        {"ServerSyncId", "2", "100042", "0", "zb-1", "ks-1", "tc-1", "sy-1"},
        {"ServerEnterTableMsg", "2", "oracle & co"},
        {"PlayerAgreeStartGameMessage", "2", "100077", "7", "trinity", "8", "8", "0", "0", "1;102",
         "3", "http://img.example/t.png", "Zion", "", "morpheus", "4", "pa-1", "1"},
        // Voice layout: the name and the text are escaped, the rest arrives as sent.
        {"ServerChat", "2", "7", "", "trinity", "0", "谁是&lt;卧底&gt;?", "Zion"},
        {"ServerGameStart", "2", "gs-1"},
        {"JingShaMinCountMess", "2", "2", "2", "8", "1", "1", "true", "jc-1", "0", "0", "0", "0"},
        {"ServerFaGuanMess", "2", "天黑请闭眼，卧底和侦探都出来行动吧", "fg-1"},
        join({{"ServerHeiTianSync", "2"}, numberedTokens("n"), {"0", "ht-1"}}),
        {"ServerZevEduPiao", "2", "4", "7", "zp-1"},
        {"ServerTanChuMess", "2", "100042", "杀人成功", "tm-1"},
        {"ServerFaGuanMess", "2", "8号玩家被击倒了", "fg-2"},
        {"ServerGameState", "2", "baitian", "st-1"},
        {"ServerBaiTianFaYan", "2", "100042", "4", "live100042", "js-1", "bt-1"},
        {"ServerTeamChat", "2", "1", "4", "5号:投8号", ""},
        {"ServerOverSay", "2", "100042", "os-1"},
        join({{"ServerTouPiaoTimeSync", "2"}, numberedTokens("v"), {"tp-2"}}),
        join({{"ServerGameOver", "2"},
              seatUsers,
              perSeat("0", {{4, "31"}, {7, "8"}}),
              perSeat("0", {{4, "12"}, {7, "9"}}),
              {"go-1"},
              perSeat("0", {{4, "+10"}, {7, "-10"}}),
              perSeat("-1", {{4, "1"}, {7, "0"}})}),
        {"ServerGameResultMess", "2", "100042", "<b>卧底胜利</b>", "gr-1"},
        {"PlayerOutTable", "2", "100042", "neo", "morpheus", "7", "po-1"},
    };
}

// The parameter is the number of bytes in one read. The expected messages are the same for every
// size, since the places where reads end must not affect the result.
class TableVisitReplayTest : public ::testing::TestWithParam<std::size_t> {
protected:
    // The table type is a static value, so it is set before each run and reset afterwards;
    // otherwise it would carry over into other tests in the same process.
    void SetUp() override { ApplicationConst::ENTER_ZADO_TYPE = "yuyin"; }
    void TearDown() override { ApplicationConst::reset(); }
};

TEST_P(TableVisitReplayTest, EveryMessageArrivesWholeWithItsFieldsInPlace) {
    const std::string stream = readFixture();
    ASSERT_FALSE(stream.empty());
    // A size of 0 must be replaced before the loop, which would otherwise never move on.
    const std::size_t readSize = GetParam() == 0 ? stream.size() : GetParam();
    ReceiveBuffer buffer;
    // Uses the same type as SetUp, which selects the voice layout that the chat entry above
    // expects.
    const XmlDataHelper parser{zado::util::TableVariant::of("yuyin")};
    std::vector<Items> parsed;
    // One buffer lives through the whole stream, so a message cut by a read is completed by the
    // next. The last read may be shorter, as substr stops at the end. At size 1, every multi-byte
    // character and end marker is split.
    for (std::size_t offset = 0; offset < stream.size(); offset += readSize) {
        const ReceiveBuffer::Cut cut =
            buffer.append(std::string_view(stream).substr(offset, readSize));
        // The default limit has to be large enough for the whole stream in one read, too.
        ASSERT_FALSE(cut.overflow);
        for (const std::string& text : cut.messages) {
            const auto message = parser.dateHelper(text);
            // Stops at the first message the parser refuses, because the next line uses the
            // result.
            ASSERT_TRUE(message) << text;
            parsed.push_back(message->items());
        }
    }
    const std::vector<Items> expected = expectedVisit();
    // The counts have to agree first, because the loop reads parsed at each index of expected.
    ASSERT_EQ(parsed.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(parsed[i], expected[i]) << "message " << i;
    }
    // Message 3 is the table state: kind and table id, two blocks of sixteen and seven single
    // fields make 41 items.
    EXPECT_EQ(parsed[3].size(), 41u);
    // Message 20 is the game over: kind and table id, five blocks of sixteen and one single field
    // make 83 items.
    EXPECT_EQ(parsed[20].size(), 83u);
}

// 0 stands for the whole stream in one read.
INSTANTIATE_TEST_SUITE_P(ReadSizes, TableVisitReplayTest,
                         ::testing::Values(0, 1, 2, 3, 7, 64, 1000));

}  // namespace
