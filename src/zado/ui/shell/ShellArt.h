#pragma once

#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"

namespace zado::ui::shell {

// Views of the shell's art as the current screen type wants them.
class ShellArt {
public:
    // A new view of the symbol; a chooser drawn in device pixels is scaled back to one picture
    // pixel per device pixel on the device screen types.
    static std::shared_ptr<platform::DisplayObject> createScaledBack(const std::string& name);
};

}  // namespace zado::ui::shell
