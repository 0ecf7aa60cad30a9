/*
 * Hands StaticReset a function that rewrites the mutable process-wide settings.
 */
#include "zado/util/ApplicationConst.h"

#include "zado/util/StaticReset.h"

namespace zado::util {

void ApplicationConst::reset() {
    // Each value repeats the member's initializer in the header; change both together, or a reset
    // leaves a different state.
    GAMENAME = "Zado";
    GAMEVERSION = "1.20";
    CLIENTTYPE = "android";
    GameScaleX = 1;
    GameScaleY = 1;
    GAMETYPE.clear();
    SDK_PLATFORM_TYPE.clear();
    ENTER_ZADO_TYPE.clear();
    SHOW_INFO_URL = "yuyin";
}

// Back to the start-up state between tests.
const util::StaticReset::Registration kApplicationConstReset{&ApplicationConst::reset};

}  // namespace zado::util
