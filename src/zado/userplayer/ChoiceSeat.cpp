#include "zado/userplayer/ChoiceSeat.h"

namespace zado::userplayer {

void ChoiceSeat::setChoiceSeat(std::shared_ptr<entity::UserEntity> userEntity,
                               std::shared_ptr<killrw::RenWuUtil> renWuUtil) {
    userEntity_ = std::move(userEntity);
    renWuUtil_ = std::move(renWuUtil);
    initGameGpuUI();
}

void ChoiceSeat::initGameGpuUI() {
    if (gameGpuUI == nullptr) {
        gameGpuUI = std::make_shared<ui::lobby::GameGpuUI>();
    }
}

}  // namespace zado::userplayer
