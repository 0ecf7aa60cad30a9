#pragma once

#include <string>
#include <vector>

#include "zado/entity/GeRenXingXiangEntity.h"

namespace zado::web {

// Reads the wardrobe's owned-items reply: under the root "root", every child element that has
// children is one item, whatever its name, in reply order. A reply that does not parse, also
// one that breaks off, or has another root, lists no items.
class GeRenXingXiangReader {
public:
    static std::vector<entity::GeRenXingXiangEntity> read(const std::string& reply);
};

}  // namespace zado::web
