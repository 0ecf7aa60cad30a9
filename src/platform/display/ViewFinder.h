#pragma once

#include <string_view>

#include "platform/display/DisplayObject.h"

namespace platform {

// Searches of a shown tree for test drivers.
class ViewFinder {
public:
    // The first view of that name, depth-first from the top-most child down, or nullptr.
    static DisplayObject* findByName(DisplayObject& root, std::string_view name);
    // The same, among views that are shown.
    static DisplayObject* findShown(DisplayObject& root, std::string_view name);
    // The same, among views that are shown and could take a touch.
    static DisplayObject* findTouchable(DisplayObject& root, std::string_view name);
    // Whether a shown text field below root shows text containing the given text.
    static bool containsText(const DisplayObject& root, std::string_view text);
    // Shown, and no view on the way up hides it from touches.
    static bool isTouchable(const DisplayObject& view);
    // The centre of the view's bounds in its root's coordinates.
    static Point centre(const DisplayObject& view);
};

}  // namespace platform
