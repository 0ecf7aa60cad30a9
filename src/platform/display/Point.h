/*
 * A pair of coordinates, zero by default and compared exactly.
 */
#pragma once

namespace platform {

struct Point {
    double x = 0;
    double y = 0;

    friend bool operator==(const Point&, const Point&) = default;
};

}  // namespace platform
