#pragma once

#include <optional>
#include <string>
#include <vector>

#include "zado/entity/GameItemsEntity.h"
#include "zado/entity/PropItemsEntity.h"

namespace zado::web {

// One page of the shop's catalogue as the web service sent it: the outfit items and the prop
// cards in document order, and the paging values as the reply wrote them ("" when absent).
struct ShopCatalogue {
    std::vector<entity::GameItemsEntity> gameItems;
    std::vector<entity::PropItemsEntity> propItems;
    std::string totalPage;
    std::string current;
};

// Reads the shop's catalogue reply. Numbers in the rows are read as the records' types: whole
// numbers cut toward zero and wrapped into 32 bits ("" and non-numbers 0), prices as reals (""
// 0, non-numbers not-a-number). Only the root's first child can give the total and only its
// second the current page; a root with a single child is unreadable.
class GetXmlValue {
public:
    // Nothing for a reply that does not read.
    static std::optional<ShopCatalogue> LoadXml(const std::string& xmlStr);
    // What the shop asks: the same as LoadXml.
    static std::optional<ShopCatalogue> dataHelper(const std::string& xmlStr) {
        return LoadXml(xmlStr);
    }
};

}  // namespace zado::web
