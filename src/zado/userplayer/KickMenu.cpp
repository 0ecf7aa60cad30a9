#include "zado/userplayer/KickMenu.h"

namespace zado::userplayer {

KickMenu::KickMenu(TableContext& context) : context_(context) {}

void KickMenu::clickFangZhuKickPic() {
    // A spectator is never the owner, also while the table has none.
    const int chairId = context_.table().getChairId();
    if (chairId != -1 && chairId == context_.table().getFangZhu() && context_.waiting()) {
        context_.screen().showFZKickDiaUI(kOwnerKickMode);
    }
}

void KickMenu::clickKickPlayerPic() {
    if (context_.waiting()) {
        context_.screen().showFZKickDiaUI(kVoteKickMode);
    }
}

}  // namespace zado::userplayer
