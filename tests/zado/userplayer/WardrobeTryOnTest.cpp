/*
 * Checks how trying on one item changes a copy of the player's look, and which part of the figure
 * has to be drawn again. Each case runs the rule on one worn copy, applies the expected change by
 * hand to a second, and compares the two in full. A slot holding -1 is empty.
 */
#include "zado/userplayer/WardrobeTryOn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zado::userplayer {
namespace {

using entity::GeRenXingXiangEntity;
using entity::ItemEntity;
using Look = WardrobeTryOn::Look;

// Fills in the type and the number alone, which is what the cases here vary.
GeRenXingXiangEntity item(const std::string& type, int number) {
    GeRenXingXiangEntity row;
    row.setItemType(type);
    row.setItemNumber(number);
    return row;
}

// Hair 3, clothes 4, trousers 5, shoes 6, earrings 7, suit empty, background 9.
ItemEntity worn() {
    ItemEntity copy;
    copy.setFaXing(3);
    copy.setYiFu(4);
    copy.setKuZi(5);
    copy.setXie(6);
    copy.setErHuan(7);
    copy.setTaoZhuang(-1);
    copy.setBeiJing(9);
    return copy;
}

// The change is a plain function pointer, so the lambdas in the table cannot capture anything and
// work only on the copy they are given.
struct Case {
    const char* what;
    std::string type;
    int number;
    Look look;
    // The expected copy, from the worn one.
    void (*change)(ItemEntity&);
};

// Choosing a worn item again depends on its type: hair 3 stays on, while clothes 4, earrings 7 and
// background 9 come off and leave -1. A suit also empties clothes, trousers and shoes, since it
// covers all three.
TEST(WardrobeTryOnTest, EachItemTypeChangesTheCopyByItsRule) {
    const std::vector<Case> cases = {
        {"the worn hair again stays", "faxing", 3, Look::kFigure, [](ItemEntity&) {}},
        {"other hair", "faxing", 8, Look::kFigure, [](ItemEntity& c) { c.setFaXing(8); }},
        {"eyes", "yanjing", 2, Look::kFigure, [](ItemEntity& c) { c.setYanJing(2); }},
        {"the worn clothes come off and the suit stays empty", "yifu", 4, Look::kFigure,
         [](ItemEntity& c) { c.setYiFu(-1); }},
        {"other trousers", "kuzi", 1, Look::kFigure, [](ItemEntity& c) { c.setKuZi(1); }},
        {"a suit takes clothes, trousers and shoes off", "taozhuang", 13, Look::kFigure,
         [](ItemEntity& c) {
             c.setTaoZhuang(13);
             c.setYiFu(-1);
             c.setKuZi(-1);
             c.setXie(-1);
         }},
        {"the worn earrings come off", "erhuan", 7, Look::kFigure,
         [](ItemEntity& c) { c.setErHuan(-1); }},
        {"a scarf goes on beside the inner ornament", "weijin", 2, Look::kFigure,
         [](ItemEntity& c) { c.setWeiJin(2); }},
        {"a tattoo", "wenshen", 1, Look::kFigure, [](ItemEntity& c) { c.setWenShen(1); }},
        {"an unknown type changes nothing", "hat", 1, Look::kFigure, [](ItemEntity&) {}},
        {"another background", "beijing", 12, Look::kBackground,
         [](ItemEntity& c) { c.setBeiJing(12); }},
        {"the worn background comes off", "beijing", 9, Look::kNoBackground,
         [](ItemEntity& c) { c.setBeiJing(-1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ItemEntity copy = worn();
        ItemEntity expected = worn();
        c.change(expected);
        EXPECT_EQ(WardrobeTryOn::changeItemByEntity(copy, item(c.type, c.number)), c.look);
        // All values are compared, so a rule that touches a slot beside its own fails as well.
        EXPECT_EQ(copy.values(), expected.values());
    }
}

// Taking the suit off clears the three slots just as putting it on does, and the old clothes do
// not come back.
TEST(WardrobeTryOnTest, TheWornSuitAgainEmptiesTheSuitAndTheThreeSlots) {
    ItemEntity copy = worn();
    WardrobeTryOn::changeItemByEntity(copy, item("taozhuang", 13));
    // The first call already emptied the clothes, so they are put back by hand; only then can the
    // second call be seen to clear them.
    copy.setYiFu(4);
    WardrobeTryOn::changeItemByEntity(copy, item("taozhuang", 13));
    EXPECT_EQ(copy.getTaoZhuang(), -1);
    EXPECT_EQ(copy.getYiFu(), -1);
    EXPECT_EQ(copy.getKuZi(), -1);
    EXPECT_EQ(copy.getXie(), -1);
}

}  // namespace
}  // namespace zado::userplayer
