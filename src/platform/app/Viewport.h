#pragma once

#include "platform/app/PixelSize.h"
#include "platform/display/Point.h"

namespace platform {

// Where the design frame stands in a window: as large as it fits with its aspect ratio kept,
// centred, the rest of the window left to bands.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    static Viewport fit(PixelSize window, double designWidth, double designHeight);
    // A point of the window in design coordinates; a point in a band lies outside the design.
    Point toDesign(double windowX, double windowY, double designWidth, double designHeight) const;
    PixelSize size() const { return {width, height}; }
    bool operator==(const Viewport&) const = default;
};

}  // namespace platform
