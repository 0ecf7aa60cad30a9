#pragma once

#include <optional>
#include <string_view>

#include "zado/entity/FigureDescriptor.h"

namespace zado::entity {

// The item type words by which the wardrobe's and the shop's item records name the slot an
// item fills: the web save's names of the sixteen slots after the body model.
class ItemType {
public:
    // The slot an item of this type fills; none for the body model's word and for any text
    // that names no item type, so that such a text never reaches an address or a store name.
    static std::optional<FigureSlot> slotOf(std::string_view itemType);
};

}  // namespace zado::entity
