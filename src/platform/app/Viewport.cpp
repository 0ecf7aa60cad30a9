/*
 * Computes the centred, aspect-true place of the design in a window and maps window points back
 * through it.
 */
#include "platform/app/Viewport.h"

#include <algorithm>
#include <cmath>

namespace platform {

Viewport Viewport::fit(PixelSize window, double designWidth, double designHeight) {
    if (window.width <= 0 || window.height <= 0 || designWidth <= 0 || designHeight <= 0) {
        return {};
    }
    // The tighter side decides: for a 720 x 1280 design in a 1000 x 1280 window the scale is
    // min(1.39, 1) = 1, giving width 720 and x = (1000 - 720) / 2 = 140.
    const double scale = std::min(window.width / designWidth, window.height / designHeight);
    const int width =
        std::clamp(static_cast<int>(std::lround(designWidth * scale)), 1, window.width);
    const int height =
        std::clamp(static_cast<int>(std::lround(designHeight * scale)), 1, window.height);
    return {(window.width - width) / 2, (window.height - height) / 2, width, height};
}

Point Viewport::toDesign(double windowX, double windowY, double designWidth,
                         double designHeight) const {
    // An empty viewport, which fit returns for sizes of zero or less, would divide by zero.
    if (width <= 0 || height <= 0) {
        return {};
    }
    return {(windowX - x) * designWidth / width, (windowY - y) * designHeight / height};
}

}  // namespace platform
