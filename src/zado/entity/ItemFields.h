#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace zado::entity {

// What every outfit item row says of its item, in the shop's catalogue and among the owned
// items alike: the slot it fills, the part number it puts there, its name and the body model it
// fits. Both lists name the item's picture from these. A field the row leaves out stays 0 or
// empty.
class ItemFields {
public:
    // The slot the item fills, by its item type word.
    const std::string& getItemType() const { return itemType_; }
    void setItemType(std::string value) { itemType_ = std::move(value); }
    // The part number the item puts into its slot.
    int32_t getItemNumber() const { return itemNumber_; }
    void setItemNumber(int32_t value) { itemNumber_ = value; }
    const std::string& getItemName() const { return itemName_; }
    void setItemName(std::string value) { itemName_ = std::move(value); }
    // The body model the item fits: 0 male, 1 female, 2 both.
    int32_t getYuanXing() const { return yuanXing_; }
    void setYuanXing(int32_t value) { yuanXing_ = value; }

private:
    std::string itemType_;
    int32_t itemNumber_ = 0;
    std::string itemName_;
    int32_t yuanXing_ = 0;
};

}  // namespace zado::entity
