/*
 * Finds views by name in a display tree and judges whether a tap could get to them. The finders
 * share one recursive search and differ in the test that a view of the right name must pass. The
 * tap checks combine the view's own flags, those of its ancestors, and a hit test at its centre.
 */
#include "platform/display/ViewFinder.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"

namespace platform {

namespace {

// Visits children last to first and before the view itself, so what is drawn on top is found
// first. A view that has the name but fails accept does not end the search.
template <typename Accept>
DisplayObject* search(DisplayObject& view, std::string_view name, const Accept& accept) {
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(&view)) {
        const auto children = container->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if (DisplayObject* found = search(**it, name, accept)) {
                return found;
            }
        }
    }
    return view.name() == name && accept(view) ? &view : nullptr;
}

// Whether node is top or lies anywhere below it.
bool isAtOrBelow(const DisplayObject* node, const DisplayObject& top) {
    for (; node != nullptr; node = node->parent()) {
        if (node == &top) {
            return true;
        }
    }
    return false;
}

}  // namespace

DisplayObject* ViewFinder::findByName(DisplayObject& root, std::string_view name) {
    return search(root, name, [](const DisplayObject&) { return true; });
}

DisplayObject* ViewFinder::findShown(DisplayObject& root, std::string_view name) {
    return search(root, name, [](const DisplayObject& view) { return view.isShown(); });
}

DisplayObject* ViewFinder::findTouchable(DisplayObject& root, std::string_view name) {
    return search(root, name, [](const DisplayObject& view) { return isTouchable(view); });
}

DisplayObject* ViewFinder::findTappable(std::initializer_list<DisplayRoot*> roots,
                                        std::string_view name) {
    // The first pass tries every root for a reachable view before the second settles for a
    // touchable one. If the first root holds a covered "ok" and the second a free one, the free
    // one is returned.
    for (DisplayRoot* root : roots) {
        if (DisplayObject* view = search(*root, name, [root](const DisplayObject& candidate) {
                return isTouchable(candidate) && isReachable(*root, candidate);
            })) {
            return view;
        }
    }
    for (DisplayRoot* root : roots) {
        if (DisplayObject* view = findTouchable(*root, name)) {
            return view;
        }
    }
    return nullptr;
}

bool ViewFinder::isReachable(DisplayRoot& root, const DisplayObject& view) {
    // The centre is in the coordinates of the view's own root, so it can be compared only with
    // that root's stage and hit test.
    if (view.root() != &root) {
        return false;
    }
    const Point point = centre(view);
    // A finger cannot touch the screen beyond its edges.
    if (!Rectangle{0, 0, root.stageWidth(), root.stageHeight()}.contains(point)) {
        return false;
    }
    const DisplayObject* hit = root.hitTarget(point);
    // Every view in the tree lies below the root, so without this check the last test would accept
    // any view when the touch lands on the root itself.
    if (hit == &root) {
        return false;
    }
    // The hit may be a part of the view, such as a label in a button, or a container around it.
    return hit != nullptr && (isAtOrBelow(hit, view) || isAtOrBelow(&view, *hit));
}

bool ViewFinder::isTouchable(const DisplayObject& view) {
    if (!view.isShown() || view.isMask()) {
        return false;
    }
    // mouseEnabled counts only for interactive views; others pass here and depend on their
    // ancestors.
    if (view.isInteractive() && !view.mouseEnabled()) {
        return false;
    }
    for (const DisplayObjectContainer* node = view.parent(); node != nullptr;
         node = node->parent()) {
        if (!node->mouseChildren()) {
            return false;
        }
    }
    return true;
}

bool ViewFinder::containsText(const DisplayObject& root, std::string_view text) {
    // An invisible view rules out its whole subtree.
    if (!root.visible()) {
        return false;
    }
    if (const auto* field = dynamic_cast<const TextField*>(&root)) {
        // An empty text is found in every string, so any shown field then matches.
        if (root.isShown() && field->displayedText().find(text) != std::string::npos) {
            return true;
        }
    }
    if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&root)) {
        for (const auto& child : container->children()) {
            if (containsText(*child, text)) {
                return true;
            }
        }
    }
    return false;
}

Point ViewFinder::centre(const DisplayObject& view) {
    const Rectangle box = view.getBounds(nullptr);
    // A box at (10, 20) that is 30 wide and 40 high has its centre at (25, 40).
    return {box.x + box.width / 2, box.y + box.height / 2};
}

}  // namespace platform
