/*
 * Checks how dotted version texts are parsed and compared, part by part as whole numbers rather
 * than as text.
 */
#include "loader/util/ModuleVersion.h"

#include <gtest/gtest.h>

namespace loader::util {
namespace {

TEST(ModuleVersionTest, AnOfferIsNewerByItsDottedWholeNumbers) {
    struct Case {
        const char* offered;
        const char* installed;
        bool newer;
    };
    // 1.10 beats 1.9 because 10 > 9. An offer that cannot be read, such as 1..2 or the overlong
    // number, is not newer, while a valid offer beats an unreadable installed version, as 1.2 does
    // over 1.-2.
    const Case cases[] = {
        {"1.29", "1.28", true}, {"1.28", "1.28", false},  {"1.27", "1.28", false},
        {"1.10", "1.9", true},  {"1.9", "1.10", false},   {"1.1", "1.1.0", false},
        {"1.1.1", "1.1", true}, {" 1.30 ", "1.28", true}, {"2", "1.99", true},
        {"", "1.28", false},    {"1.28", "", true},       {"abc", "1.28", false},
        {"1.30", "abc", true},  {"1..2", "1.0", false},   {"1.2", "1.-2", true},
        {"-1", "0", false},     {"1.2x", "1.0", false},   {"99999999999999999999999", "1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.offered) + " over " + c.installed);
        EXPECT_EQ(ModuleVersion::isNewer(c.offered, c.installed), c.newer);
    }
}

TEST(ModuleVersionTest, EqualVersionsCompareEqualWhateverTheirTrailingZeros) {
    EXPECT_EQ(ModuleVersion::parse("1.2"), ModuleVersion::parse("1.2.0.0"));
    EXPECT_EQ(ModuleVersion::parse(""), ModuleVersion::parse("0"));
    // Nine parts are too many: the result is no version, not a shortened one.
    EXPECT_FALSE(ModuleVersion::parse("1.2.3.4.5.6.7.8.9"));
}

}  // namespace
}  // namespace loader::util
