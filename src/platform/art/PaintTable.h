#pragma once

#include "platform/art/CairoPen.h"
#include "platform/art/PaintRequest.h"

#include <functional>
#include <string_view>
#include <unordered_map>

namespace platform {

// A painter for each style family (the style's first word).
using PaintTable =
    std::unordered_map<std::string_view, std::function<void(const CairoPen&, const PaintRequest&)>>;

}  // namespace platform
