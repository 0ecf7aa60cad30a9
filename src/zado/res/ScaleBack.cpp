#include "zado/res/ScaleBack.h"

#include "zado/res/ScreenVariantRule.h"

namespace zado::res {

Scale ScaleBack::forScreen(std::string_view screenType, double sizeXIos, double sizeYIos) {
    if (!ScreenVariantRule::scalesBack(screenType)) {
        return {};
    }
    return {sizeXIos, sizeYIos};
}

Scale ScaleBack::forSideBar(std::string_view screenType, double sizeXIos) {
    return {forScreen(screenType, sizeXIos, 1).x, 1};
}

}  // namespace zado::res
