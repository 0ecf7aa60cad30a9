#pragma once

#include <memory>

#include "zado/userplayer/TableContext.h"

namespace zado::userplayer {

// The table menu's two kick entries, which only open the kick dialog while the table waits: the
// owner's kick for the player in the owner's seat, the vote kick for everybody. Who may really
// kick is checked again on the dialog's OK and judged by the server.
class KickMenu {
public:
    explicit KickMenu(TableContext& context);

    void clickFangZhuKickPic();
    void clickKickPlayerPic();

    static constexpr int kOwnerKickMode = 1;
    static constexpr int kVoteKickMode = 3;

private:
    TableContext& context_;
};

}  // namespace zado::userplayer
