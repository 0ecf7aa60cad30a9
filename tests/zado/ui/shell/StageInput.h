#pragma once

#include <string_view>

#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace zado::ui::shell {

// A finger and a keyboard on a stage, for the screens' tests.
class StageInput {
public:
    // Touches the centre of a shown view and lets go there.
    static void tap(platform::Stage& stage, const platform::DisplayObject& view) {
        const platform::Rectangle bounds = view.getBounds(nullptr);
        const double x = bounds.x + bounds.width / 2;
        const double y = bounds.y + bounds.height / 2;
        stage.handleTouch(platform::TouchPhase::Begin, 1, x, y);
        stage.handleTouch(platform::TouchPhase::End, 1, x, y);
    }
    // Focuses the field, as a tap into it would, and types the text.
    static void type(platform::Stage& stage, platform::TextField& field, std::string_view text) {
        stage.setFocus(&field);
        stage.handleTextInput(text);
    }
};

}  // namespace zado::ui::shell
