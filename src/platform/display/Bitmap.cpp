#include "platform/display/Bitmap.h"

#include <cmath>

namespace platform {

namespace {
bool nearlyOne(double scale) {
    return scale > 0.999 && scale < 1.001;
}
}  // namespace

Bitmap::Bitmap(std::shared_ptr<const Picture> picture, PixelSnapping snapping, bool smoothing)
    : picture_(std::move(picture)), snapping_(snapping), smoothing_(smoothing) {}

void Bitmap::setPicture(std::shared_ptr<const Picture> picture) {
    if (picture != picture_) {
        picture_ = std::move(picture);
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
    if (!picture_) {
        return {};
    }
    return {0, 0, static_cast<double>(picture_->width()), static_cast<double>(picture_->height())};
}

void Bitmap::paintContent(cairo_t* cr) const {
    if (!picture_ || picture_->width() == 0 || picture_->height() == 0) {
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
    cairo_set_source_surface(cr, picture_->surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr),
                             smoothing_ ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    cairo_rectangle(cr, 0, 0, picture_->width(), picture_->height());
    cairo_fill(cr);
}

}  // namespace platform
