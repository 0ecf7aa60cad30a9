#pragma once

#include <string>

namespace zado::ui::shell {

// One room of the occupancy reply: its key ("zado1" to "zado5") and its player count as sent.
struct RoomCountEntry {
    std::string key;
    std::string count;
};

}  // namespace zado::ui::shell
