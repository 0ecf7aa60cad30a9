#pragma once

#include <cairo.h>

namespace platform {

// Fills and strokes that come out the same, pixel for pixel, whatever the clip. Cairo cuts a
// path at the clip before it rasterizes it, which moves antialiased edges by a level here and
// there, far from the clip too; so a frame drawn in part would differ from one drawn whole.
// These rasterize the path into a mask of its own, over its extents within the target, and
// composite the source through that mask and the clip. Each keeps the path, as the cairo
// calls ending in _preserve do.
class SteadyPainter {
public:
    static void fill(cairo_t* cr);
    static void stroke(cairo_t* cr);
    // A rectangle of user space; one covering whole device pixels goes straight to the target.
    static void fillRectangle(cairo_t* cr, double x, double y, double width, double height);
    // Clips to a rectangle of user space, its edges moved to the nearest device pixel edges
    // when the user space is not turned: cairo draws glyphs cut by a clip of part pixels
    // otherwise than glyphs that are not.
    static void clipRectangle(cairo_t* cr, double x, double y, double width, double height);
    // Paints picture with its corner at the user origin over its own size, sampled the same in
    // any part of the frame. In a user space that is not turned, it covers wholly the device
    // pixels whose centres it covers: cairo antialiases a rectangle's edges otherwise in a part
    // of the frame than in the whole, and pictures that meet leave no seam.
    static void paintPicture(cairo_t* cr, cairo_surface_t* picture, cairo_filter_t filter);
};

}  // namespace platform
