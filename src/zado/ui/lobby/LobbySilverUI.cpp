/*
 * Forwards silver text to showText, in a field whose settings are fixed at construction.
 */
#include "zado/ui/lobby/LobbySilverUI.h"

namespace zado::ui::lobby {

LobbySilverUI::LobbySilverUI() : LobbyCounterUI({164, 44, kYellow, false}) {}

void LobbySilverUI::setSilverText(std::string_view text) {
    showText(text);
}

}  // namespace zado::ui::lobby
