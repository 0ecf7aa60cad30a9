/*
 * Pins how a platform key selects an edition's row of traits, both through Edition::of with an
 * explicit key and through Edition::current, which takes its key from
 * ApplicationConst::SDK_PLATFORM_TYPE. That key is shared static state, so a test that sets it
 * must reset it.
 */
#include "zado/util/Edition.h"

#include <gtest/gtest.h>

#include "zado/util/ApplicationConst.h"

namespace zado::util {
namespace {

using Buttons = Edition::LoginButtons;
using Id = Edition::Id;

TEST(EditionTest, EachKeyReadsAsItsRow) {
    struct Case {
        const char* key;
        Id id;
        bool channel, remembers;
        Buttons buttons;
        bool checks, endsSession, palvexOccupancy, downloadLink;
    };
    // Keys are compared exactly: "palvex" has a row of its own, while "Palvex" falls to OtherKey.
    // OtherKey differs from OwnAccount in its id and in remembersAccount.
    const Case cases[] = {
        {"", Id::OwnAccount, false, true, Buttons::Login, false, false, false, true},
        {"quorvpay", Id::OwnAccount, false, true, Buttons::Login, false, false, false, true},
        {"ostrel", Id::Ostrel, true, false, Buttons::Login, true, false, false, false},
        {"palvex", Id::Palvex, true, false, Buttons::KiboAndSorna, false, false, true, true},
        {"fenwassvs", Id::Fenwa, true, false, Buttons::Fenwa, true, true, false, true},
        {"rundo", Id::Rundo, true, false, Buttons::Login, true, true, false, true},
        {"jy", Id::Jy, true, false, Buttons::Login, true, true, false, true},
        // Any other key logs in with own accounts but remembers nothing.
        {"Palvex", Id::OtherKey, false, false, Buttons::Login, false, false, false, true},
        {"unknown", Id::OtherKey, false, false, Buttons::Login, false, false, false, true},
    };
    for (const Case& c : cases) {
        const Edition::Traits& row = Edition::of(c.key);
        EXPECT_EQ(row.id, c.id) << c.key;
        EXPECT_EQ(row.channel, c.channel) << c.key;
        EXPECT_EQ(row.remembersAccount, c.remembers) << c.key;
        EXPECT_EQ(row.loginButtons, c.buttons) << c.key;
        EXPECT_EQ(row.checksAccount, c.checks) << c.key;
        EXPECT_EQ(row.endsSessionOnNewLogin, c.endsSession) << c.key;
        EXPECT_EQ(row.palvexOccupancy, c.palvexOccupancy) << c.key;
        EXPECT_EQ(row.offersDownloadLink, c.downloadLink) << c.key;
    }
}

TEST(EditionTest, TheCurrentEditionIsTheKeyTheHostHandedIn) {
    // Holds as long as no earlier test has left another key behind.
    EXPECT_EQ(Edition::current().id, Id::OwnAccount);
    ApplicationConst::SDK_PLATFORM_TYPE = "fenwassvs";
    // The second call gives a different row, so current() must look the key up anew and not keep
    // its first answer.
    EXPECT_EQ(Edition::current().id, Id::Fenwa);
    ApplicationConst::reset();
}

}  // namespace
}  // namespace zado::util
