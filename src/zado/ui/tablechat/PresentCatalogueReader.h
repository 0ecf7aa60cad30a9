#pragma once

#include <optional>
#include <string>
#include <vector>

#include "zado/entity/PresentItemsEntity.h"

namespace zado::ui::tablechat {

// Reads the gift catalogue's reply: one row per "GamePresent" group under "root", in reply
// order; a whole document of another shape is an empty catalogue. A reply that is no whole XML
// document (one that breaks off, say) is no catalogue at all: nullopt.
class PresentCatalogueReader {
public:
    static std::optional<std::vector<entity::PresentItemsEntity>> read(const std::string& reply);
};

}  // namespace zado::ui::tablechat
