/*
 * Checks how trying on shop items changes a copy of the worn figure, one table row per rule. Each
 * row starts from worn(), applies its items in order to the same copy through
 * ShopTryOn::changeItemByEntity, and then compares the look returned by the last try and the slots
 * the row names. Earlier tries matter only through what they leave in the copy, which is how
 * taking off and displacing are tested.
 */
#include "zado/userplayer/ShopTryOn.h"

#include <gtest/gtest.h>

namespace zado::userplayer {
namespace {

using entity::FigureSlot;
using entity::GameItemsEntity;
using entity::ItemEntity;
using Look = WardrobeTryOn::Look;

// The number, not the id, is what ends up in the figure's slot: item(2, "yifu", 9, 0) leaves 9
// there. The body must match the figure's for clothes, while a background with body 2 goes on a
// figure of body 0 or 1.
GameItemsEntity item(int id, const char* type, int number, int body) {
    GameItemsEntity made;
    made.setId(id);
    made.setItemType(type);
    made.setItemNumber(number);
    made.setYuanXing(body);
    return made;
}

// Hair, clothes, trousers and shoes get different values, so a write to the wrong slot can be
// seen. An empty slot is -1; the inner ornament starts at 0, which is not empty, so the scarf rows
// can tell a kept 0 from an emptied -1.
ItemEntity worn(int body) {
    ItemEntity copy;
    copy.setYuanXing(body);
    copy.setFaXing(3);
    copy.setYiFu(4);
    copy.setKuZi(5);
    copy.setXie(6);
    copy.setTaoZhuang(-1);
    copy.setNeiShiPin(0);
    copy.setWeiJin(-1);
    copy.setBeiJing(-1);
    return copy;
}

struct Change {
    FigureSlot slot;
    int value;
};

// Slots missing from the after list go unchecked, so a rule that must leave a slot alone has to
// name it with its old value, as the row for another body model does with clothes 4.
struct Case {
    const char* name;
    int body;
    std::vector<GameItemsEntity> tried;
    std::optional<Look> look;  // of the last try
    std::vector<Change> after;
};

class ShopTryOnTest : public ::testing::TestWithParam<Case> {};

TEST_P(ShopTryOnTest, AppliesTheShopsRules) {
    const Case& c = GetParam();
    ItemEntity copy = worn(c.body);
    // Overwritten by each try, so a refused last item yields nullopt even if an earlier one was
    // put on.
    std::optional<Look> look;
    for (const GameItemsEntity& tried : c.tried) {
        look = ShopTryOn::changeItemByEntity(copy, tried);
    }
    EXPECT_EQ(look, c.look);
    for (const Change& change : c.after) {
        // The slot's number is printed because the values alone would not tell which slot of a row
        // failed.
        EXPECT_EQ(copy.get(change.slot), change.value) << static_cast<int>(change.slot);
    }
}

using S = FigureSlot;

// Two rows traced: clothes 4 become 9 on the first try and -1 on the second, since the same item
// again takes itself off. With item 67, ornament 5 goes on, scarf 2 joins it, and the third try
// takes the ornament off and the scarf with it, leaving both at -1. The row names become test
// names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShopTryOnTest,
    ::testing::Values(Case{"ClothesTwiceComeOff",
                           0,
                           {item(1, "yifu", 9, 0), item(1, "yifu", 9, 0)},
                           Look::kFigure,
                           {{S::kYiFu, -1}}},
                      Case{"ASuitEmptiesClothesTrousersShoes",
                           0,
                           {item(1, "taozhuang", 7, 0)},
                           Look::kFigure,
                           {{S::kTaoZhuang, 7}, {S::kYiFu, -1}, {S::kKuZi, -1}, {S::kXie, -1}}},
                      Case{"ClothesAfterASuitEmptyIt",
                           0,
                           {item(1, "taozhuang", 7, 0), item(2, "yifu", 9, 0)},
                           Look::kFigure,
                           {{S::kTaoZhuang, -1}, {S::kYiFu, 9}}},
                      Case{"HairTwiceStaysOn",
                           0,
                           {item(1, "faxing", 8, 0), item(1, "faxing", 8, 0)},
                           Look::kFigure,
                           {{S::kFaXing, 8}}},
                      Case{"AScarfOnAMaleFigureEmptiesABareInnerOrnament",
                           0,
                           {item(1, "weijin", 2, 0)},
                           Look::kFigure,
                           {{S::kWeiJin, 2}, {S::kNeiShiPin, -1}}},
                      Case{"AScarfOnAFemaleFigureKeepsIt",
                           1,
                           {item(1, "weijin", 2, 1)},
                           Look::kFigure,
                           {{S::kWeiJin, 2}, {S::kNeiShiPin, 0}}},
                      Case{"TheScarflessOrnamentEmptiesTheScarf",
                           0,
                           {item(1, "weijin", 2, 0), item(67, "neishipin", 5, 0)},
                           Look::kFigure,
                           {{S::kNeiShiPin, 5}, {S::kWeiJin, -1}}},
                      Case{"AndAlsoWhenTakenOff",
                           0,
                           {item(67, "neishipin", 5, 0), item(1, "weijin", 2, 0),
                            item(67, "neishipin", 5, 0)},
                           Look::kFigure,
                           {{S::kNeiShiPin, -1}, {S::kWeiJin, -1}}},
                      Case{"AnotherBodyModelChangesNothing",
                           0,
                           {item(1, "yifu", 9, 1)},
                           std::nullopt,
                           {{S::kYiFu, 4}}},
                      Case{"ABackgroundFitsEitherAndComesOffAgain",
                           1,
                           {item(1, "beijing", 3, 2), item(1, "beijing", 3, 0)},
                           Look::kNoBackground,
                           {{S::kBeiJing, -1}}},
                      Case{"ABackgroundGoesOn",
                           0,
                           {item(1, "beijing", 3, 2)},
                           Look::kBackground,
                           {{S::kBeiJing, 3}}},
                      Case{"AnUnknownTypeRedrawsUnchanged",
                           0,
                           {item(1, "hat", 3, 0)},
                           Look::kFigure,
                           {{S::kYiFu, 4}, {S::kFaXing, 3}}}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
}  // namespace zado::userplayer
