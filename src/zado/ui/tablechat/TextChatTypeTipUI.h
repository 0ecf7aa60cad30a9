#pragma once

#include <string>

#include "zado/ui/tablechat/BadgedTabBar.h"

namespace zado::ui::tablechat {

// The text variant's two chat tabs beside the bottom log, history above team, with the team
// tab's unread badge.
class TextChatTypeTipUI : public BadgedTabBar {
public:
    static constexpr double kTabGap = 6;

    TextChatTypeTipUI();
    std::string className() const override { return "TextChatTypeTipUI"; }

    void showLiShiJiLu() { select(kHistory); }
    void showTeamMsgSelBtn() { select(kTeam); }
    const View& getLiShiJiLuBtn() const { return button(kHistory); }
    const View& getTeamMsgBtn() const { return button(kTeam); }

private:
    enum Index { kHistory, kTeam };
};

}  // namespace zado::ui::tablechat
