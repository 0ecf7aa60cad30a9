#pragma once

#include <cstddef>
#include <cstdint>

#include "zado/socketdata/ParsedMessage.h"

namespace zado::socketdata {

// The field layout of `ServerGameOver`: five groups of sixteen, one entry per seat in seat order,
// with the filter id between the third and the fourth group.
class GameOverRecord {
public:
    static constexpr std::size_t FILTER_ID_FIELD = 50;

    static constexpr std::size_t userIdField(int seat) { return 2 + seat; }
    static constexpr std::size_t winsField(int seat) { return 18 + seat; }
    static constexpr std::size_t lossesField(int seat) { return 34 + seat; }
    static constexpr std::size_t scoreChangeField(int seat) { return 51 + seat; }
    static constexpr std::size_t roleCardField(int seat) { return 67 + seat; }

    // The first seat whose user id field is, as text, the own user id in decimal; -1 when none
    // ("042" or " 42" do not match).
    static int ownSeat(const ParsedMessage& gameOver, std::int64_t ownUserId);
};

}  // namespace zado::socketdata
