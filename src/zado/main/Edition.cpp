/*
 * Answers from the current SDK_PLATFORM_TYPE on each call, keeping no copy of it; an empty list of
 * keys matches no edition.
 */
#include "zado/main/Edition.h"

#include <algorithm>

#include "zado/util/ApplicationConst.h"
#include "zado/util/EditionKey.h"

namespace zado::main {

bool Edition::isOneOf(std::initializer_list<std::string_view> keys) {
    return std::ranges::find(keys, util::ApplicationConst::SDK_PLATFORM_TYPE) != keys.end();
}

bool Edition::isChannelEdition() {
    return util::EditionKey::isChannel(util::ApplicationConst::SDK_PLATFORM_TYPE);
}

}  // namespace zado::main
