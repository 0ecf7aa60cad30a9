#include "zado/userplayer/KickMenu.h"

namespace zado::userplayer {

KickMenu::KickMenu(entity::UserTableEntity& table, const std::shared_ptr<entity::UserEntity>& me,
                   const std::shared_ptr<ui::table::TableScreen>& screen)
    : TablePart(table, me, screen) {}

void KickMenu::clickFangZhuKickPic() {
    // A spectator is never the owner, also while the table has none.
    const int chairId = table_.getChairId();
    if (chairId != -1 && chairId == table_.getFangZhu() && waiting()) {
        screen().showFZKickDiaUI(kOwnerKickMode);
    }
}

void KickMenu::clickKickPlayerPic() {
    if (waiting()) {
        screen().showFZKickDiaUI(kVoteKickMode);
    }
}

}  // namespace zado::userplayer
