#include "zado/util/TableVariant.h"

#include <gtest/gtest.h>

#include "zado/util/ApplicationConst.h"

namespace zado::util {
namespace {

using Catalogue = TableVariant::Catalogue;

// Before a room is chosen the screens and the lobby read the text catalogues but none of the
// text table's own controls, as they did while the key was compared with "yuyin" in some
// places and with "text" in others.
TEST(TableVariantTest, EachKeyReadsAsItsRow) {
    using Row = TableVariant::Traits;
    // chosen, catalogue, voice room, owner starts, music at start, bottom-bar speaker, vote ticks
    EXPECT_EQ(TableVariant::of("yuyin"),
              (Row{true, Catalogue::Voice, true, false, false, false, 60}));
    EXPECT_EQ(TableVariant::of("text"), (Row{true, Catalogue::Text, false, true, true, true, 30}));
    EXPECT_EQ(TableVariant::of(""), (Row{false, Catalogue::Text, false, false, false, false, 60}));
    EXPECT_EQ(TableVariant::of("Text"),
              (Row{true, Catalogue::Text, false, false, false, false, 60}));
}

TEST(TableVariantTest, TheCurrentVariantIsTheRoomChosenNow) {
    EXPECT_FALSE(TableVariant::current().chosen);
    ApplicationConst::ENTER_ZADO_TYPE = "yuyin";
    EXPECT_TRUE(TableVariant::current().voiceRoom);
    ApplicationConst::reset();
    EXPECT_FALSE(TableVariant::current().chosen);
}

}  // namespace
}  // namespace zado::util
