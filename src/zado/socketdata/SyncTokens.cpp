#include "zado/socketdata/SyncTokens.h"

#include "zado/entity/UserTableEntity.h"

namespace zado::socketdata {

std::string SyncTokens::atSeat(const ParsedMessage& opening, int seat) {
    // Field 18 onwards is no seat's token: a seat number from the server outside the table reads
    // as no token rather than as whatever follows the sixteen.
    return entity::UserTableEntity::isSeat(seat)
               ? std::string(opening.field(static_cast<std::size_t>(seat) + 2))
               : std::string();
}

}  // namespace zado::socketdata
