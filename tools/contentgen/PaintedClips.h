#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ContentSink.h"

namespace contentgen {

// Helpers shared by the kinds that paint their own animations and pictures.
class PaintedClips {
public:
    // Paints frame n (1 to frames) of a clip.
    using PaintFrame = std::function<void(cairo_t* cr, int frame)>;

    // Adds the frames of one symbol to the draft, as entries "<id>/<n>.png", and returns the
    // symbol's manifest element: every frame a picture of width x height at (0, 0).
    static std::string addSymbol(AnimationDraft& draft, const std::string& id, int frames,
                                 int width, int height, const PaintFrame& paint);
    // A JPEG of the painting (on an opaque background the painter lays itself), the way the
    // content server hands out photos and thumbnails.
    static std::vector<uint8_t> paintJpeg(int width, int height, const ContentSink::Paint& paint);

    static void setSource(cairo_t* cr, uint32_t rgb, double alpha = 1);
    // A five-pointed star of outer radius r centred on (x, y), as a path.
    static void starPath(cairo_t* cr, double x, double y, double r);
};

}  // namespace contentgen
