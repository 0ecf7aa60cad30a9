#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zado::socketdata {

// The seat lists of the table messages: seats 0 to 15 joined by ",".
class SeatLists {
public:
    struct SeatCard {
        int seat;
        // Empty for a pair without ":".
        std::string card;
        bool operator==(const SeatCard&) const = default;
    };

    // `InjectInfo`: empty entries are skipped.
    static std::vector<int> injectedSeats(std::string_view text);
    // The debate lists (`ServerPkInfo`, `ServerPKChairId`): an empty or non-numeric entry reads as
    // seat 0; an empty list is no seat.
    static std::vector<int> debateSeats(std::string_view text);
    // `ShowPlayerShenFenInfo`: pairs of seat ":" card; empty entries are skipped.
    static std::vector<SeatCard> revealedCards(std::string_view text);
};

}  // namespace zado::socketdata
