#pragma once

#include <memory>

#include "platform/picture/PictureCache.h"

namespace killrw {

// The frames of decoded figure parts, kept for being drawn again soon. Figures are drawn from
// cached bitmaps, so a frame is painted again only after a recomposition; a sixteen-seat table
// of composed figures fits well within the budget.
class PartPictureCache {
public:
    static constexpr std::size_t kBudgetBytes = std::size_t{8} << 20;
    static const std::shared_ptr<platform::PictureCache>& shared() {
        static const auto cache = std::make_shared<platform::PictureCache>(kBudgetBytes);
        return cache;
    }
};

}  // namespace killrw
