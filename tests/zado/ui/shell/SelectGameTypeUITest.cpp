/*
 * Feeds people counts to the room selection screen as pairs of room name and decimal text, and
 * checks what its rows make of them: counts, bar widths and the full mark. The settings that
 * decide which rows exist are assigned before the screen is constructed. The fixture opens the art
 * library before each test and resets it afterwards.
 */
#include "zado/ui/shell/SelectGameTypeUI.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/art/ArtLibrary.h"
#include "zado/util/ApplicationConst.h"
#include "zado/util/ZadoGameConst.h"

namespace zado::ui::shell {
namespace {

using Row = RoomTypeTable::Row;

class SelectGameTypeUITest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ArtLibrary::open(std::filesystem::path(ZADO_SOURCE_DIR) / "assets");
    }
    void TearDown() override { platform::ArtLibrary::reset(); }
};

TEST_F(SelectGameTypeUITest, TheBarShowsTheStepOfTheCountAndTheMarkAtTheTop) {
    struct Case {
        std::string count;
        double visibleWidth;
        bool fullMark;
    };
    // 99 and 100, like 1199 and 1200, lie on either side of a step: the width jumps from 51 to 104
    // and from 261 to 296, and the mark comes with 1200. Text that is no number and a negative
    // count end up on the lowest step, as 0 does.
    const Case cases[] = {
        {"0", 51, false},    {"1", 51, false},     {"99", 51, false},
        {"100", 104, false}, {"1199", 261, false}, {"1200", 296, true},
        {"5000", 296, true}, {"many", 51, false},  {"-3", 51, false},
    };
    for (const auto& c : cases) {
        SelectGameTypeUI screen;
        const std::pair<std::string, std::string> entry{"zado1", c.count};
        screen.setPeopleCountPerRoom({&entry, 1});
        EXPECT_EQ(screen.row(Row::SELECT1)->visibleBarWidth(), c.visibleWidth) << c.count;
        EXPECT_EQ(screen.row(Row::SELECT1)->showsFullMark(), c.fullMark) << c.count;
    }
}

TEST_F(SelectGameTypeUITest, ARoomWithoutAnEntryShowsTheWholeBarAndCountsZero) {
    SelectGameTypeUI screen;
    // With no count set the bar has the same 296 as a full room, so the width alone does not tell
    // the two apart; getCount does, with 0.
    EXPECT_EQ(screen.row(Row::TEXT1)->visibleBarWidth(), 296);
    EXPECT_EQ(screen.getCount(2), 0);
    EXPECT_EQ(screen.getCount(7), 0);
}

TEST_F(SelectGameTypeUITest, EntriesReachTheRowsOfTheirRooms) {
    SelectGameTypeUI screen;
    // zado5 has no row under these settings, as the null SELECT5 below shows, and its entry must
    // not keep the others from arriving.
    const std::pair<std::string, std::string> entries[] = {
        {"zado1", "10"}, {"zado2", "20"}, {"zado3", "30"}, {"zado5", "50"}, {"zado9", "90"}};
    screen.setPeopleCountPerRoom(entries);
    EXPECT_EQ(screen.getCount(1), 10);
    EXPECT_EQ(screen.getCount(2), 20);
    EXPECT_EQ(screen.getCount(3), 30);
    EXPECT_EQ(screen.row(Row::SELECT5), nullptr);
}

TEST_F(SelectGameTypeUITest, OneOpenVoiceRoomLeavesOutTheSecondVoiceRow) {
    util::ZadoGameConst::OPEN_YUYIN_COUNT = 1;
    SelectGameTypeUI screen;
    EXPECT_NE(screen.row(Row::SELECT1), nullptr);
    EXPECT_EQ(screen.row(Row::SELECT2), nullptr);
    EXPECT_NE(screen.row(Row::TEXT1), nullptr);
}

TEST_F(SelectGameTypeUITest, ThePalvexEditionOffersThreeTextRoomsAboveTheVoiceRoom) {
    util::ApplicationConst::SDK_PLATFORM_TYPE = "palvex";
    SelectGameTypeUI screen;
    const std::pair<std::string, std::string> entries[] = {
        {"zado1", "11"}, {"zado2", "22"}, {"zado5", "55"}};
    screen.setPeopleCountPerRoom(entries);
    // In this edition zado1 feeds TEXT1 and zado2 feeds SELECT1, whereas the first test has zado1
    // feeding SELECT1.
    EXPECT_EQ(screen.row(Row::TEXT1)->count(), 11);
    EXPECT_EQ(screen.row(Row::SELECT1)->count(), 22);
    EXPECT_EQ(screen.row(Row::SELECT5)->count(), 55);
    EXPECT_EQ(screen.getPalvexCount(2), 22);
    EXPECT_EQ(screen.getPalvexCount(1), 11);
    // y grows downwards, so the smaller value means that SELECT5 stands above TEXT1.
    EXPECT_LT(screen.row(Row::SELECT5)->y(), screen.row(Row::TEXT1)->y());
}

}  // namespace
}  // namespace zado::ui::shell
