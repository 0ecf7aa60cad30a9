#pragma once

#include <memory>

#include "killrw/RenWuUtil.h"
#include "platform/loop/EventLoop.h"
#include "zado/ui/lobby/LobbyScreenMakers.h"
#include "zado/web/WebRequestPoster.h"

namespace zado::main {

// The lobby's prop shop: the shop controller on the shop screen, asking the web service
// through the poster, which outlives it.
class ShopMaker {
public:
    static ui::lobby::LobbyScreenMakers::BeanOverlay make(
        std::shared_ptr<killrw::RenWuUtil> renWuUtil, web::WebRequestPoster& poster,
        platform::EventLoop& loop);
};

}  // namespace zado::main
