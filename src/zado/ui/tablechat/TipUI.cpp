/*
 * Hands BadgedTabBar the art and x of four tabs and opens on history.
 */
#include "zado/ui/tablechat/TipUI.h"

namespace zado::ui::tablechat {

namespace {
constexpr double kBadgeX = 244;
}  // namespace

// The list follows the Index enum, not the screen: speaker comes second yet stands rightmost, at
// 414.
TipUI::TipUI()
    : BadgedTabBar({tabOf("LiShiJiLuBtnPic", "LiShiJiLuPic", 0),
                    tabOf("LaBaMsgBtnPic", "LaBaMsgSelBtnPic", 414),
                    tabOf("TeamMsgBtn", "TeamMsgSelBtn", 138),
                    tabOf("YouXiJinChengMsgBtn", "YouXiJinChengMsgSelBtn", 276)},
                   kTeam, kBadgeX, 0) {
    showLiShiJiLu();
}

}  // namespace zado::ui::tablechat
