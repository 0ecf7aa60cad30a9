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

killrw::RenWuUI::Parts PersonalPanelRefresh::wornParts(const entity::UserEntity& r) {
    return {r.getYuanXing(), r.getFaXing(),    r.getYanJing(),   r.getBiZi(),
            r.getZui(),      r.getEr(),        r.getYiFu(),      r.getKuZi(),
            r.getXie(),      r.getShiPin(),    r.getNeiShiPin(), r.getTaoZhuang(),
            r.getErHuan(),   r.getXiangLian(), r.getWeiJin(),    r.getWenShen()};
}

}  // namespace zado::ui::lobby
