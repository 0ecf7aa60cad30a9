#include "zado/socketdata/SyncTokens.h"

namespace zado::socketdata {

std::string SyncTokens::atSeat(const ParsedMessage& opening, int seat) {
    return seat < 0 ? std::string()
                    : std::string(opening.field(static_cast<std::size_t>(seat) + 2));
}

std::string SyncTokens::written(const std::optional<std::string>& slot) {
    return slot ? *slot : std::string(NEVER_RECEIVED);
}

}  // namespace zado::socketdata
