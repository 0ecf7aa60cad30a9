#include "zado/entity/XingXiangSlot.h"

namespace zado::entity {

std::optional<XingXiangSlot> XingXiangSlots::ofItemType(std::string_view itemType) {
    for (std::size_t slot = index(XingXiangSlot::kFaXing); slot < kCount; ++slot) {
        if (kWords[slot] == itemType) {
            return static_cast<XingXiangSlot>(slot);
        }
    }
    return std::nullopt;
}

}  // namespace zado::entity
