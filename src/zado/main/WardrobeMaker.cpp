/*
 * Builds the wardrobe's controller and returns it with the operations the lobby may call on it.
 * The controller makes its pane through a factory and sends its web requests through the poster.
 * The operations hold it weakly, so they do nothing once it is gone.
 */
#include "zado/main/WardrobeMaker.h"

#include <utility>

#include "zado/main/WhileAlive.h"
#include "zado/ui/wardrobe/WoDeXingXiangPane.h"
#include "zado/userplayer/WoDeXingXiangUI.h"

namespace zado::main {

ui::lobby::LobbyScreenMakers::BeanOverlay WardrobeMaker::make(
    std::shared_ptr<killrw::RenWuUtil> renWuUtil, web::WebRequestPoster& poster,
    platform::EventLoop& loop) {
    using userplayer::WoDeXingXiangUI;
    auto wardrobe = std::make_shared<WoDeXingXiangUI>(
        std::move(renWuUtil),
        [&loop](std::shared_ptr<killrw::RenWuUtil> holder) {
            // Runs when the controller asks for its pane, so the captured loop must still exist
            // then.
            return std::make_shared<ui::wardrobe::WoDeXingXiangPane>(std::move(holder), loop);
        },
        poster);
    // Matched by position and ending at the game socket; the later members, which the prop shop
    // fills with its prop flag and table variant, are left unset.
    return {
        wardrobe,
        whileAlive(wardrobe,
                   [](WoDeXingXiangUI& w, const ui::lobby::LobbyScreenMakers::Record& r) {
                       w.initWoDeXingXiang(r);
                   }),
        whileAlive(wardrobe, [](WoDeXingXiangUI& w, double money) { w.setMoneyText(money); }),
        whileAlive(wardrobe, [](WoDeXingXiangUI& w, double silver) { w.setSilverText(silver); }),
        whileAlive(wardrobe,
                   [](WoDeXingXiangUI& w, std::shared_ptr<socketdata::MessageSink> socket) {
                       w.setGameSocket(std::move(socket));
                   })};
}

}  // namespace zado::main
