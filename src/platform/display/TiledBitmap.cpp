/*
 * Fills an area from the origin with copies of one tile by letting cairo repeat it as a pattern.
 */
#include "platform/display/TiledBitmap.h"

#include "platform/display/SteadyPainter.h"

namespace platform {

TiledBitmap::TiledBitmap(std::shared_ptr<const Picture> tile, double width, double height)
    : tile_(std::move(tile)), width_(width), height_(height) {}

void TiledBitmap::paintContent(cairo_t* cr) const {
    // Without a tile that has a positive width and height there is nothing to repeat, so nothing
    // is drawn.
    if (!tile_ || tile_->width() <= 0 || tile_->height() <= 0) {
        return;
    }
    cairo_set_source_surface(cr, tile_->surface(), 0, 0);
    // Extend and filter belong to the pattern that cairo_set_source_surface has just installed, so
    // they must be set after it. Without the repeat, cairo would paint the tile once.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    SteadyPainter::fillRectangle(cr, 0, 0, width_, height_);
}

}  // namespace platform
