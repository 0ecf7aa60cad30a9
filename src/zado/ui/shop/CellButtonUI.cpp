/*
 * Builds a button named by symbol and index, "A" and 3 giving "A3"; setIndex leaves that name
 * unchanged.
 */
#include "zado/ui/shop/CellButtonUI.h"

#include "platform/art/ArtLibrary.h"

namespace zado::ui::shop {

CellButtonUI::CellButtonUI(const std::string& symbol, int index) : index_(index) {
    setName(symbol + std::to_string(index));
    setButtonMode(true);
    addChild(platform::ArtLibrary::create(symbol));
}

}  // namespace zado::ui::shop
