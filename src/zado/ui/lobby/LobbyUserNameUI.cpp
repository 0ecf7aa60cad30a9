/*
 * Forwards the name to showText, in a field whose settings are fixed at construction.
 */
#include "zado/ui/lobby/LobbyUserNameUI.h"

namespace zado::ui::lobby {

LobbyUserNameUI::LobbyUserNameUI() : LobbyCounterUI({270, 50, kWhite, true}) {}

void LobbyUserNameUI::setUserNameText(std::string_view text) {
    showText(text);
}

}  // namespace zado::ui::lobby
