/*
 * Copies one user record onto the lobby shell field by field and keeps no state, so a repeated
 * call simply writes the record's current values again; the figure is drawn from the parts that
 * wornParts builds.
 */
#include "zado/ui/lobby/PersonalPanelRefresh.h"

namespace zado::ui::lobby {

void PersonalPanelRefresh::setMyRW(GameChoiceTableScrollPane& shell,
                                   const entity::UserEntity& record) {
    shell.setLobbyUserName(record.getUsername());
    shell.setMoneyText(record.getMoney());
    shell.setSilverText(record.getSilver());
    shell.setLobbyGrade(record.getScore());
    shell.setRenWuBG(record.getCDNUrl(), record.getBeiJing(), kReloadSameAddress);
    shell.setRenWu(record.getCDNUrl(), wornParts(record));
    shell.showPetFigure(record.getYuanXing(), record.getCDNUrl(), record.getPetFigureStr());
}

wardrobe::RenWuUI::Parts PersonalPanelRefresh::wornParts(const entity::UserEntity& r) {
    return entity::partsOf(r.figureValues());
}

}  // namespace zado::ui::lobby
