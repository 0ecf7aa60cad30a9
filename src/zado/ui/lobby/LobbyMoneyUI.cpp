/*
 * Shows ready-made money text in a yellow field, 160 by 44.
 */
#include "zado/ui/lobby/LobbyMoneyUI.h"

namespace zado::ui::lobby {

LobbyMoneyUI::LobbyMoneyUI() : LobbyCounterUI({160, 44, kYellow, false}) {}

void LobbyMoneyUI::setMoneyText(std::string_view text) {
    showText(text);
}

}  // namespace zado::ui::lobby
