#pragma once

#include <cstddef>

#include "platform/display/Point.h"

namespace platform {

class DisplayObject;

// What a backend reports of one finger (or of the mouse while its button is held).
enum class TouchPhase { Begin, Move, End };

// Begin, Move and End follow a finger (or the pressed mouse); Tap is a touch that began and
// ended on the same view; Over and Out report a touch entering or leaving a view while held.
enum class TouchType { Begin, Move, End, Tap, Over, Out };
inline constexpr std::size_t kTouchTypeCount = 6;

// One input event on its way from the hit view (target) up through its ancestors.
struct TouchEvent {
    TouchType type = TouchType::Tap;
    int touchId = 0;
    Point rootPoint;  // design-space point in the coordinates of the tree's root
    DisplayObject* target = nullptr;
    DisplayObject* currentTarget = nullptr;
    bool propagationStopped = false;

    // The point in the coordinates of the view whose handler runs.
    Point localPoint() const;
    void stopPropagation() { propagationStopped = true; }
};

}  // namespace platform
