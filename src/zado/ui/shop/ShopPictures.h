#pragma once

#include <optional>
#include <string_view>

#include "zado/entity/WuPinPicture.h"

namespace zado::ui::shop {

// Where the shop's pictures live on the content server and under which names the device keeps
// them: a prop card's cell picture beside the item pictures ("WuPin/prop3.png", kept as
// "WuPin_prop3.png"), and the dialogs' big pictures as JPEG files under "BigImg", named like
// the item pictures or "prop" and the card id. The item type word reaches an address or a
// name only as one of the sixteen item types; a card id only when it is above 0.
class ShopPictures {
public:
    static std::optional<entity::WuPinPicture> propCell(std::string_view cdnUrl, int cardId);
    static std::optional<entity::WuPinPicture> bigItem(std::string_view cdnUrl,
                                                       std::string_view itemType, int yuanXing,
                                                       int itemNumber);
    static std::optional<entity::WuPinPicture> bigProp(std::string_view cdnUrl, int cardId);
};

}  // namespace zado::ui::shop
