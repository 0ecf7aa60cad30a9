#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/display/Stage.h"
#include "platform/display/ViewFinder.h"

namespace zado::ui::shell::testing {

// A finger put down and lifted at the centre of the named view, as the player taps it: the
// touch reaches whatever lies on top there.
inline void tapView(platform::Stage& stage, const std::string& name) {
    auto* view = platform::ViewFinder::findByName(stage, name);
    ASSERT_NE(view, nullptr) << name;
    const auto centre = platform::ViewFinder::centre(*view);
    stage.handleTouch(platform::TouchPhase::Begin, 0, centre.x, centre.y);
    stage.handleTouch(platform::TouchPhase::End, 0, centre.x, centre.y);
}

}  // namespace zado::ui::shell::testing
