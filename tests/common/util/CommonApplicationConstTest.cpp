/*
 * Checks that the two classes named ApplicationConst keep separate values: a new scale in one
 * leaves the other's at 1, and reset() brings back the scale of the one that was changed.
 */
#include <gtest/gtest.h>

#include "common/util/ApplicationConst.h"
#include "zado/util/ApplicationConst.h"

namespace common::util {
namespace {

TEST(CommonApplicationConstTest, KeepsItsOwnValuesApartFromTheGameSettings) {
    // Both are static state, so they are reset first in case another test has changed them.
    ApplicationConst::reset();
    zado::util::ApplicationConst::reset();
    EXPECT_EQ(ApplicationConst::GAMEVERSION, "1.14");
    EXPECT_EQ(zado::util::ApplicationConst::GAMEVERSION, "1.20");
    EXPECT_EQ(ApplicationConst::SCREEN_WIDTH, 720);
    EXPECT_EQ(ApplicationConst::SCREEN_HEIGHT, 1280);

    ApplicationConst::SCALE_X = 1.5;
    ApplicationConst::SCALE_Y = 1.2;
    EXPECT_EQ(zado::util::ApplicationConst::GameScaleX, 1);
    EXPECT_EQ(zado::util::ApplicationConst::GameScaleY, 1);
    ApplicationConst::reset();
    EXPECT_EQ(ApplicationConst::SCALE_X, 1);
    EXPECT_EQ(ApplicationConst::SCALE_Y, 1);
}

}  // namespace
}  // namespace common::util
