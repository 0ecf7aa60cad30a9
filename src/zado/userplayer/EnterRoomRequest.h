#pragma once

#include <string>

namespace zado::userplayer {

// A table chosen in the hall's list or found by its number, handed to the shared ask form:
// OK raises the event of that name, and the lobby controller then asks for the table.
struct EnterRoomRequest {
    std::string eventName = "EnterGameRoom";
    // -1 for none.
    int tableId = -1;
    // The hall area the table was chosen in.
    int quYu = 0;
};

}  // namespace zado::userplayer
