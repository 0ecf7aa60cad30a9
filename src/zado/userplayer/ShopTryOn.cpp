/*
 * Tries a catalogue item on a copy of the figure, wrapping the wardrobe's change with a body-model
 * test before it and scarf and ornament adjustments around it.
 */
#include "zado/userplayer/ShopTryOn.h"

#include "zado/entity/ItemTypes.h"

namespace zado::userplayer {
namespace {

constexpr int kEmpty = -1;
constexpr int kMale = 0;

}  // namespace

std::optional<WardrobeTryOn::Look> ShopTryOn::changeItemByEntity(
    entity::ItemEntity& copy, const entity::GameItemsEntity& item) {
    const auto slot = entity::ItemTypes::slotOf(item.getItemType());
    const int number = item.getItemNumber();
    if (slot != entity::kBeiJing && copy.getYuanXing() != item.getYuanXing()) {
        return std::nullopt;
    }
    // Must run before changeItem, because it compares the scarf still worn with the new one.
    if (slot == entity::kWeiJin && copy.getWeiJin() != number && copy.getYuanXing() == kMale &&
        copy.getNeiShiPin() == 0) {
        copy.setNeiShiPin(kEmpty);
    }
    const WardrobeTryOn::Look look = WardrobeTryOn::changeItem(copy, item.getItemType(), number);
    // The pairing also works the other way: putting on ornament 67 takes the scarf off.
    if (slot == entity::kNeiShiPin && item.getId() == kOrnamentWithoutScarf) {
        copy.setWeiJin(kEmpty);
    }
    return look;
}

}  // namespace zado::userplayer
