/*
 * Lifts a record's figure values into a separate copy and writes back only the slots from kFaXing
 * up, leaving the record's body model alone.
 */
#include "zado/entity/ItemEntity.h"

namespace zado::entity {

ItemEntity ItemEntity::fromRecord(const UserEntity& record) {
    ItemEntity copy;
    copy.values_ = record.figureValues();
    return copy;
}

void ItemEntity::copyWornTo(UserEntity& record) const {
    for (std::size_t slot = kFaXing; slot < kFigureSlotCount; ++slot) {
        record.setFigureValue(static_cast<FigureSlot>(slot), values_[slot]);
    }
}

}  // namespace zado::entity
