#pragma once

#include <gtest/gtest.h>

#include "platform/display/DisplayObject.h"

namespace zado::testsupport {

// How a dialog's parts stand on its background, as the player sees them.
class DialogLayout {
public:
    // Every shown input field below dialog shows as a field (a box and a frame) and every
    // shown input field and control lies whole on the background.
    static ::testing::AssertionResult partsLieOn(const platform::DisplayObject& dialog,
                                                 const platform::DisplayObject& background);
};

}  // namespace zado::testsupport
