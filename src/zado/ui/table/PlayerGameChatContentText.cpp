/*
 * Shows a banner with the rule for starting a game, ignoring its argument: for "yuyin" it starts
 * with 8 or more players and nobody queueing, otherwise the room's owner may start it from 8.
 */
#include "zado/ui/table/PlayerGameChatContentText.h"

#include "zado/ui/table/HtmlLine.h"
#include "zado/util/ApplicationConst.h"

namespace zado::ui::table {

void PlayerGameChatContentText::initChatText(const std::string&) {
    const bool voice = util::ApplicationConst::ENTER_ZADO_TYPE == "yuyin";
    const char* rule = voice ? "8人以上并无人排麦，则开始游戏。" : "8人以上房主可以选择开始游戏。";
    showBanner(HtmlLine::paragraph(HtmlLine::font("#06e1ef", "+1", "【") +
                                   HtmlLine::font("#06e1ef", "+1", rule) +
                                   HtmlLine::font("#06e1ef", "+1", "】")));
}

}  // namespace zado::ui::table
