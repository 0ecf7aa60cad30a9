#pragma once

#include <algorithm>
#include <cmath>

#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"

namespace platform {

// A 2-D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }

    // The transform that applies `first`, then this one.
    Matrix operator*(const Matrix& first) const {
        return {a * first.a + c * first.b,        b * first.a + d * first.b,
                a * first.c + c * first.d,        b * first.c + d * first.d,
                a * first.tx + c * first.ty + tx, b * first.tx + d * first.ty + ty};
    }

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // The inverse; a degenerate transform (a view scaled to 0) maps everything to the origin.
    Matrix inverted() const {
        const double det = a * d - b * c;
        if (det == 0 || !std::isfinite(det)) {
            return {0, 0, 0, 0, 0, 0};
        }
        return {
            d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }

    // The axis-aligned box around the transformed corners of r.
    Rectangle apply(const Rectangle& r) const {
        if (r.isEmpty()) {
            return {};
        }
        if (b == 0 && c == 0) {
            // Not turned: the corners' box is the box of two of them.
            const double x1 = a * r.x + tx;
            const double x2 = a * r.right() + tx;
            const double y1 = d * r.y + ty;
            const double y2 = d * r.bottom() + ty;
            return {std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)};
        }
        const Point corners[] = {apply(Point{r.x, r.y}), apply(Point{r.right(), r.y}),
                                 apply(Point{r.x, r.bottom()}),
                                 apply(Point{r.right(), r.bottom()})};
        double left = corners[0].x, right = left, top = corners[0].y, bottom = top;
        for (const Point& p : corners) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
        return {left, top, right - left, bottom - top};
    }

    friend bool operator==(const Matrix&, const Matrix&) = default;
};

}  // namespace platform
