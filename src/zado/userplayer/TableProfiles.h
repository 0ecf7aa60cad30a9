#pragma once

#include "zado/socketdata/ParsedMessage.h"
#include "zado/userplayer/TableContext.h"

namespace zado::userplayer {

// The pictures and records of the players at the table: a seated player's profile pop-up and
// the speaker's big picture. Their picture addresses come from other players, so only those
// that stay on the web or under the content server are loaded.
class TableProfiles {
public:
    explicit TableProfiles(TableContext& context) : context_(context) {}

    // "ViewRenWu": the profile of the seat whose name was tapped.
    void viewRenWu();

private:
    TableContext& context_;
};

}  // namespace zado::userplayer
