#pragma once

#include <string>
#include <vector>

#include "zado/entity/PresentItemsEntity.h"

namespace zado::ui::tablechat {

// Reads the gift catalogue's reply: one row per "GamePresent" group under "root", in reply
// order. Any other reply, also one that breaks off, is an empty catalogue.
class PresentCatalogueReader {
public:
    static std::vector<entity::PresentItemsEntity> read(const std::string& reply);
};

}  // namespace zado::ui::tablechat
