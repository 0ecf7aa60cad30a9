#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "zado/socketdata/ParsedMessage.h"

namespace zado::socketdata {

// The sync tokens that the server hands out and one later action message echoes unchanged.
class SyncTokens {
public:
    // What an action carries when its token slot never received a text.
    static constexpr std::string_view NEVER_RECEIVED = "null";

    // Night and vote openings carry one token per seat, seat 0 in field 2: the own seat's one.
    static std::string atSeat(const ParsedMessage& opening, int seat);
    // A slot's text as it travels.
    static std::string written(const std::optional<std::string>& slot);
};

}  // namespace zado::socketdata
