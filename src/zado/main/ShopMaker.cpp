/*
 * Builds the prop shop's controller and returns it together with the operations the lobby may call
 * on it. The controller receives a factory for its pane and the web poster. Each operation reaches
 * it through a weak reference, so the overlay's first member is the one that owns it.
 */
#include "zado/main/ShopMaker.h"

#include <string>
#include <utility>

#include "zado/main/WhileAlive.h"
#include "zado/ui/shop/DaoJuShangChengPane.h"
#include "zado/userplayer/DaoJuShangChengUI.h"

namespace zado::main {

ui::lobby::LobbyScreenMakers::BeanOverlay ShopMaker::make(
    std::shared_ptr<killrw::RenWuUtil> renWuUtil, web::WebRequestPoster& poster,
    platform::EventLoop& loop) {
    using userplayer::DaoJuShangChengUI;
    auto shop = std::make_shared<DaoJuShangChengUI>(
        std::move(renWuUtil),
        [&loop](std::shared_ptr<killrw::RenWuUtil> holder) {
            // The factory holds the loop by reference, so the loop must outlive the controller.
            return std::make_shared<ui::shop::DaoJuShangChengPane>(std::move(holder), loop);
        },
        poster);
    // The members are matched by position: the empty one is the game socket's place, which the
    // shop does not use, and dropping it would shift the two after it.
    return {shop,
            whileAlive(shop,
                       [](DaoJuShangChengUI& s, const ui::lobby::LobbyScreenMakers::Record& r) {
                           s.initDaoJuShangCheng(r);
                       }),
            whileAlive(shop, [](DaoJuShangChengUI& s, double money) { s.setMoneyText(money); }),
            whileAlive(shop, [](DaoJuShangChengUI& s, double silver) { s.setSilverText(silver); }),
            {},
            whileAlive(shop, [](DaoJuShangChengUI& s) { return s.getPropFlg(); }),
            whileAlive(shop, [](DaoJuShangChengUI& s, const util::TableVariant::Traits& variant) {
                s.setVariant(variant);
            })};
}

}  // namespace zado::main
