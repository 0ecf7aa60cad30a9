/*
 * Checks the words for item types, the picture names built from them and the wardrobe's copy of a
 * player's figure. A type word has to lead to a figure slot before a picture gets an address or a
 * store name. The copy takes the whole figure from a record and later writes back the slots other
 * than the body model.
 */
#include <gtest/gtest.h>

#include <string>

#include "zado/entity/ItemEntity.h"
#include "zado/entity/ItemTypes.h"
#include "zado/entity/UserEntity.h"
#include "zado/entity/WuPinPicture.h"

namespace zado::entity {
namespace {

TEST(ItemTypesTest, EachItemTypeWordNamesItsDescriptorSlotAndNothingElseIsAType) {
    EXPECT_EQ(ItemTypes::slotOf("faxing"), kFaXing);
    EXPECT_EQ(ItemTypes::slotOf("taozhuang"), kTaoZhuang);
    EXPECT_EQ(ItemTypes::slotOf("beijing"), kBeiJing);
    EXPECT_EQ(ItemTypes::slotOf("wenshen"), kWenShen);
    // The match is exact: a capital letter, a trailing blank or an added path makes the word
    // unknown. The body model is a figure slot but not an item type.
    for (const char* word : {"yuanxing", "", "YiFu", "yifu ", "quanbu", "../yifu", "yifu/x"}) {
        EXPECT_FALSE(ItemTypes::slotOf(word)) << word;
    }
}

TEST(ItemTypesTest, EveryItemSlotHasOneWordThatLeadsBackToIt) {
    // The loop starts behind the body model, whose word is empty and so could not lead back to it.
    for (std::size_t slot = kFaXing; slot < kFigureSlotCount; ++slot) {
        const auto figureSlot = static_cast<FigureSlot>(slot);
        EXPECT_EQ(ItemTypes::slotOf(ItemTypes::word(figureSlot)), figureSlot) << slot;
    }
    EXPECT_EQ(ItemTypes::word(kYiFu), "yifu");
    EXPECT_EQ(ItemTypes::word(kNeiShiPin), "neishipin");
    EXPECT_EQ(ItemTypes::word(kYuanXing), "");
}

TEST(WuPinPictureTest, APictureIsNamedByTypeBodyModelAndNumber) {
    const auto picture = WuPinPicture::of("http://cdn", "yifu", 0, 12);
    ASSERT_TRUE(picture);
    // Type, body model and number are joined with no separator or padding: "yifu", 0 and 12 give
    // yifu012, and "beijing", 2 and 1445 give beijing21445.
    EXPECT_EQ(picture->url, "http://cdn/web/resources/images/WuPin/yifu012.png");
    EXPECT_EQ(picture->storeName, "WuPin_yifu012.png");
    EXPECT_EQ(WuPinPicture::of("http://cdn", "beijing", 2, 1445)->storeName,
              "WuPin_beijing21445.png");
}

TEST(WuPinPictureTest, ATypeTextThatIsNoItemTypeGivesNoAddressAndNoStoreName) {
    // Text that is not exactly a type word gives no picture at all, so it cannot end up in an
    // address or a store name.
    for (const char* itemType : {"../../etc/passwd", "yifu/../x", "yuanxing", "", "yifu?x=1"}) {
        EXPECT_FALSE(WuPinPicture::of("http://cdn", itemType, 0, 1)) << itemType;
    }
}

TEST(ItemEntityTest, TheCopyTakesAllSeventeenValuesAndGivesBackAllButTheBodyModel) {
    UserEntity record;
    record.setYuanXing(1);
    record.setFaXing(2);
    record.setYiFu(5);
    record.setTaoZhuang(-1);
    record.setBeiJing(7);
    ItemEntity copy = ItemEntity::fromRecord(record);
    EXPECT_EQ(copy.getYuanXing(), 1);
    EXPECT_EQ(copy.getFaXing(), 2);
    EXPECT_EQ(copy.getYiFu(), 5);
    EXPECT_EQ(copy.getTaoZhuang(), -1);
    EXPECT_EQ(copy.getBeiJing(), 7);

    // The copy's body model now differs from the record's, so the 1 found later shows that it was
    // not written back.
    copy.setYuanXing(0);
    for (std::size_t slot = kFaXing; slot < kFigureSlotCount; ++slot) {
        // Each slot gets its own number, so two slots swapped on the way back would show.
        copy.set(static_cast<FigureSlot>(slot), static_cast<int>(100 + slot));
    }
    copy.copyWornTo(record);
    EXPECT_EQ(record.getYuanXing(), 1);
    // Reading the record into a new copy compares all slots at once; the expected figure is the
    // changed copy with the record's own body model put back.
    EXPECT_EQ(ItemEntity::fromRecord(record).values(), [&] {
        ItemEntity expected = copy;
        expected.setYuanXing(1);
        return expected.values();
    }());
}

}  // namespace
}  // namespace zado::entity
