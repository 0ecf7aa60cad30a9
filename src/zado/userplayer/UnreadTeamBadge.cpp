#include "zado/userplayer/UnreadTeamBadge.h"

namespace zado::userplayer {

void UnreadTeamBadge::addNoReadTeamChatCount() {
    const std::string& card = table_.getChairCard();
    if (table_.getSiWang() == 0 && (card == "1" || card == "2")) {
        screen_.get().addNoReadTeamChatCount();
    }
}

}  // namespace zado::userplayer
