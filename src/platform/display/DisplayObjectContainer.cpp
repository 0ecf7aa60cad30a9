/*
 * Keeps an ordered list of children in step with each child's parent link, and turns entering or
 * leaving a shown tree into notifications. Adding runs through insertChild and removing through
 * detach, so the list, the link, the change notes and the events stay together. Both finish the
 * list change before they notify the subtree, since handlers may alter the tree again. The bounds
 * and hit queries read the same list, bounds through a cache tied to the content revision, hits
 * from the last child down.
 */
#include "platform/display/DisplayObjectContainer.h"

#include <algorithm>
#include <utility>

#include "platform/display/DisplayRoot.h"
#include "platform/log/Log.h"

namespace platform {

namespace {

using Notified = std::vector<std::pair<DisplayObject*, std::weak_ptr<const bool>>>;

// Lists view and everything below it, parents before children, as the tree stands now. The raw
// pointer may be followed only while its token has not expired, because handlers that run while
// the list is being worked through can destroy views.
void collectSubtree(DisplayObject& view, Notified& out) {
    out.emplace_back(&view, view.aliveToken());
    if (auto* container = view.asContainer()) {
        for (const auto& child : container->children()) {
            collectSubtree(*child, out);
        }
    }
}

}  // namespace

DisplayObjectContainer::~DisplayObjectContainer() {
    // A child may be held elsewhere and live on, and parent_ is a plain pointer, so it must be
    // cleared here.
    for (auto& child : children_) {
        child->parent_ = nullptr;
    }
}

void DisplayObjectContainer::insertChild(std::shared_ptr<DisplayObject> child, std::size_t index) {
    if (!child) {
        return;
    }
    // The tree must stay free of cycles, or walks up it (contains) and down it (collectSubtree)
    // would not end.
    if (child.get() == this ||
        (child->asContainer() != nullptr && child->asContainer()->contains(this))) {
        ZADO_LOG(Warning, "a view cannot be added below itself");
        return;
    }
    if (child->parent_ == this) {
        // addChild passes the child count as index: with three children that is 3, which
        // setChildIndex clamps to 2, the top place. The child never leaves the tree, so no shown
        // or hidden notices go out.
        setChildIndex(child.get(), index);
        return;
    }
    if (child->parent_ != nullptr) {
        child->parent_->removeChild(child.get());
    }
    // Clamped only here, because leaving the old parent can run handlers that change this list
    // too.
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), child);
    child->parent_ = this;
    child->invalidate();
    if (displayRoot() == nullptr) {
        return;
    }
    Notified joined;
    collectSubtree(*child, joined);
    DisplayRoot* root = displayRoot();
    // Two passes, so that onShown has gone through the whole subtree before the first event
    // handler runs. Either step may destroy a view or take it to another root, hence both tests on
    // each view.
    for (auto& [view, alive] : joined) {
        if (!alive.expired() && view->displayRoot() == root) {
            if (view->anchored_ || view->mask_) {
                root->trackDependentView(*view);
            }
            view->onShown();
        }
    }
    for (auto& [view, alive] : joined) {
        if (!alive.expired() && view->displayRoot() == root) {
            view->dispatchEvent(kAddedToStageEvent);
        }
    }
}

// The index must be in range, which removeChildAt checks.
void DisplayObjectContainer::detach(std::size_t index) {
    // Keeps the child alive after the erase below drops the list's reference.
    std::shared_ptr<DisplayObject> child = children_[index];
    DisplayRoot* shownIn = bumpRevisions();
    const bool wasShown = shownIn != nullptr;
    if (wasShown) {
        // Told while the child is still linked, so its parent chain can still be read.
        shownIn->noteRemoved(*child);
        // A picture kept of a view above changes with it, wherever the child lay in it.
        if (const DisplayObject* cached = topmostCachedView()) {
            shownIn->noteChanged(*cached);
        }
    }
    invalidateMaskOwners();
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    child->parent_ = nullptr;
    child->invalidateMaskOwners();
    if (!wasShown) {
        return;
    }
    Notified left;
    collectSubtree(*child, left);
    for (auto& [view, alive] : left) {
        // A view that an earlier notice put back under a root has a displayRoot() again and is
        // passed over.
        if (!alive.expired() && view->displayRoot() == nullptr) {
            view->onHidden();
        }
    }
    for (auto& [view, alive] : left) {
        if (!alive.expired() && view->displayRoot() == nullptr) {
            view->dispatchEvent(kRemovedFromStageEvent);
        }
    }
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(const DisplayObject* child) {
    const int index = getChildIndex(child);
    if (index < 0) {
        return nullptr;
    }
    return removeChildAt(static_cast<std::size_t>(index));
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(std::size_t index) {
    if (index >= children_.size()) {
        return nullptr;
    }
    std::shared_ptr<DisplayObject> child = children_[index];
    detach(index);
    return child;
}

void DisplayObjectContainer::removeChildren(std::size_t begin, std::size_t end) {
    end = std::min(end, children_.size());
    // Works on a copy, since removal runs handlers that may change children_. Each child is then
    // looked up by identity, so one that a handler already took away is skipped. A begin past the
    // end gives an empty range: with three children, begin 5 and the default end both become 3.
    std::vector<std::shared_ptr<DisplayObject>> removed(
        children_.begin() + static_cast<std::ptrdiff_t>(std::min(begin, end)),
        children_.begin() + static_cast<std::ptrdiff_t>(end));
    for (const auto& child : removed) {
        removeChild(child.get());
    }
}

bool DisplayObjectContainer::setChildIndex(const DisplayObject* child, std::size_t index) {
    const int current = getChildIndex(child);
    if (current < 0) {
        return false;
    }
    // A child was found, so the size is at least 1 and the subtraction cannot wrap.
    index = std::min(index, children_.size() - 1);
    auto moved = children_[static_cast<std::size_t>(current)];
    // The index names the final place, counted after the erase: moving A to 2 in A, B, C leaves B,
    // C, then gives B, C, A.
    children_.erase(children_.begin() + current);
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), moved);
    if (static_cast<std::size_t>(current) != index) {
        // Only where the moved child lies can the order of drawing show.
        moved->invalidate();
    }
    return true;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    // The parent link answers for strangers without a search through the list.
    if (child == nullptr || child->parent_ != this) {
        return -1;
    }
    auto found = std::find_if(children_.begin(), children_.end(),
                              [child](const auto& c) { return c.get() == child; });
    return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

bool DisplayObjectContainer::contains(const DisplayObject* view) const {
    // Climbs from view towards the root, so the cost is the depth of view and not the size of this
    // subtree. A null view gives false.
    for (const DisplayObject* node = view; node != nullptr; node = node->parent_) {
        if (node == this) {
            return true;
        }
    }
    return false;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildByName(std::string_view name) const {
    auto found = std::find_if(children_.begin(), children_.end(),
                              [name](const auto& c) { return c->name() == name; });
    return found == children_.end() ? nullptr : *found;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildAt(std::size_t index) const {
    return index < children_.size() ? children_[index] : nullptr;
}

namespace {

// A child's bounds in its parent's coordinates, cut by its mask where the mask stands in the
// same coordinates (beside the child, or outside any tree): a masked view covers no more than
// its mask's shape lets show.
Rectangle boundsInParent(const DisplayObject& child) {
    const Rectangle bounds = child.transform().apply(child.localBounds());
    const auto& mask = child.mask();
    // A mask under another parent has its transform in other coordinates, so the bounds stay uncut
    // and may be larger than what shows.
    if (!mask || (mask->parent() != nullptr && mask->parent() != child.parent())) {
        return bounds;
    }
    return bounds.intersected(mask->transform().apply(mask->maskShapeBounds()));
}

}  // namespace

Rectangle DisplayObjectContainer::localBounds() const {
    if (scrollRect()) {
        return DisplayObject::localBounds();
    }
    // The revision is empty until the first call, and an empty optional equals no number, so the
    // first call always computes.
    if (boundsRevision_ == contentRevision()) {
        return boundsCache_;
    }
    Rectangle bounds = contentBounds();
    for (const auto& child : children_) {
        if (!child->isMask()) {
            bounds = bounds.united(boundsInParent(*child));
        }
    }
    boundsCache_ = bounds;
    boundsRevision_ = contentRevision();
    return bounds;
}

bool DisplayObjectContainer::hitsLocal(Point local) const {
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        const DisplayObject& child = **it;
        // The clip is tested in this container's coordinates, the hit in the child's own: for a
        // child merely shifted by 100, x 130 becomes 30. Unlike DisplayRoot::findTarget, this
        // ignores mouseEnabled and asks only whether something is there.
        if (child.isDrawable() && !child.isMask() && child.clipAllows(local) &&
            child.hitsLocal(child.transform().inverted().apply(local))) {
            return true;
        }
    }
    return contentContains(local);
}

}  // namespace platform
