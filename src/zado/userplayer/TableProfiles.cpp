/*
 * Opens the profile pop-up of the viewed seat from the record the table holds, then adds the big
 * picture if its address resolves.
 */
#include "zado/userplayer/TableProfiles.h"

#include <string>

#include "zado/socketdata/PictureAddress.h"
#include "zado/util/GradeCount.h"

namespace zado::userplayer {
void TableProfiles::viewRenWu() {
    auto& screen = context_.screen();
    const auto& table = context_.table();
    const auto& me = context_.player();
    const int seat = screen.getViewChairId();
    const int uid = table.getUidByChairId(seat);
    // An emptied seat has uid 0 but may still hold the wins and names of an earlier player, so it
    // opens nothing.
    if (uid <= 0) {
        return;
    }
    const int win = table.getWinByChairId(seat);
    const int lose = table.getLoseByChairId(seat);
    // The grade name follows the margin: 30 wins and 12 losses look up 18.
    screen.showDialogRenWu(
        me.getRequestURL(), me.getUrl(), uid, table.getUserNameByChairId(seat).value_or(""), win,
        lose, util::GradeCount::getGradeName(win - lose), table.getFamilyNicknameByChairId(seat),
        table.getSpouseNameByChairId(seat));
    if (const auto picture =
            socketdata::PictureAddress::resolve(me.getCDNUrl(), table.getLagerPicByChairId(seat))) {
        screen.showDialogPic(uid, *picture);
    }
}

}  // namespace zado::userplayer
