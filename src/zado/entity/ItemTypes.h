#pragma once

#include <optional>
#include <string_view>

#include "zado/entity/FigureDescriptor.h"

namespace zado::entity {

// The sixteen item type words by which item records name the slot an item fills. They are the
// web save's names of the slots, read from that one table.
class ItemTypes {
public:
    // The slot an item of this type fills; none for the body model's word and for any word
    // that names no item type, so that such a text never reaches an address or a store name.
    static std::optional<FigureSlot> slotOf(std::string_view word);
    // The type word of an item slot; the body model is no item type and has none ("").
    static std::string_view word(FigureSlot slot);
};

}  // namespace zado::entity
