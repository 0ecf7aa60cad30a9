#pragma once

#include <optional>
#include <span>
#include <string>

namespace zado::ui::shell {

// The rows of the room-type screen and the room each stands for in the two kinds of edition:
// the Palvex edition offers three text rooms above one voice room, the others up to two voice
// rooms above one text room.
class RoomTypeTable {
public:
    enum class Row { SELECT1, SELECT2, SELECT5, TEXT1 };

    struct Room {
        int roomId;
        // "yuyin" or "text".
        std::string variant;
        // The game type under which the per-room server configuration lists the room.
        std::string gameType;
        // The element under which the occupancy reply reports the room.
        std::string occupancyKey;
    };

    struct RowLook {
        Row row;
        // The view's name, and the stem of the count field.
        std::string name;
        std::string buttonSymbol;
        std::string event;
    };

    static bool isPalvexEdition();
    static std::span<const RowLook> rows();
    // The room of a row in the edition, nothing for the row the edition lacks.
    static std::optional<Room> roomOf(Row row, bool palvex);
};

}  // namespace zado::ui::shell
