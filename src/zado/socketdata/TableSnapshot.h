#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "zado/socketdata/ParsedMessage.h"
#include "zado/socketdata/SeatRecord.h"
#include "zado/socketdata/SpectatorList.h"

namespace zado::socketdata {

// The whole state of a table as `TPlayerInfo` and `STPlayerInfo` carry it in their forty fields.
struct TableSnapshot {
    static constexpr int SEATS = 16;

    std::string tableId;
    // "0" marks an empty seat; any other text, the empty one included, an occupied seat.
    std::array<std::string, SEATS> userIds;
    // Read only for occupied seats.
    std::array<std::optional<SeatRecord>, SEATS> records;
    std::vector<SpectatorList::Spectator> spectators;
    // The spectators field as received, which the owner's kick list takes whole.
    std::string spectatorField;
    std::int32_t day = 0;
    bool gameRunning = false;
    std::string speakerUserId;
    std::string speakerName;
    // -1: no owner, also for a field that holds no number.
    std::int32_t ownerSeat = -1;
    std::string filterId;

    static TableSnapshot from(const ParsedMessage& message);
    // The owner field of the snapshot and of the seating messages: an empty field or one that
    // is no number names nobody, where reading it as 0 would make seat 0 the owner.
    static std::int32_t ownerSeatOf(std::string_view field);
    bool occupied(int seat) const { return userIds.at(seat) != "0"; }
    // The seat whose user id is the given one written in decimal, -1 when none.
    int seatOf(std::int64_t userId) const;
};

}  // namespace zado::socketdata
