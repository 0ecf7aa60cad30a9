/*
 * Resolves an item type word by exact, case-sensitive comparison against the web save table,
 * passing over the body model's row.
 */
#include "zado/entity/ItemType.h"

namespace zado::entity {

std::optional<FigureSlot> ItemType::slotOf(std::string_view itemType) {
    for (const NamedSlot& named : FigureCarriers::kWebSave) {
        if (named.slot != kYuanXing && named.name == itemType) {
            return named.slot;
        }
    }
    return std::nullopt;
}

}  // namespace zado::entity
