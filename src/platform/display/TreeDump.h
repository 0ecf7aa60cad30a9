#pragma once

#include <nlohmann/json.hpp>

#include "platform/display/DisplayObject.h"

namespace platform {

// The tree below a root as JSON: class, name, text, global x, y, width, height, visible and
// children for every view. Password fields show their masked text.
class TreeDump {
public:
    static nlohmann::json dump(const DisplayObject& root);
};

}  // namespace platform
