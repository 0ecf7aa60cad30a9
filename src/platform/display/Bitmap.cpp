#include "platform/display/Bitmap.h"
#include "platform/display/SteadyPainter.h"

#include <cmath>

namespace platform {

namespace {
bool nearlyOne(double scale) {
    return scale > 0.999 && scale < 1.001;
}
}  // namespace

Bitmap::Bitmap(std::shared_ptr<const PictureSource> source, PixelSnapping snapping, bool smoothing)
    : source_(std::move(source)), snapping_(snapping), smoothing_(smoothing) {}

std::shared_ptr<const Picture> Bitmap::picture() const {
    if (painted_ || !source_) {
        return painted_;
    }
    return source_->picture();
}

void Bitmap::setPicture(std::shared_ptr<const PictureSource> source) {
    if (source != source_) {
        source_ = std::move(source);
        painted_.reset();
        invalidate();
    }
}

void Bitmap::setPixelSnapping(PixelSnapping snapping) {
    assignVisibly(snapping_, snapping);
}

void Bitmap::setSmoothing(bool on) {
    assignVisibly(smoothing_, on);
}

Rectangle Bitmap::contentBounds() const {
    if (!source_) {
        return {};
    }
    return {0, 0, static_cast<double>(source_->width()), static_cast<double>(source_->height())};
}

void Bitmap::paintContent(cairo_t* cr) const {
    if (!source_ || source_->width() <= 0 || source_->height() <= 0) {
        return;
    }
    const bool direct = source_->drawsDirectly();
    if (!direct && !painted_) {
        painted_ = source_->picture();
    }
    if (!direct && !painted_) {
        return;
    }
    cairo_matrix_t device;
    cairo_get_matrix(cr, &device);
    const bool unskewed = device.xy == 0 && device.yx == 0;
    const bool snap =
        snapping_ == PixelSnapping::Always || (snapping_ == PixelSnapping::Auto && unskewed &&
                                               nearlyOne(device.xx) && nearlyOne(device.yy));
    if (snap && unskewed) {
        device.x0 = std::round(device.x0);
        device.y0 = std::round(device.y0);
        cairo_set_matrix(cr, &device);
    }
    if (direct) {
        source_->drawInto(cr);
        return;
    }
    cairo_set_source_surface(cr, painted_->surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr),
                             smoothing_ ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    SteadyPainter::fillRectangle(cr, 0, 0, painted_->width(), painted_->height());
}

}  // namespace platform
