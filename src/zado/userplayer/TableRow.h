#pragma once

#include <string_view>

#include "zado/socketdata/ParsedMessage.h"

namespace zado::userplayer {

// One kind of table message and the handler of the part that takes it. Each part lists its own
// rows; the engine adds them to the shell's routes while the player sits at a table.
template <typename Part>
struct TableRow {
    std::string_view kind;
    void (Part::*handler)(const socketdata::ParsedMessage&);
};

}  // namespace zado::userplayer
