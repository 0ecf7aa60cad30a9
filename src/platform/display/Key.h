#pragma once

namespace platform {

// Keys that backends report besides typed text; Back is the hardware back key (Escape on a
// desktop).
enum class Key { Enter, Backspace, Back };

}  // namespace platform
