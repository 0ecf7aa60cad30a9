#include "zado/res/ScreenVariantRule.h"

#include <array>

namespace zado::res {

namespace {
// Compared exactly and in this order; the first match wins.
constexpr std::array<std::string_view, 3> kDeviceTypes{"iphone4", "iphone5", "ipad"};
constexpr std::string_view kGeneric = "*";
}  // namespace

std::string ScreenVariantRule::variantKey(std::string_view screenType) {
    for (const auto type : kDeviceTypes) {
        if (screenType == type) {
            return std::string(type);
        }
    }
    return std::string(kGeneric);
}

bool ScreenVariantRule::scalesBack(std::string_view screenType) {
    return variantKey(screenType) != kGeneric;
}

}  // namespace zado::res
