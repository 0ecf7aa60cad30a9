/*
 * Maps the catalogue's wire names to list positions and splits a row's text into numbers.
 */
#include "killrw/RenWuCatalogue.h"

#include <algorithm>

#include "zado/util/NumberText.h"

namespace killrw {

// The order is the list index that the planner counts on: 0 to 14 for the male model, the same
// kinds again from 15 to 29 for the female one, then male and female pairs.
const std::array<std::string_view, RenWuCatalogue::kListCount> RenWuCatalogue::kWireNames = {
    "nanSuitArr",
    "nanClothesArr",
    "nanTrousersArr",
    "nanShoesArr",
    "nanEyesArr",
    "nanNoseArr",
    "nanMouthArr",
    "nanEarsArr",
    "nanHairArr",
    "nanErHuanArr",
    "nanXiangLianArr",
    "nanWeiJinArr",
    "nanWenShenArr",
    "nanShiPinArr",
    "nanNeiShiPinArr",
    "nvSuitArr",
    "nvClothesArr",
    "nvTrousersArr",
    "nvShoesArr",
    "nvEyesArr",
    "nvNoseArr",
    "nvMouthArr",
    "nvEarsArr",
    "nvHairArr",
    "nvErHuanArr",
    "nvXiangLianArr",
    "nvWeiJinArr",
    "nvWenShenArr",
    "nvShiPinArr",
    "nvNeiShiPinArr",
    "nanNoArr",
    "nvNoArr",
    "nanSuitHasBeardArr",
    "nvSuitHasBeardArr",
    "nanSuitHasOnMouthArr",
    "nvSuitHasOnMouthArr",
};

std::optional<std::size_t> RenWuCatalogue::positionOf(std::string_view wireName) {
    const auto found = std::find(kWireNames.begin(), kWireNames.end(), wireName);
    if (found == kWireNames.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - kWireNames.begin());
}

RenWuCatalogue::Row RenWuCatalogue::getRenWuInfo(std::string_view text) {
    Row row;
    std::size_t begin = 0;
    while (true) {
        const std::size_t comma = text.find(',', begin);
        // At the last piece comma is npos, and substr cuts the oversized length at the end of the
        // text. So "3,,7" gives 3, 0, 7, a trailing comma adds a final 0, and an empty text gives
        // one 0, never an empty row.
        row.push_back(zado::util::NumberText::toNumber(text.substr(begin, comma - begin)));
        if (comma == std::string_view::npos) {
            return row;
        }
        begin = comma + 1;
    }
}

}  // namespace killrw
