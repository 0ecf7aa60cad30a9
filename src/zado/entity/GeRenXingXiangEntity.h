#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace zado::entity {

// One item that the player owns, as the wardrobe's owned-items reply lists it. A field that
// the reply leaves out stays 0 or empty.
class GeRenXingXiangEntity {
public:
    // The validity date of an item that never runs out.
    static inline const std::string PERMANENT_DATE = "2050-12-31 23:59:59";

    int32_t getId() const { return id_; }
    void setId(int32_t value) { id_ = value; }
    int32_t getUid() const { return uId_; }
    void setUid(int32_t value) { uId_ = value; }
    int32_t getGameItemsId() const { return gameItemsId_; }
    void setGameItemsId(int32_t value) { gameItemsId_ = value; }
    // A date and a time separated by one blank.
    const std::string& getItemDate() const { return itemDate_; }
    void setItemDate(std::string value) { itemDate_ = std::move(value); }
    const std::string& getItemDetail() const { return itemDetail_; }
    void setItemDetail(std::string value) { itemDetail_ = std::move(value); }
    // The slot the item fills, by its item type word.
    const std::string& getItemType() const { return itemType_; }
    void setItemType(std::string value) { itemType_ = std::move(value); }
    // The part id the item puts into its slot.
    int32_t getItemNumber() const { return itemNumber_; }
    void setItemNumber(int32_t value) { itemNumber_ = value; }
    const std::string& getItemName() const { return itemName_; }
    void setItemName(std::string value) { itemName_ = std::move(value); }
    // The body model the item fits: 0 male, 1 female, 2 both.
    int32_t getYuanXing() const { return yuanXing_; }
    void setYuanXing(int32_t value) { yuanXing_ = value; }

private:
    int32_t id_ = 0;
    int32_t uId_ = 0;
    int32_t gameItemsId_ = 0;
    std::string itemDate_;
    std::string itemDetail_;
    std::string itemType_;
    int32_t itemNumber_ = 0;
    std::string itemName_;
    int32_t yuanXing_ = 0;
};

}  // namespace zado::entity
