/*
 * Records drawing calls as a list of commands and keeps the box around them up to date, calling
 * onChange_ after a change. Nothing is drawn until replay walks the list: it gathers shapes into
 * one cairo path and hands that path to a flush function when the fill or line style changes.
 * Painting, hit testing and mask building are three flush functions over the same walk. Shape
 * coordinates that are not finite are dropped before they are recorded, which keeps them out of
 * both the box and cairo.
 */
#include "platform/display/Graphics.h"
#include "platform/display/SteadyPainter.h"

#include <cmath>
#include <numbers>

namespace platform {

namespace {

void setSourceRgba(cairo_t* cr, uint32_t color, double alpha) {
    cairo_set_source_rgba(cr, ((color >> 16) & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0,
                          (color & 0xFF) / 255.0, std::clamp(alpha, 0.0, 1.0));
}

// Draws the unit circle under a transform that stretches it to the box, then restores the
// transform, so that a later stroke keeps an even width. The box must have positive sides, as a
// scale of 0 puts cairo into an error state.
void addEllipse(cairo_t* cr, const Rectangle& box) {
    cairo_save(cr);
    cairo_translate(cr, box.x + box.width / 2, box.y + box.height / 2);
    cairo_scale(cr, box.width / 2, box.height / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void addRoundRect(cairo_t* cr, const Rectangle& box, double ellipseWidth, double ellipseHeight) {
    // Corners take at most half of each side: a 100 x 40 box with ellipses of 60 x 60 gets rx = 30
    // and ry = 20. A radius of 0 leaves a plain rectangle, which also avoids scaling by 0.
    const double rx = std::clamp(ellipseWidth / 2, 0.0, box.width / 2);
    const double ry = std::clamp(ellipseHeight / 2, 0.0, box.height / 2);
    if (rx <= 0 || ry <= 0) {
        cairo_rectangle(cr, box.x, box.y, box.width, box.height);
        return;
    }
    const double pi = std::numbers::pi;
    auto corner = [cr, rx, ry](double cx, double cy, double from) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, from, from + std::numbers::pi / 2);
        cairo_restore(cr);
    };
    // Clockwise from the top right; cairo_arc joins each arc to the one before with a straight
    // line, which makes the sides.
    cairo_new_sub_path(cr);
    corner(box.right() - rx, box.y + ry, -pi / 2);
    corner(box.right() - rx, box.bottom() - ry, 0);
    corner(box.x + rx, box.bottom() - ry, pi / 2);
    corner(box.x + rx, box.y + ry, pi);
    cairo_close_path(cr);
}

// One process-wide 1 x 1 context for hit tests of drawings, made again should an odd path
// ever leave it in cairo's error state.
cairo_t* scratchContext() {
    static cairo_t* context = nullptr;
    // A cairo error sticks to its context, so a failed one can only be replaced.
    if (context != nullptr && cairo_status(context) != CAIRO_STATUS_SUCCESS) {
        cairo_destroy(context);
        context = nullptr;
    }
    if (context == nullptr) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
        context = cairo_create(surface);
        cairo_surface_destroy(surface);
    }
    return context;
}

bool isFinitePoint(double x, double y) {
    return std::isfinite(x) && std::isfinite(y);
}

bool isFiniteBox(double x, double y, double w, double h) {
    return std::isfinite(x) && std::isfinite(y) && std::isfinite(w) && std::isfinite(h);
}

}  // namespace

Graphics::Graphics(std::function<void()> onChange) : onChange_(std::move(onChange)) {}

void Graphics::record(Command command, Rectangle extent) {
    commands_.push_back(std::move(command));
    // A line reaches half its thickness past the shape: a 100 x 50 box at (10, 10) under a line of
    // 4 adds (8, 8) with 104 x 54. Style commands and moves pass an empty extent and leave the
    // bounds alone.
    if (!extent.isEmpty()) {
        const double pad = lineThickness_ / 2;
        bounds_ = bounds_.united(
            {extent.x - pad, extent.y - pad, extent.width + 2 * pad, extent.height + 2 * pad});
    } else if (lineThickness_ > 0 && (extent.width > 0 || extent.height > 0)) {
        // A horizontal or vertical line has a box as thick as its line.
        const double pad = lineThickness_ / 2;
        bounds_ = bounds_.united(
            {extent.x - pad, extent.y - pad, extent.width + 2 * pad, extent.height + 2 * pad});
    }
    if (onChange_) {
        onChange_();
    }
}

void Graphics::clear() {
    // Each call that changes the pen, the line or the bounds also records a command, so with no
    // commands there is nothing to reset and onChange_ stays quiet.
    if (commands_.empty()) {
        return;
    }
    commands_.clear();
    bounds_ = {};
    pen_ = {};
    lineThickness_ = 0;
    if (onChange_) {
        onChange_();
    }
}

void Graphics::beginFill(uint32_t color, double alpha) {
    record(Fill{color, alpha}, {});
}

void Graphics::beginGradientFill(GradientType type, std::vector<GradientStop> stops,
                                 Rectangle box) {
    record(GradientFill{type, std::move(stops), box}, {});
}

void Graphics::endFill() {
    record(EndFill{}, {});
}

void Graphics::lineStyle(double thickness, uint32_t color, double alpha) {
    // Kept as a member too, because record pads later extents by it; replay turns a thickness of 0
    // into no line.
    lineThickness_ = std::isfinite(thickness) && thickness > 0 ? thickness : 0;
    record(LineStyle{lineThickness_, color, alpha}, {});
}

void Graphics::moveTo(double x, double y) {
    if (!isFinitePoint(x, y)) {
        return;
    }
    pen_ = {x, y};
    record(MoveTo{pen_}, {});
}

void Graphics::lineTo(double x, double y) {
    if (!isFinitePoint(x, y)) {
        return;
    }
    const Rectangle extent{std::min(pen_.x, x), std::min(pen_.y, y), std::abs(x - pen_.x),
                           std::abs(y - pen_.y)};
    pen_ = {x, y};
    record(LineTo{pen_}, extent);
}

void Graphics::curveTo(double controlX, double controlY, double anchorX, double anchorY) {
    if (!isFinitePoint(controlX, controlY) || !isFinitePoint(anchorX, anchorY)) {
        return;
    }
    // The control point counts as part of the box, which can so be larger than the curve: from (0,
    // 0) over (50, 100) to (100, 0) the box is 100 high though the curve turns at y = 50.
    const double left = std::min({pen_.x, controlX, anchorX});
    const double top = std::min({pen_.y, controlY, anchorY});
    const Rectangle extent{left, top, std::max({pen_.x, controlX, anchorX}) - left,
                           std::max({pen_.y, controlY, anchorY}) - top};
    pen_ = {anchorX, anchorY};
    record(CurveTo{{controlX, controlY}, pen_}, extent);
}

void Graphics::drawRect(double x, double y, double width, double height) {
    if (isFiniteBox(x, y, width, height)) {
        record(Rect{{x, y, width, height}}, {x, y, width, height});
    }
}

void Graphics::drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                             double ellipseHeight) {
    if (isFiniteBox(x, y, width, height)) {
        record(RoundRect{{x, y, width, height}, ellipseWidth, ellipseHeight},
               {x, y, width, height});
    }
}

void Graphics::drawCircle(double x, double y, double radius) {
    // A negative or NaN radius gives a box that drawEllipse refuses.
    drawEllipse(x - radius, y - radius, 2 * radius, 2 * radius);
}

void Graphics::drawEllipse(double x, double y, double width, double height) {
    if (isFiniteBox(x, y, width, height) && width > 0 && height > 0) {
        record(Ellipse{{x, y, width, height}}, {x, y, width, height});
    }
}

void Graphics::replay(cairo_t* cr, const std::function<bool(cairo_t*, const Style&)>& flush) const {
    Style style;
    bool hasPath = false;
    // Ends a run. flush sees the path only if a shape, line or curve was added, since moves alone
    // leave hasPath false. The path is cleared either way, so no shape is handed out twice.
    auto endRun = [&] {
        const bool stop = hasPath && flush(cr, style);
        cairo_new_path(cr);
        hasPath = false;
        return stop;
    };
    cairo_new_path(cr);
    for (const Command& command : commands_) {
        bool stop = false;
        if (std::holds_alternative<Fill>(command) ||
            std::holds_alternative<GradientFill>(command)) {
            // The old run ends before the style changes, as its shapes belong to the old style:
            // fill A, rectangle, fill B, rectangle flushes the first rectangle with A here and the
            // second with B at the next style change or the end. style points into commands_, so
            // flush must not change the list.
            stop = endRun();
            style.fill = &command;
        } else if (std::holds_alternative<EndFill>(command)) {
            stop = endRun();
            style.fill = nullptr;
        } else if (const auto* line = std::get_if<LineStyle>(&command)) {
            stop = endRun();
            style.line = line->thickness > 0 ? line : nullptr;
        } else if (const auto* move = std::get_if<MoveTo>(&command)) {
            cairo_move_to(cr, move->to.x, move->to.y);
        } else if (const auto* to = std::get_if<LineTo>(&command)) {
            if (!cairo_has_current_point(cr)) {
                cairo_move_to(cr, 0, 0);
            }
            cairo_line_to(cr, to->to.x, to->to.y);
            hasPath = true;
        } else if (const auto* curve = std::get_if<CurveTo>(&command)) {
            if (!cairo_has_current_point(cr)) {
                cairo_move_to(cr, 0, 0);
            }
            double x0 = 0, y0 = 0;
            cairo_get_current_point(cr, &x0, &y0);
            // A quadratic curve as the cubic with the same shape.
            const Point c = curve->control;
            // From (0, 0) with control (30, 60) to (60, 0), the cubic's controls are (20, 40) and
            // (40, 40).
            cairo_curve_to(cr, x0 + 2.0 / 3 * (c.x - x0), y0 + 2.0 / 3 * (c.y - y0),
                           curve->to.x + 2.0 / 3 * (c.x - curve->to.x),
                           curve->to.y + 2.0 / 3 * (c.y - curve->to.y), curve->to.x, curve->to.y);
            hasPath = true;
        } else if (const auto* rect = std::get_if<Rect>(&command)) {
            cairo_rectangle(cr, rect->box.x, rect->box.y, rect->box.width, rect->box.height);
            hasPath = true;
        } else if (const auto* round = std::get_if<RoundRect>(&command)) {
            addRoundRect(cr, round->box, round->ellipseWidth, round->ellipseHeight);
            hasPath = true;
        } else if (const auto* ellipse = std::get_if<Ellipse>(&command)) {
            addEllipse(cr, ellipse->box);
            hasPath = true;
        }
        if (stop) {
            return;
        }
    }
    // The last run has no style command after it to end it.
    endRun();
}

void Graphics::paint(cairo_t* cr) const {
    replay(cr, [](cairo_t* context, const Style& style) {
        // The fill goes first so that the line lies over its edge, and the stroke counts on the
        // path still standing after the fill.
        if (style.fill != nullptr) {
            if (const auto* fill = std::get_if<Fill>(style.fill)) {
                setSourceRgba(context, fill->color, fill->alpha);
                SteadyPainter::fill(context);
            } else if (const auto* gradient = std::get_if<GradientFill>(style.fill)) {
                const Rectangle& box = gradient->box;
                // A radial gradient reaches ratio 255 at half the longer side, so a 100 x 40 box
                // has a radius of 50. Stops map 0..255 to 0..1: a ratio of 51 lies at 0.2.
                cairo_pattern_t* pattern =
                    gradient->type == GradientType::Linear
                        ? cairo_pattern_create_linear(box.x, box.y, box.right(), box.y)
                        : cairo_pattern_create_radial(box.x + box.width / 2, box.y + box.height / 2,
                                                      0, box.x + box.width / 2,
                                                      box.y + box.height / 2,
                                                      std::max(box.width, box.height) / 2);
                for (const GradientStop& stop : gradient->stops) {
                    cairo_pattern_add_color_stop_rgba(
                        pattern, std::clamp(stop.ratio / 255.0, 0.0, 1.0),
                        ((stop.color >> 16) & 0xFF) / 255.0, ((stop.color >> 8) & 0xFF) / 255.0,
                        (stop.color & 0xFF) / 255.0, std::clamp(stop.alpha, 0.0, 1.0));
                }
                cairo_set_source(context, pattern);
                SteadyPainter::fill(context);
                // The context keeps its own reference, so this gives up only ours.
                cairo_pattern_destroy(pattern);
            }
        }
        if (style.line != nullptr) {
            setSourceRgba(context, style.line->color, style.line->alpha);
            cairo_set_line_width(context, style.line->thickness);
            SteadyPainter::stroke(context);
        }
        return false;
    });
}

void Graphics::appendPath(cairo_t* cr) const {
    // Every shape counts for a mask, filled or not: collect them all into one path.
    Graphics shapesOnly;
    // Without style commands the replay is one single run, so its flush is called at most once.
    for (const Command& command : commands_) {
        if (!std::holds_alternative<Fill>(command) &&
            !std::holds_alternative<GradientFill>(command) &&
            !std::holds_alternative<EndFill>(command) &&
            !std::holds_alternative<LineStyle>(command)) {
            shapesOnly.commands_.push_back(command);
        }
    }
    cairo_path_t* collected = nullptr;
    shapesOnly.replay(cr, [&collected](cairo_t* context, const Style&) {
        // Copied, because replay clears the path right after flush returns.
        collected = cairo_copy_path(context);
        return true;
    });
    if (collected != nullptr) {
        cairo_append_path(cr, collected);
        cairo_path_destroy(collected);
    }
}

bool Graphics::contains(Point p) const {
    // Points outside the box are refused without a replay.
    if (!bounds_.contains(p)) {
        return false;
    }
    cairo_t* cr = scratchContext();
    bool hit = false;
    replay(cr, [&hit, p](cairo_t* context, const Style& style) {
        // The interior counts only under an open fill; an unfilled outline is hit on its line
        // alone. Alpha plays no part, so a fully transparent fill still takes the point.
        hit = style.fill != nullptr && cairo_in_fill(context, p.x, p.y);
        if (!hit && style.line != nullptr) {
            cairo_set_line_width(context, style.line->thickness);
            hit = cairo_in_stroke(context, p.x, p.y);
        }
        return hit;
    });
    cairo_new_path(cr);
    return hit;
}

}  // namespace platform
