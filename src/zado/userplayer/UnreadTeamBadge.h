#pragma once

#include "zado/userplayer/TableContext.h"

namespace zado::userplayer {

// The count of unread team lines on the team tab. Only the two teams read team chat, so only a
// killer or a detective still in play is counted for.
class UnreadTeamBadge {
public:
    explicit UnreadTeamBadge(TableContext& context) : context_(context) {}

    void addNoReadTeamChatCount();

private:
    TableContext& context_;
};

}  // namespace zado::userplayer
