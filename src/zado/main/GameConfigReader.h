#pragma once

#include <vector>

#include "zado/entity/GameConfig.h"
#include "zado/web/WebReply.h"

namespace zado::main {

// The room rows of the web login's reply: every child of the root that has children is one
// row, whatever its name, in document order; an element that is missing or empty leaves its
// field unset.
class GameConfigReader {
public:
    static std::vector<entity::GameConfig> read(const web::WebReply& reply);
};

}  // namespace zado::main
