#pragma once

#include <array>
#include <span>
#include <string>

#include "killrw/SuitSubstitutionIds.h"

namespace killrw {

// The figure composer's own constants: where part files live and the placeholder suit that
// stands in for items being reworked. Not the shared screen constants of the same name.
class ZadoGameConst {
public:
    static inline const std::string RENWUMCPATH = "/web/resources/images/RenWuMC";
    static inline const std::string RenWuMcFolderName = "RenWuMC";
    static inline const std::string MOBILERENWUMCPATH = "/web/resources/images/MobileRenWuMC";
    static inline const std::string MobileRenWuMcFolderName = "MobileRenWuMC";

    static constexpr int tempSuitId = -2;
    // The placeholder suit's own suit rows: hiding flags, then its position.
    static constexpr std::array<double, 20> changenansuit = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                             0, 1, 0, 1, 1, 0, 0, 0, 5, -10};
    static constexpr std::array<double, 22> changenvsuit = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0,     0,
                                                            0, 0, 1, 1, 0, 1, 0, 0, 0, -11.7, -13};

    static constexpr std::span<const int> cloIdNanArr = SuitSubstitutionIds::kMaleClothes;
    static constexpr std::span<const int> cloIdNvArr = SuitSubstitutionIds::kFemaleClothes;
    static constexpr std::span<const int> trouIdNvArr = SuitSubstitutionIds::kFemaleTrousers;
    static constexpr std::span<const int> suitIdNanArr = SuitSubstitutionIds::kMaleSuits;
    static constexpr std::span<const int> suitIdNvArr = SuitSubstitutionIds::kFemaleSuits;
};

}  // namespace killrw
