#pragma once

#include <string>

#include "zado/ui/tablechat/BadgedTabBar.h"

namespace zado::ui::tablechat {

// The room chat panel's four tabs: history, team, game progress and speaker messages, with
// the team tab's unread badge over its right end.
class TipUI : public BadgedTabBar {
public:
    TipUI();
    std::string className() const override { return "TipUI"; }

    void showLiShiJiLu() { select(kHistory); }
    void showTeamMsgSelBtn() { select(kTeam); }
    void showYouXiJinChengMsgSelBtnPic() { select(kProgress); }
    void showLaBaMsgSelBtnPic() { select(kSpeaker); }

    const View& getLiShiJiLuBtn() const { return button(kHistory); }
    const View& getTeamMsgBtn() const { return button(kTeam); }
    const View& getYouXiJinChengMsgBtn() const { return button(kProgress); }
    const View& getLaBaMsgBtnPic() const { return button(kSpeaker); }

private:
    // In the order the tabs are put back.
    enum Index { kHistory, kSpeaker, kTeam, kProgress };
};

}  // namespace zado::ui::tablechat
