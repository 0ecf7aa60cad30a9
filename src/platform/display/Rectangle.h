/*
 * Box arithmetic on a corner and a size, with the right and bottom edges derived. Hit tests,
 * unions and intersections treat a negative size like a zero one, as empty.
 */
#pragma once

#include <algorithm>

#include "platform/display/Point.h"

namespace platform {

// An axis-aligned box; an empty box (zero width or height) holds no point and vanishes in unions.
struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool contains(Point p) const {
        // The right and bottom edges lie outside: x 0 with width 10 holds 0 but not 10, so boxes
        // side by side share no point.
        return !isEmpty() && p.x >= x && p.x < right() && p.y >= y && p.y < bottom();
    }
    Rectangle united(const Rectangle& other) const {
        if (other.isEmpty()) {
            return *this;
        }
        if (isEmpty()) {
            return other;
        }
        const double left = std::min(x, other.x);
        const double top = std::min(y, other.y);
        // The gap is covered too: spans 0 to 10 and 20 to 25 give width 25.
        return {left, top, std::max(right(), other.right()) - left,
                std::max(bottom(), other.bottom()) - top};
    }
    Rectangle intersected(const Rectangle& other) const {
        const double left = std::max(x, other.x);
        const double top = std::max(y, other.y);
        const double w = std::min(right(), other.right()) - left;
        const double h = std::min(bottom(), other.bottom()) - top;
        // Boxes that merely touch give the all-zero box, not a thin one at the shared edge.
        if (w <= 0 || h <= 0) {
            return {};
        }
        return {left, top, w, h};
    }

    friend bool operator==(const Rectangle&, const Rectangle&) = default;
};

}  // namespace platform
