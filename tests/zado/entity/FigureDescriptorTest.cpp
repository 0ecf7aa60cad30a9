/*
 * Checks how a figure string separated by semicolons becomes slot values and a pet text, and which
 * slots the socket and web save tables name.
 */
#include "zado/entity/FigureDescriptor.h"

#include <gtest/gtest.h>

namespace zado::entity {
namespace {

TEST(FigureDescriptorTest, ASeatFigureStringReadsSeventeenValuesAndThePet) {
    const auto seat = SeatFigure::read("0;3;1;2;0;4;-1;-1;-1;-1;1;5;-1;-1;-1;-1;-2");
    ASSERT_TRUE(seat.has_value());
    EXPECT_EQ(seat->values,
              (FigureValues{0, 3, 1, 2, 0, 4, -1, -1, -1, -1, 1, 5, -1, -1, -1, -1, -2}));
    EXPECT_EQ(seat->petFigureStr, "");
    EXPECT_EQ(partsOf(seat->values)[kTaoZhuang], 5);

    // The value after the seventeenth becomes the pet text, kept as a string, and anything behind
    // it is ignored.
    const auto withPet = SeatFigure::read("0;3;1;2;0;4;-1;-1;-1;-1;1;5;-1;-1;-1;-1;-2;7;ignored");
    ASSERT_TRUE(withPet.has_value());
    EXPECT_EQ(withPet->petFigureStr, "7");
}

TEST(FigureDescriptorTest, MissingOrUnreadableValuesReadZeroAndAnEmptyStringNothing) {
    EXPECT_FALSE(SeatFigure::read("").has_value());
    const auto shortString = SeatFigure::read("1;x;2");
    ASSERT_TRUE(shortString.has_value());
    // The unreadable "x" reads as 0 but keeps its place, so the 2 still lands at index 2.
    EXPECT_EQ(shortString->values, (FigureValues{1, 0, 2}));
}

TEST(FigureDescriptorTest, TheSocketSaveCarriesSixteenSlotsWithoutTheBodyModel) {
    for (const NamedSlot& named : FigureCarriers::kSocketSave) {
        EXPECT_NE(named.slot, kYuanXing) << named.name;
    }
    EXPECT_EQ(FigureCarriers::kWebSave[kYuanXing].slot, kYuanXing);
}

}  // namespace
}  // namespace zado::entity
