#pragma once

namespace platform {

// Keys that backends report besides typed text; Back is the hardware back key (Escape on a
// desktop); Tab and BackTab (Shift+Tab) move the focus to the next and the previous field.
enum class Key { Enter, Backspace, Back, Tab, BackTab };

}  // namespace platform
