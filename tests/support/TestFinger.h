#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace zado::testsupport {

// The player's finger and keyboard on a stage, for every test that drives a screen.
class TestFinger {
public:
    // A finger put down and lifted at the centre of the view, as the player taps it: the touch
    // reaches whatever lies on top there. Fails when that is not the view (or a part of it):
    // a covered, hidden or off-stage view cannot be tapped.
    static ::testing::AssertionResult tap(platform::Stage& stage,
                                          const platform::DisplayObject& view);
    // The same for the view of that name that the player sees and can tap, top-most first.
    static ::testing::AssertionResult tap(platform::Stage& stage, std::string_view name);
    // The controls below root (views that answer taps) that show on the screen but do not
    // take a tap at their centre, each with what the tap reaches instead.
    static std::vector<std::string> unreachableControls(platform::Stage& stage,
                                                        const platform::DisplayObject& root);
    // Focuses the field, as a tap into it would, and types the text.
    static void type(platform::Stage& stage, platform::TextField& field, std::string_view text);
};

}  // namespace zado::testsupport
