#pragma once

#include <string>

#include "zado/socketdata/ParsedMessage.h"

namespace zado::socketdata {

// The sync tokens that the server hands out and one later action message echoes unchanged.
class SyncTokens {
public:
    // Night and vote openings carry one token per seat, seat 0 in field 2: the own seat's one.
    static std::string atSeat(const ParsedMessage& opening, int seat);
};

}  // namespace zado::socketdata
