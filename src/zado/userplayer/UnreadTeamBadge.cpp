/*
 * Raises the screen's unread team count only while the player is alive and holds card "1" or "2".
 */
#include "zado/userplayer/UnreadTeamBadge.h"

namespace zado::userplayer {

void UnreadTeamBadge::addNoReadTeamChatCount() {
    const std::string& card = context_.table().getChairCard();
    if (context_.table().getSiWang() == 0 && (card == "1" || card == "2")) {
        context_.screen().addNoReadTeamChatCount();
    }
}

}  // namespace zado::userplayer
