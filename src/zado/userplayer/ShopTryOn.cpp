#include "zado/userplayer/ShopTryOn.h"

#include "zado/entity/XingXiangSlot.h"

namespace zado::userplayer {
namespace {

using entity::XingXiangSlot;

constexpr int kEmpty = -1;
constexpr int kMale = 0;

}  // namespace

std::optional<WardrobeTryOn::Look> ShopTryOn::changeItemByEntity(
    entity::ItemEntity& copy, const entity::GameItemsEntity& item) {
    const auto slot = entity::XingXiangSlots::ofItemType(item.getItemType());
    const int number = item.getItemNumber();
    if (slot != XingXiangSlot::kBeiJing && copy.getYuanXing() != item.getYuanXing()) {
        return std::nullopt;
    }
    if (slot == XingXiangSlot::kWeiJin && copy.getWeiJin() != number &&
        copy.getYuanXing() == kMale && copy.getNeiShiPin() == 0) {
        copy.setNeiShiPin(kEmpty);
    }
    const WardrobeTryOn::Look look = WardrobeTryOn::changeItem(copy, item.getItemType(), number);
    if (slot == XingXiangSlot::kNeiShiPin && item.getId() == kOrnamentWithoutScarf) {
        copy.setWeiJin(kEmpty);
    }
    return look;
}

}  // namespace zado::userplayer
