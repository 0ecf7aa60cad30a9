#include "platform/text/Gb2312ByteCounter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::Gb2312ByteCounter;

namespace {

TEST(Gb2312ByteCounterTest, CountsAsciiOnceAndEveryOtherCharacterTwice) {
    struct Case {
        std::string text;
        std::size_t bytes;
    };
    const std::vector<Case> cases = {
        {"", 0},
        {"abc", 3},
        {"你好ab", 6},
        {"号·", 4},       // both in GB2312
        {"😀", 2},         // outside GB2312: counted as two, never as nothing
        {"a鿿b", 4},     // a late CJK point GB2312 lacks
        {"\xFF", 2},      // a malformed byte counts like an unencodable character
        {"\xE4\xBD", 2},  // a sequence cut short at the end
        {std::string(1000, 'x') + "中", 1002},  // longer than one conversion buffer
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Gb2312ByteCounter::countBytes(c.text), c.bytes) << c.text;
    }
}

TEST(Gb2312ByteCounterTest, OneCounterGivesTheSameAnswerTwice) {
    Gb2312ByteCounter counter;
    EXPECT_EQ(counter.count("😀你"), 4u);
    EXPECT_EQ(counter.count("😀你"), 4u);
}

}  // namespace
