/*
 * Runs StringUtil::trim over pairs of input and expected text, which also show that inner spaces,
 * the byte 0x7F and multi-byte characters are kept.
 */
#include "zado/util/StringUtil.h"

#include <gtest/gtest.h>

namespace zado::util {
namespace {

TEST(StringUtilTest, TrimCutsEveryCharacterUpToCode32FromBothEnds) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"   ", ""},
        {"alice", "alice"},
        {" \t\r\n alice \x01\x1f", "alice"},
        {"a b", "a b"},
        {"\x7f"
         "a",
         "\x7f"
         "a"},
        {"  张三 ", "张三"},
    };
    for (const auto& [text, trimmed] : cases) {
        EXPECT_EQ(StringUtil::trim(text), trimmed) << text;
    }
}

}  // namespace
}  // namespace zado::util
