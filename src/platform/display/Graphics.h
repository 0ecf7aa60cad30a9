#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <variant>
#include <vector>

#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"

namespace platform {

// A recorded vector drawing: fills, lines and shapes, replayed by the renderer. A shape drawn
// while a fill is open becomes part of that fill, which closes at endFill, at the next fill
// or at the end of the drawing. Colours are 0xRRGGBB with a separate alpha.
class Graphics {
public:
    enum class GradientType { Linear, Radial };
    struct GradientStop {
        uint32_t color = 0;
        double alpha = 1;
        double ratio = 0;  // 0..255 along the gradient, as in the editor's tools
    };

    // owner's invalidate runs on every change.
    explicit Graphics(std::function<void()> onChange = {});

    void clear();
    void beginFill(uint32_t color, double alpha = 1);
    // A gradient across box (linear: left to right; radial: from the box's centre outwards).
    void beginGradientFill(GradientType type, std::vector<GradientStop> stops, Rectangle box);
    void endFill();
    // thickness <= 0 or NaN draws no lines from here on.
    void lineStyle(double thickness, uint32_t color = 0, double alpha = 1);
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double controlX, double controlY, double anchorX, double anchorY);
    void drawRect(double x, double y, double width, double height);
    // ellipseWidth and ellipseHeight are the full sizes of the rounded corners' ellipses.
    void drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                       double ellipseHeight);
    void drawRoundRect(double x, double y, double width, double height, double ellipseSize) {
        drawRoundRect(x, y, width, height, ellipseSize, ellipseSize);
    }
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double width, double height);

    bool empty() const { return commands_.empty(); }
    // The box around everything drawn, lines included.
    Rectangle bounds() const { return bounds_; }
    // Whether a point lies on a fill or a line of the drawing.
    bool contains(Point p) const;
    // Draws the recording into cr with its current transform.
    void paint(cairo_t* cr) const;
    // Adds every drawn shape to cr's path, for clipping to the drawing (masks).
    void appendPath(cairo_t* cr) const;

private:
    struct Fill {
        uint32_t color;
        double alpha;
    };
    struct GradientFill {
        GradientType type;
        std::vector<GradientStop> stops;
        Rectangle box;
    };
    struct EndFill {};
    struct LineStyle {
        double thickness;
        uint32_t color;
        double alpha;
    };
    struct MoveTo {
        Point to;
    };
    struct LineTo {
        Point to;
    };
    struct CurveTo {
        Point control;
        Point to;
    };
    struct Rect {
        Rectangle box;
    };
    struct RoundRect {
        Rectangle box;
        double ellipseWidth;
        double ellipseHeight;
    };
    struct Ellipse {
        Rectangle box;
    };
    using Command = std::variant<Fill, GradientFill, EndFill, LineStyle, MoveTo, LineTo, CurveTo,
                                 Rect, RoundRect, Ellipse>;

    struct Style {
        const Command* fill = nullptr;  // a Fill or a GradientFill
        const LineStyle* line = nullptr;
    };
    // Replays the shapes into cr's path; flush runs whenever a run of one style ends, with the
    // path of that run, and returns true to stop the replay.
    void replay(cairo_t* cr, const std::function<bool(cairo_t*, const Style&)>& flush) const;
    void record(Command command, Rectangle extent);

    std::vector<Command> commands_;
    Rectangle bounds_;
    Point pen_;
    double lineThickness_ = 0;
    std::function<void()> onChange_;
};

}  // namespace platform
