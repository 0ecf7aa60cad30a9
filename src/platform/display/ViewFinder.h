#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayRoot.h"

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
    // The view of that name that a finger tapping its centre would reach, searched in the
    // roots in turn (the top-most tree first); when no view of that name can be reached in
    // any (all covered or masked), the first touchable one, whose tap lands on whatever lies
    // over it.
    static DisplayObject* findTappable(std::initializer_list<DisplayRoot*> roots,
                                       std::string_view name);
    // A tap at the view's centre reaches the view: the centre lies on the root's screen and the
    // top-most view there is the view, a part of it, or the container that takes its touches.
    static bool isReachable(DisplayRoot& root, const DisplayObject& view);
    // Shown, and no view on the way up hides it from touches.
    static bool isTouchable(const DisplayObject& view);
    // The centre of the view's bounds in its root's coordinates.
    static Point centre(const DisplayObject& view);
};

}  // namespace platform
