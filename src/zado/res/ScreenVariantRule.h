#pragma once

#include <string>
#include <string_view>

namespace zado::res {

// How the screen type found at start-up picks art: the device variant a chooser shows and
// whether screens scale device-pixel art back.
class ScreenVariantRule {
public:
    // The manifest key of a chooser's variant: "iphone4", "iphone5" or "ipad" for those exact
    // types, "*" (the generic picture) for the empty type, "iphoneX" and anything else.
    static std::string variantKey(std::string_view screenType);
    // True on "iphone4", "iphone5" and "ipad", whose art is drawn in device pixels.
    static bool scalesBack(std::string_view screenType);
};

}  // namespace zado::res
