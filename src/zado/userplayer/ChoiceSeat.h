#pragma once

#include <memory>

#include "killrw/RenWuUtil.h"
#include "platform/display/Sprite.h"
#include "zado/entity/UserEntity.h"
#include "zado/ui/lobby/GameGpuUI.h"

namespace zado::userplayer {

// The lobby controller: a container that the shell puts on and takes off its display. It
// builds its lobby screens only when started.
class ChoiceSeat : public platform::Sprite {
public:
    // The GPU view holder shared by lobby and table, made once per process.
    static inline std::shared_ptr<ui::lobby::GameGpuUI> gameGpuUI;

    std::string className() const override { return "ChoiceSeat"; }

    // Keeps the player's record and the figure catalogue holder, and makes the GPU view
    // holder when it is missing.
    void setChoiceSeat(std::shared_ptr<entity::UserEntity> userEntity,
                       std::shared_ptr<killrw::RenWuUtil> renWuUtil);
    static void initGameGpuUI();

    // 1 while the lobby screens are built; only the shell writes it.
    int getIsShow() const { return isShow_; }
    void setIsShow(int isShow) { isShow_ = isShow; }

    const std::shared_ptr<entity::UserEntity>& userEntity() const { return userEntity_; }
    const std::shared_ptr<killrw::RenWuUtil>& renWuUtil() const { return renWuUtil_; }

    // Forgets the GPU view holder (for tests).
    static void reset() { gameGpuUI.reset(); }

private:
    std::shared_ptr<entity::UserEntity> userEntity_;
    std::shared_ptr<killrw::RenWuUtil> renWuUtil_;
    int isShow_ = 0;
};

}  // namespace zado::userplayer
