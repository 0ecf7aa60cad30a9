#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "zado/entity/GameSyncEntity.h"
#include "zado/userplayer/TableContext.h"

namespace zado::userplayer {

// The player's taps on the role buttons of the seats: the night's zado, check, injection and
// snipe, the day's vote, and the killer's self-exposure. Each sends its action with the last
// token the server handed out for it; the buttons come and go with the server's syncs and
// answers, and the server judges every action, so a tap is sent again as often as it comes.
class SeatActions {
public:
    explicit SeatActions(TableContext& context);

    void clickZevEduPic();
    void clickYanRenPic();
    void clickZhaZhenPic();
    void clickAnShaPic();
    void clickTouPiaoPic();
    void clickLeftBaoFeiPic();

    // What tells the five seat choices apart.
    struct Choice;

private:
    void chooseSeat(const Choice& choice);

    TableContext& context_;
};

}  // namespace zado::userplayer
