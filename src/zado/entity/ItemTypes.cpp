/*
 * Translates between item type words and slots by scanning one table in both directions, so the
 * two lookups cannot drift apart.
 */
#include "zado/entity/ItemTypes.h"

namespace zado::entity {

std::optional<FigureSlot> ItemTypes::slotOf(std::string_view word) {
    for (const NamedSlot& named : FigureCarriers::kWebSave) {
        if (named.slot != kYuanXing && named.name == word) {
            return named.slot;
        }
    }
    return std::nullopt;
}

std::string_view ItemTypes::word(FigureSlot slot) {
    for (const NamedSlot& named : FigureCarriers::kWebSave) {
        // Excluding kYuanXing here makes it fall through to the empty view.
        if (named.slot != kYuanXing && named.slot == slot) {
            return named.name;
        }
    }
    return {};
}

}  // namespace zado::entity
