/*
 * Compares the id as text with fields 2 to 17, so nothing is parsed and the lowest matching seat
 * wins.
 */
#include "zado/socketdata/GameOverRecord.h"

#include <string>

namespace zado::socketdata {

int GameOverRecord::ownSeat(const ParsedMessage& gameOver, std::int64_t ownUserId) {
    const std::string wanted = std::to_string(ownUserId);
    for (int seat = 0; seat < 16; ++seat) {
        if (gameOver.field(userIdField(seat)) == wanted) {
            return seat;
        }
    }
    return -1;
}

}  // namespace zado::socketdata
