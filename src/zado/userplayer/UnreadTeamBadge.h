#pragma once

#include "zado/entity/UserTableEntity.h"
#include "zado/userplayer/RequiredScreen.h"

namespace zado::userplayer {

// The count of unread team lines on the team tab. Only the two teams read team chat, so only a
// killer or a detective still in play is counted for.
class UnreadTeamBadge {
public:
    UnreadTeamBadge(const entity::UserTableEntity& table, RequiredScreen screen)
        : table_(table), screen_(screen) {}

    void addNoReadTeamChatCount();

private:
    const entity::UserTableEntity& table_;
    RequiredScreen screen_;
};

}  // namespace zado::userplayer
