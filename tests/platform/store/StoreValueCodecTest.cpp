/*
 * Round-trips a nested list through the store codec and checks that shortened, extended, damaged
 * or over-nested input gives an empty result instead of a value. Encoding can fail as well as
 * decoding, so both results are tested before use.
 */
#include "platform/store/StoreValueCodec.h"

#include <gtest/gtest.h>

#include <string>

using platform::StoreValue;
using platform::StoreValueCodec;

namespace {

TEST(StoreValueCodecTest, EveryTruncationOrTrailingByteIsRejected) {
    const StoreValue value(StoreValue::List{StoreValue("名"), StoreValue(2.0), StoreValue(true),
                                            StoreValue(platform::Bytes{1, 2})});
    const auto encoded = StoreValueCodec::encode(value);
    ASSERT_TRUE(encoded);
    EXPECT_EQ(StoreValueCodec::decode(*encoded), value);
    // The loop stops one short of the full length, so each proper prefix is tried, the empty one
    // included.
    for (std::size_t size = 0; size < encoded->size(); ++size) {
        EXPECT_FALSE(StoreValueCodec::decode(encoded->substr(0, size))) << size;
    }
    EXPECT_FALSE(StoreValueCodec::decode(*encoded + "x"));
}

TEST(StoreValueCodecTest, DamagedBytesGiveNothing) {
    for (const std::string& bytes :
         {std::string("Q"), std::string("B\x02", 2), std::string("T\xFF\xFF\xFF\xFF", 5),
          std::string("L\xFF\xFF\xFF\x7F", 5)}) {
        EXPECT_FALSE(StoreValueCodec::decode(bytes));
    }
}

TEST(StoreValueCodecTest, NestingIsBounded) {
    StoreValue deep("leaf");
    // Leaves the leaf inside exactly kMaxDepth lists, the deepest value that still encodes.
    for (int i = 0; i < StoreValueCodec::kMaxDepth; ++i) {
        deep = StoreValue(StoreValue::List{deep});
    }
    EXPECT_TRUE(StoreValueCodec::encode(deep));
    EXPECT_FALSE(StoreValueCodec::encode(StoreValue(StoreValue::List{deep})));

    // Encode refuses such nesting, so the over-deep input for decode is put together by hand.
    std::string bomb;
    for (int i = 0; i < 100000; ++i) {
        bomb += std::string("L\x01\x00\x00\x00", 5);
    }
    EXPECT_FALSE(StoreValueCodec::decode(bomb + "B\x01"));
}

}  // namespace
