#pragma once

#include "platform/display/DisplayObject.h"

#include <string_view>

namespace zado::res {

struct Scale {
    double x = 1;
    double y = 1;
    bool operator==(const Scale&) const = default;
};

// The scale a screen gives to a chooser or a screen-type-picked device-pixel skin: the
// scale-back factors on the device screen types, 1 otherwise (where the factors may still be
// their unset 0 and must never be used).
class ScaleBack {
public:
    static Scale forScreen(std::string_view screenType, double sizeXIos, double sizeYIos);
    // Gives the view its scale-back for the screen type.
    static void apply(platform::DisplayObject& view, std::string_view screenType, double sizeXIos,
                      double sizeYIos);
    // The side bars beside the design screen on "ipad" take the horizontal factor alone.
    static Scale forSideBar(std::string_view screenType, double sizeXIos);
};

}  // namespace zado::res
