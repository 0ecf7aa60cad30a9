#pragma once

#include <string>

#include "zado/util/ZadoGameConst.h"

namespace zado::ui::lobby {

// Where a lobby figure panel shows a pet: twice its size, at the figure's feet, which stand
// higher for a female body model. The personal panel and the leaderboard's own figure panel
// both place their pets so.
class LobbyPetPlacement {
public:
    // A female figure stands 13 pixels higher, and so does its pet.
    static constexpr double kFemalePetRise = 13;
    static constexpr int kMaleBody = 0;
    static constexpr int kPetPlayType = 1;

    // An empty pet string removes the pet; another is placed, then loaded in its waiting
    // motion. The target is anything with the pet holder's four operations.
    template <typename PetTarget>
    static void showPetFigure(PetTarget& target, int yuanXingId, const std::string& cdnUrl,
                              const std::string& petFigureStr) {
        using util::ZadoGameConst;
        if (petFigureStr.empty()) {
            target.removePetFigure();
            return;
        }
        target.setPetScale(ZadoGameConst::PET_SCALE_VALUE_LOBBY,
                           ZadoGameConst::PET_SCALE_VALUE_LOBBY);
        const double rise = yuanXingId == kMaleBody ? 0 : kFemalePetRise;
        target.setPetLocal(ZadoGameConst::LOBBY_NAN_PET_LX, ZadoGameConst::LOBBY_NAN_PET_LY - rise);
        target.loadPetFigure(cdnUrl, petFigureStr, ZadoGameConst::PET_MOTION_TYPE_FIGURE,
                             ZadoGameConst::PET_FIGURE_MOTION_NUMBER_WAIT, kPetPlayType);
    }
};

}  // namespace zado::ui::lobby
