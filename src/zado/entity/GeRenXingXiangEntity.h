#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "zado/entity/ItemFields.h"

namespace zado::entity {

// One item that the player owns, as the wardrobe's owned-items reply lists it. A field that
// the reply leaves out stays 0 or empty.
class GeRenXingXiangEntity : public ItemFields {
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

private:
    int32_t id_ = 0;
    int32_t uId_ = 0;
    int32_t gameItemsId_ = 0;
    std::string itemDate_;
    std::string itemDetail_;
};

}  // namespace zado::entity
