#include "platform/display/SteadyPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace platform {

namespace {

// The whole device pixels that a box of user space covers, within the target's own.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool isEmpty() const { return right <= left || bottom <= top; }
};

PixelBox deviceBox(cairo_t* cr, double x1, double y1, double x2, double y2) {
    std::array<std::array<double, 2>, 4> corners{{{x1, y1}, {x2, y1}, {x1, y2}, {x2, y2}}};
    double left = INFINITY;
    double top = INFINITY;
    double right = -INFINITY;
    double bottom = -INFINITY;
    for (auto& [x, y] : corners) {
        cairo_user_to_device(cr, &x, &y);
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
    }
    cairo_surface_t* target = cairo_get_target(cr);
    const double width = cairo_image_surface_get_width(target);
    const double height = cairo_image_surface_get_height(target);
    return {static_cast<int>(std::floor(std::clamp(left, 0.0, width))),
            static_cast<int>(std::floor(std::clamp(top, 0.0, height))),
            static_cast<int>(std::ceil(std::clamp(right, 0.0, width))),
            static_cast<int>(std::ceil(std::clamp(bottom, 0.0, height)))};
}

void copyStrokeStyle(cairo_t* from, cairo_t* to) {
    cairo_set_line_width(to, cairo_get_line_width(from));
    cairo_set_line_cap(to, cairo_get_line_cap(from));
    cairo_set_line_join(to, cairo_get_line_join(from));
    cairo_set_miter_limit(to, cairo_get_miter_limit(from));
    const int dashes = cairo_get_dash_count(from);
    if (dashes > 0) {
        std::vector<double> dash(static_cast<std::size_t>(dashes));
        double offset = 0;
        cairo_get_dash(from, dash.data(), &offset);
        cairo_set_dash(to, dash.data(), dashes, offset);
    }
}

void throughMask(cairo_t* cr, bool stroke) {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    if (stroke) {
        cairo_stroke_extents(cr, &x1, &y1, &x2, &y2);
    } else {
        cairo_fill_extents(cr, &x1, &y1, &x2, &y2);
    }
    const PixelBox box = deviceBox(cr, x1, y1, x2, y2);
    if (box.isEmpty()) {
        return;
    }
    cairo_surface_t* mask =
        cairo_image_surface_create(CAIRO_FORMAT_A8, box.right - box.left, box.bottom - box.top);
    cairo_t* painter = cairo_create(mask);
    cairo_matrix_t userToDevice;
    cairo_get_matrix(cr, &userToDevice);
    cairo_translate(painter, -box.left, -box.top);
    cairo_transform(painter, &userToDevice);
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_append_path(painter, path);
    cairo_path_destroy(path);
    cairo_set_antialias(painter, cairo_get_antialias(cr));
    cairo_set_tolerance(painter, cairo_get_tolerance(cr));
    if (stroke) {
        copyStrokeStyle(cr, painter);
        cairo_stroke(painter);
    } else {
        cairo_set_fill_rule(painter, cairo_get_fill_rule(cr));
        cairo_fill(painter);
    }
    cairo_destroy(painter);
    // The source keeps the user space it was set in.
    cairo_matrix_t saved;
    cairo_get_matrix(cr, &saved);
    cairo_identity_matrix(cr);
    cairo_mask_surface(cr, mask, box.left, box.top);
    cairo_set_matrix(cr, &saved);
    cairo_surface_destroy(mask);
}

// A rectangle of user space in device space, when the user space is not turned.
std::optional<std::array<double, 4>> unturnedDeviceBox(cairo_t* cr, double x, double y,
                                                       double width, double height) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    if (m.xy != 0 || m.yx != 0) {
        return std::nullopt;
    }
    double left = x;
    double top = y;
    double right = x + width;
    double bottom = y + height;
    cairo_user_to_device(cr, &left, &top);
    cairo_user_to_device(cr, &right, &bottom);
    return std::array<double, 4>{std::min(left, right), std::min(top, bottom),
                                 std::max(left, right), std::max(top, bottom)};
}

bool coversWholePixels(cairo_t* cr, double x, double y, double width, double height) {
    const auto box = unturnedDeviceBox(cr, x, y, width, height);
    return box && std::all_of(box->begin(), box->end(),
                              [](double edge) { return edge == std::round(edge); });
}

// The nearest device pixel edge; halves go right, so that a width of whole pixels stays whole.
double pixelEdge(double position) {
    return std::floor(position + 0.5);
}

// Pixman samples a picture through a transform in 16.16 fixed point, and cairo corrects the
// transform's rounding at the middle of the area it composites: unless the transform is exact
// there, a part of the frame samples the picture otherwise than the whole frame does. Entries
// that are multiples of 2^-15 stay exact at the middle of any area of whole pixels.
double steadyEntry(double entry) {
    constexpr double kSteps = 32768;
    return std::round(entry * kSteps) / kSteps;
}

// Sets picture as the source, sampled through toPicture (device to picture pixels).
void setPictureSource(cairo_t* cr, cairo_surface_t* picture, const cairo_matrix_t& toPicture,
                      cairo_filter_t filter) {
    cairo_matrix_t steady;
    cairo_matrix_init(&steady, steadyEntry(toPicture.xx), steadyEntry(toPicture.yx),
                      steadyEntry(toPicture.xy), steadyEntry(toPicture.yy),
                      steadyEntry(toPicture.x0), steadyEntry(toPicture.y0));
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(picture);
    cairo_pattern_set_matrix(pattern, &steady);
    cairo_pattern_set_filter(pattern, filter);
    cairo_matrix_t userToDevice;
    cairo_get_matrix(cr, &userToDevice);
    // A source set in device space samples in device space, whatever the user space.
    cairo_identity_matrix(cr);
    cairo_set_source(cr, pattern);
    cairo_set_matrix(cr, &userToDevice);
    cairo_pattern_destroy(pattern);
}

// A user space that is the device's moved by whole pixels.
bool isWholePixelShift(const cairo_matrix_t& m) {
    return m.xx == 1 && m.yy == 1 && m.xy == 0 && m.yx == 0 && m.x0 == std::round(m.x0) &&
           m.y0 == std::round(m.y0);
}

}  // namespace

void SteadyPainter::paintPicture(cairo_t* cr, cairo_surface_t* picture, cairo_filter_t filter) {
    cairo_matrix_t userToDevice;
    cairo_get_matrix(cr, &userToDevice);
    if (isWholePixelShift(userToDevice)) {
        // Pixel for pixel, the picture already covers whole pixels and samples exactly: painted
        // within its own extents it skips building and cutting a path.
        cairo_set_source_surface(cr, picture, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), filter);
        cairo_paint(cr);
        return;
    }
    const int width = cairo_image_surface_get_width(picture);
    const int height = cairo_image_surface_get_height(picture);
    cairo_matrix_t toPicture;
    cairo_get_matrix(cr, &toPicture);
    if (cairo_matrix_invert(&toPicture) != CAIRO_STATUS_SUCCESS) {
        return;
    }
    cairo_save(cr);
    setPictureSource(cr, picture, toPicture, filter);
    if (const auto box = unturnedDeviceBox(cr, 0, 0, width, height)) {
        const auto [left, top, right, bottom] = *box;
        cairo_identity_matrix(cr);
        cairo_rectangle(cr, pixelEdge(left), pixelEdge(top), pixelEdge(right) - pixelEdge(left),
                        pixelEdge(bottom) - pixelEdge(top));
        cairo_fill(cr);
    } else {
        fillRectangle(cr, 0, 0, width, height);
    }
    cairo_restore(cr);
}

void SteadyPainter::fill(cairo_t* cr) {
    throughMask(cr, false);
}

void SteadyPainter::stroke(cairo_t* cr) {
    throughMask(cr, true);
}

void SteadyPainter::fillRectangle(cairo_t* cr, double x, double y, double width, double height) {
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, width, height);
    if (coversWholePixels(cr, x, y, width, height)) {
        cairo_fill(cr);
        return;
    }
    throughMask(cr, false);
    cairo_new_path(cr);
}

void SteadyPainter::clipRectangle(cairo_t* cr, double x, double y, double width, double height) {
    cairo_new_path(cr);
    const auto box = unturnedDeviceBox(cr, x, y, width, height);
    if (!box) {
        cairo_rectangle(cr, x, y, width, height);
        cairo_clip(cr);
        return;
    }
    cairo_matrix_t userToDevice;
    cairo_get_matrix(cr, &userToDevice);
    cairo_identity_matrix(cr);
    const auto [left, top, right, bottom] = *box;
    cairo_rectangle(cr, pixelEdge(left), pixelEdge(top), pixelEdge(right) - pixelEdge(left),
                    pixelEdge(bottom) - pixelEdge(top));
    cairo_clip(cr);
    cairo_set_matrix(cr, &userToDevice);
}

}  // namespace platform
