/*
 * Cuts the picture's height once, in the constructor, into three source bands that add up to it.
 * Setting a height changes only the drawn height, so each paint works out the drawn bands afresh
 * and hands them to paintBand, which maps one source band onto one strip.
 */
#include "platform/display/ThreeSliceBitmap.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// NaN, either infinity and negatives all become 0.
double finiteOrZero(double value) {
    return std::isfinite(value) ? std::max(0.0, value) : 0.0;
}
}  // namespace

ThreeSliceBitmap::ThreeSliceBitmap(std::shared_ptr<const Picture> picture, double middleTop,
                                   double middleLength)
    : picture_(std::move(picture)) {
    const double pictureHeight = picture_ ? picture_->height() : 0;
    width_ = picture_ ? picture_->width() : 0;
    // The top is clamped first and the middle gets what is left: for a picture 30 high, 10 and 50
    // give bands of 10, 20 and 0.
    top_ = std::min(finiteOrZero(middleTop), pictureHeight);
    middle_ = std::min(finiteOrZero(middleLength), pictureHeight - top_);
    bottom_ = pictureHeight - top_ - middle_;
    height_ = pictureHeight;
}

void ThreeSliceBitmap::setHeight(double height) {
    assignVisibly(height_, finiteOrZero(height));
}

Rectangle ThreeSliceBitmap::contentBounds() const {
    return {0, 0, width_, height_};
}

void ThreeSliceBitmap::paintContent(cairo_t* cr) const {
    if (!picture_ || width_ <= 0 || height_ <= 0) {
        return;
    }
    // Shorter than its caps: the caps share the height in proportion and the middle vanishes.
    const double caps = capsHeight();
    // Caps of 10 and 10 at height 15 give 0.75: each draws 7.5 high, leaving the middle 0.
    const double squeeze = caps > height_ ? height_ / caps : 1.0;
    const double top = top_ * squeeze;
    const double bottom = bottom_ * squeeze;
    paintBand(cr, 0, top_, 0, top);
    paintBand(cr, top_, middle_, top, height_ - top - bottom);
    paintBand(cr, top_ + middle_, bottom_, height_ - bottom, bottom);
}

void ThreeSliceBitmap::paintBand(cairo_t* cr, double sourceTop, double sourceHeight, double top,
                                 double height) const {
    // Also keeps the division below from a zero sourceHeight.
    if (sourceHeight <= 0 || height <= 0) {
        return;
    }
    // Each band is its own source, padded at its edges, so no band bleeds into the next.
    cairo_surface_t* band =
        cairo_surface_create_for_rectangle(picture_->surface(), 0, sourceTop, width_, sourceHeight);
    cairo_save(cr);
    // The clip must bound the strip, since a padded source would paint beyond it.
    cairo_rectangle(cr, 0, top, width_, height);
    cairo_clip(cr);
    cairo_translate(cr, 0, top);
    cairo_scale(cr, 1, height / sourceHeight);
    cairo_set_source_surface(cr, band, 0, 0);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_paint(cr);
    // Drops only this reference; the source pattern holds its own.
    cairo_surface_destroy(band);
    cairo_restore(cr);
}

}  // namespace platform
