#include "zado/main/WardrobeMaker.h"

#include <utility>

#include "zado/ui/wardrobe/WoDeXingXiangPane.h"
#include "zado/userplayer/WoDeXingXiangUI.h"

namespace zado::main {

ui::lobby::LobbyScreenMakers::BeanOverlay WardrobeMaker::make(
    std::shared_ptr<killrw::RenWuUtil> renWuUtil, web::WebRequestPoster& poster) {
    auto wardrobe = std::make_shared<userplayer::WoDeXingXiangUI>(
        std::move(renWuUtil),
        [](std::shared_ptr<killrw::RenWuUtil> holder) {
            return std::make_shared<ui::wardrobe::WoDeXingXiangPane>(std::move(holder));
        },
        poster);
    const std::weak_ptr<userplayer::WoDeXingXiangUI> weak = wardrobe;
    const auto whenAlive = [weak](auto step) {
        return [weak, step](auto value) {
            if (const auto shown = weak.lock()) {
                step(*shown, std::move(value));
            }
        };
    };
    return {
        wardrobe,
        whenAlive([](userplayer::WoDeXingXiangUI& w, ui::lobby::LobbyScreenMakers::Record r) {
            w.initWoDeXingXiang(std::move(r));
        }),
        whenAlive([](userplayer::WoDeXingXiangUI& w, double money) { w.setMoneyText(money); }),
        whenAlive([](userplayer::WoDeXingXiangUI& w, double silver) { w.setSilverText(silver); }),
        whenAlive(
            [](userplayer::WoDeXingXiangUI& w, std::shared_ptr<socketdata::MessageSink> socket) {
                w.setGameSocket(std::move(socket));
            })};
}

}  // namespace zado::main
