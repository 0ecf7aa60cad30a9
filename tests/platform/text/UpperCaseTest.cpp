/*
 * Checks upper-casing over a table of UTF-8 texts, among them a letter that grows into two and a
 * malformed byte that comes out as U+FFFD.
 */
#include "platform/text/UpperCase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

TEST(UpperCaseTest, EveryScriptWithACaseIsUpperCasedAndOthersStay) {
    struct Case {
        std::string text;
        std::string upper;
    };
    // The last literals are split because a hex escape would otherwise take the b after it as
    // another digit.
    const std::vector<Case> cases = {
        {"neo", "NEO"},
        {"Éloïse", "ÉLOÏSE"},
        {"straße", "STRASSE"},
        {"ёлка", "ЁЛКА"},
        {"玩家a1", "玩家A1"},
        {"", ""},
        {"a\xff"
         "b",
         "A\xef\xbf\xbd"
         "B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(UpperCase::of(c.text), c.upper);
    }
}

}  // namespace
}  // namespace platform
