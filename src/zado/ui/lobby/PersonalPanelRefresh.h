#pragma once

#include "zado/entity/UserEntity.h"
#include "zado/ui/lobby/GameChoiceTableScrollPane.h"
#include "zado/ui/wardrobe/RenWuUI.h"

namespace zado::ui::lobby {

// The lobby's refresh of the personal panel from the player's record, run before each screen
// that borrows the panel and after each change of beans or figure: name, beans, grade and
// score, background, figure and pet, in that order, through the lobby shell.
class PersonalPanelRefresh {
public:
    // The background reloads the same address, so a try-on in the shop or wardrobe is undone.
    static constexpr int kReloadSameAddress = 1;

    static void setMyRW(GameChoiceTableScrollPane& shell, const entity::UserEntity& record);
    // The sixteen worn figure values of the record, in the figure descriptor's order.
    static wardrobe::RenWuUI::Parts wornParts(const entity::UserEntity& record);
};

}  // namespace zado::ui::lobby
