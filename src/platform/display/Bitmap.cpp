#include "platform/display/Bitmap.h"
#include "platform/display/SteadyPainter.h"

#include <algorithm>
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
    cairo_matrix_t device;
    cairo_get_matrix(cr, &device);
    const bool unskewed = device.xy == 0 && device.yx == 0;
    if (source_->paintsAtShownSize() && unskewed && device.xx > 0 && device.yy > 0) {
        paintAtShownSize(cr, device);
        return;
    }
    if (!painted_ || painted_->width() != source_->width() ||
        painted_->height() != source_->height()) {
        painted_ = source_->picture();
    }
    if (!painted_) {
        return;
    }
    const bool snap =
        snapping_ == PixelSnapping::Always || (snapping_ == PixelSnapping::Auto && unskewed &&
                                               nearlyOne(device.xx) && nearlyOne(device.yy));
    if (snap && unskewed) {
        device.x0 = std::round(device.x0);
        device.y0 = std::round(device.y0);
        cairo_set_matrix(cr, &device);
    }
    SteadyPainter::paintPicture(cr, painted_->surface(),
                                smoothing_ ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
}

void Bitmap::paintAtShownSize(cairo_t* cr, const cairo_matrix_t& device) const {
    // A drawing as large as a screen is painted only where it is drawn: a panel waiting beside
    // the screen holds no pixels.
    double clipLeft = 0;
    double clipTop = 0;
    double clipRight = 0;
    double clipBottom = 0;
    cairo_clip_extents(cr, &clipLeft, &clipTop, &clipRight, &clipBottom);
    if (clipRight <= 0 || clipBottom <= 0 || clipLeft >= source_->width() ||
        clipTop >= source_->height()) {
        return;
    }
    // The pixels cover the device pixels the bitmap covers, one to one from a whole pixel.
    const int width = std::max(1, static_cast<int>(std::lround(source_->width() * device.xx)));
    const int height = std::max(1, static_cast<int>(std::lround(source_->height() * device.yy)));
    if (!painted_ || painted_->width() != width || painted_->height() != height) {
        painted_ = source_->pictureAt(width, height);
    }
    if (!painted_) {
        return;
    }
    cairo_save(cr);
    cairo_matrix_t pixels;
    cairo_matrix_init_translate(&pixels, std::round(device.x0), std::round(device.y0));
    cairo_set_matrix(cr, &pixels);
    SteadyPainter::paintPicture(cr, painted_->surface(), CAIRO_FILTER_NEAREST);
    cairo_restore(cr);
    // Below a view drawn from a picture of its own, that picture holds the drawing until the
    // view changes, and then the drawing is painted again: a second copy would only be memory.
    if (topmostCachedView() != nullptr) {
        painted_.reset();
    }
}

}  // namespace platform
