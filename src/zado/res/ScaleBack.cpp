/*
 * Picks between the caller's factors and the neutral scale by screen type, and can set the result
 * on a view.
 */
#include "zado/res/ScaleBack.h"

#include "zado/res/ScreenVariantRule.h"

namespace zado::res {

Scale ScaleBack::forScreen(std::string_view screenType, double sizeXIos, double sizeYIos) {
    if (!ScreenVariantRule::scalesBack(screenType)) {
        return {};
    }
    return {sizeXIos, sizeYIos};
}

void ScaleBack::apply(platform::DisplayObject& view, std::string_view screenType, double sizeXIos,
                      double sizeYIos) {
    const Scale scale = forScreen(screenType, sizeXIos, sizeYIos);
    view.setScale(scale.x, scale.y);
}

// With a factor of 0.5, "ipad" gives {0.5, 1} and "iphoneX" gives {1, 1}.
Scale ScaleBack::forSideBar(std::string_view screenType, double sizeXIos) {
    return {forScreen(screenType, sizeXIos, 1).x, 1};
}

}  // namespace zado::res
