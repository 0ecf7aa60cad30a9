/*
 * Gives the art library a callback instead of a fixed key, so the screen type is read afresh at
 * each call.
 */
#include "zado/res/SymbolLibrary.h"

#include "platform/art/ArtLibrary.h"
#include "zado/res/ScreenVariantRule.h"

namespace zado::res {

void SymbolLibrary::install(std::function<std::string()> screenType) {
    platform::ArtLibrary::setVariantKeySource([screenType = std::move(screenType)] {
        return ScreenVariantRule::variantKey(screenType());
    });
}

}  // namespace zado::res
