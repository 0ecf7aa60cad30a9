/*
 * Fixes the score field's settings at construction and forwards its text to showText.
 */
#include "zado/ui/lobby/LobbyScoreUI.h"

namespace zado::ui::lobby {

LobbyScoreUI::LobbyScoreUI() : LobbyCounterUI({160, 40, kWhite, false, "宋体"}) {}

void LobbyScoreUI::setScoreText(std::string_view text) {
    showText(text);
}

}  // namespace zado::ui::lobby
