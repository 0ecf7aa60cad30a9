/*
 * Checks that reset() puts the shared static values of ApplicationConst back to their defaults
 * after other code has overwritten them. The values outlive a single test, so a test that writes
 * one has to call reset() before it ends, or later tests in the same process see the change.
 */
#include "zado/util/ApplicationConst.h"

#include <gtest/gtest.h>

namespace zado::util {
namespace {

void expectDefaults() {
    EXPECT_EQ(ApplicationConst::VERSION, "1.00");
    EXPECT_EQ(ApplicationConst::GAMENAME, "Zado");
    EXPECT_EQ(ApplicationConst::GAMEVERSION, "1.20");
    EXPECT_EQ(ApplicationConst::CLIENTTYPE, "android");
    EXPECT_EQ(ApplicationConst::KILLGAME, "ZadoGameMobile");
    EXPECT_EQ(ApplicationConst::KILLGAMETEXT, "ZadoGameTextMobile");
    EXPECT_EQ(ApplicationConst::DeviceType, "android");
    EXPECT_EQ(ApplicationConst::GameScaleX, 1);
    EXPECT_EQ(ApplicationConst::GameScaleY, 1);
    EXPECT_EQ(ApplicationConst::GAMETYPE, "");
    EXPECT_EQ(ApplicationConst::SDK_PLATFORM_TYPE, "");
    EXPECT_EQ(ApplicationConst::ENTER_ZADO_TYPE, "");
    EXPECT_EQ(ApplicationConst::SHOW_INFO_URL, "yuyin");
}

TEST(ApplicationConstTest, ResetRestoresTheDefaultsAfterHostWrites) {
    // Start from reset() so that the first comparison doesn't depend on what an earlier test in
    // this process left behind.
    ApplicationConst::reset();
    expectDefaults();
    ApplicationConst::GAMENAME = "Other";
    ApplicationConst::GAMEVERSION = "9.99";
    ApplicationConst::CLIENTTYPE = "mobile";
    ApplicationConst::GameScaleX = 1.5;
    ApplicationConst::GameScaleY = 1.2;
    ApplicationConst::GAMETYPE = "Zado";
    ApplicationConst::SDK_PLATFORM_TYPE = "palvex";
    ApplicationConst::ENTER_ZADO_TYPE = "text";
    ApplicationConst::SHOW_INFO_URL = "text";
    // The nine values written above differ from their defaults, so a reset() that forgets one of
    // them fails below.
    ApplicationConst::reset();
    expectDefaults();
}

}  // namespace
}  // namespace zado::util
