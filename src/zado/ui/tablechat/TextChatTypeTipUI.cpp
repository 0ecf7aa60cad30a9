#include "zado/ui/tablechat/TextChatTypeTipUI.h"

#include <vector>

namespace zado::ui::tablechat {

namespace {

constexpr double kBadgeX = 27;
constexpr double kBadgeY = 80;

std::vector<BadgedTabBar::Tab> tabs() {
    std::vector<BadgedTabBar::Tab> made{
        BadgedTabBar::tabOf("TextHistoryNormalBtnPic", "TextHistoryPressedBtnPic")};
    const double teamY = made[0].button->height() + TextChatTypeTipUI::kTabGap;
    made.push_back(BadgedTabBar::tabOf("TextTeamNormalBtnPic", "TextTeamPressedBtnPic", 0, teamY));
    return made;
}

}  // namespace

TextChatTypeTipUI::TextChatTypeTipUI() : BadgedTabBar(tabs(), kTeam, kBadgeX, kBadgeY) {
    showLiShiJiLu();
}

}  // namespace zado::ui::tablechat
