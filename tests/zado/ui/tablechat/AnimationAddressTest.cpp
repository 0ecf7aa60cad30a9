/*
 * Checks how a gift id or an emote code becomes the address of an animation file and the name it
 * is stored under. Both builders give an empty result for input they refuse, so the cases assert
 * either a full address or none. The gift cases cover how the id is parsed, the emote cases an
 * exact match against known codes.
 */
#include "zado/ui/tablechat/AnimationAddress.h"

#include <gtest/gtest.h>

#include <string>

namespace zado::ui::tablechat {
namespace {

TEST(AnimationAddressTest, AGiftIdIsReadAsAWholeNumberBeforeItNamesAFile) {
    struct Case {
        const char* id;
        const char* file;  // nullptr: no address
    };
    // The file name is made from the parsed number, not from the text: "007" gives 7.zanim.
    // 2147483647 is the largest signed 32-bit value and passes; one more is refused, as are zero,
    // a minus sign and a trailing blank.
    for (const Case& c :
         {Case{"12", "12.zanim"}, Case{"007", "7.zanim"}, Case{"2147483647", "2147483647.zanim"},
          Case{"0", nullptr}, Case{"", nullptr}, Case{"-3", nullptr}, Case{"1/../2", nullptr},
          Case{"12 ", nullptr}, Case{"2147483648", nullptr}, Case{"99999999999999999", nullptr}}) {
        const auto address = AnimationAddress::present("http://cdn", std::string(c.id));
        if (c.file == nullptr) {
            EXPECT_FALSE(address) << c.id;
            continue;
        }
        ASSERT_TRUE(address) << c.id;
        EXPECT_EQ(
            address->url,
            std::string("http://cdn/web/resources/images/MobileZadoGamePresent/present") + c.file);
        EXPECT_EQ(address->storeName, std::string("MobileZadoGamePresent_") + c.file);
    }
    EXPECT_FALSE(AnimationAddress::present("http://cdn", 0));
}

TEST(AnimationAddressTest, OnlyTheKnownEmoteCodesNameAFile) {
    const auto known = AnimationAddress::emote("http://cdn", "FenNuBQ");
    ASSERT_TRUE(known);
    EXPECT_EQ(known->url, "http://cdn/web/resources/images/MobileZadoBiaoQingMC/FenNuBQ.zanim");
    EXPECT_EQ(known->storeName, "MobileZadoBiaoQingMC_FenNuBQ.zanim");
    // The match is exact, case included, so a path or a query around a known code is refused too.
    for (const char* code : {"", "FaNuBQ", "../FenNuBQ", "FenNuBQ?x=1", "fennubq"}) {
        EXPECT_FALSE(AnimationAddress::emote("http://cdn", code)) << code;
    }
}

}  // namespace
}  // namespace zado::ui::tablechat
