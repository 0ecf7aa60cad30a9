/*
 * Finds the view under a touch, sends touch events along its parent chain, and watches views whose
 * drawing depends on an anchor or a mask. dispatchTouch hit-tests through hitTarget, and bubble
 * then runs an intercept pass from the root down and a delivery pass from the target up. touches_
 * holds, for each touch id, the view it began on and the view it is over, from which Out, Over and
 * Tap follow. Views are stored with their alive tokens, because handlers can destroy them between
 * steps.
 */
#include "platform/display/DisplayRoot.h"

#include "platform/display/ChangeLog.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {

Point TouchEvent::localPoint() const {
    // bubble leaves currentTarget null during the intercept pass, so there the point stays in root
    // coordinates.
    return currentTarget != nullptr ? currentTarget->globalToLocal(rootPoint) : rootPoint;
}

DisplayRoot::DisplayRoot(double width, double height) : width_(width), height_(height) {
    isDisplayRoot_ = true;
}

DisplayRoot::~DisplayRoot() {
    // Loops over a copy, so that the loop stays valid if forget takes the log out of changeLogs_.
    for (ChangeLog* log : std::vector<ChangeLog*>(changeLogs_)) {
        log->forget(*this);
    }
}

void DisplayRoot::noteChanged(const DisplayObject& view) {
    for (ChangeLog* log : changeLogs_) {
        log->noteChanged(view);
    }
}

void DisplayRoot::noteRemoved(const DisplayObject& view) {
    for (ChangeLog* log : changeLogs_) {
        log->noteRemoved(view);
    }
}

// Takes a snapshot that refreshDependentViews compares with the last one; without an anchor or
// mask those fields keep their defaults. The steps run from the anchor up to, but not including,
// the top of its tree: an anchor at index 2 in a layer at index 0 gives two steps, 2 then 0.
// Reordering the layer changes the second step and so marks the view.
DisplayRoot::Dependence DisplayRoot::dependenceOf(const DisplayObject& view) {
    Dependence dependence;
    dependence.drawable = view.isDrawable();
    if (auto anchor = view.placementAnchor()) {
        dependence.anchorToRoot = anchor->concatenatedTransform();
        dependence.anchorClip = anchor->chainClipBox();
        for (const DisplayObject* node = anchor.get(); node->parent() != nullptr;
             node = node->parent()) {
            dependence.anchorSteps.push_back(
                {node->parent()->getChildIndex(node), node->alpha(), node->tintColor()});
        }
    }
    if (view.mask()) {
        dependence.maskToRoot = view.maskTransform();
    }
    return dependence;
}

void DisplayRoot::trackDependentView(DisplayObject& view) {
    // The address alone is not enough, since a new view can lie where a destroyed one was. A view
    // already known keeps its old snapshot, so a change since then is still noticed by the next
    // refresh.
    const bool known = std::any_of(
        dependentViews_.begin(), dependentViews_.end(), [&view](const DependentView& dependent) {
            return dependent.view.view == &view && dependent.view.isAlive();
        });
    if (!known) {
        // Views that went meanwhile go now, so that a tree never drawn keeps no list of them.
        std::erase_if(dependentViews_,
                      [](const DependentView& dependent) { return !dependent.view.isAlive(); });
        dependentViews_.push_back({track(view), dependenceOf(view)});
    }
}

void DisplayRoot::refreshDependentViews() {
    // Dead views must go first, as the loop below follows the pointers unchecked. A view that
    // comes back later is tracked again by insertChild.
    std::erase_if(dependentViews_, [this](const DependentView& dependent) {
        return !dependent.view.isAlive() || dependent.view.view->displayRoot() != this;
    });
    for (DependentView& dependent : dependentViews_) {
        Dependence now = dependenceOf(*dependent.view.view);
        if (!(now == dependent.dependence)) {
            dependent.dependence = std::move(now);
            dependent.view.view->invalidate();
        }
    }
}

std::vector<DisplayObject*> DisplayRoot::anchoredViews() const {
    std::vector<DisplayObject*> views;
    for (const DependentView& dependent : dependentViews_) {
        DisplayObject* view = dependent.view.view;
        // The list may still hold views that died or left since the last refresh, so each is
        // tested here.
        if (dependent.view.isAlive() && view->displayRoot() == this && view->placementAnchor()) {
            views.push_back(view);
        }
    }
    return views;
}

// The point is in container's coordinates. Children are tried from the top down, and a null result
// lets the caller go on to what lies beneath.
DisplayObject* DisplayRoot::findTarget(const DisplayObjectContainer& container, Point local) const {
    const auto children = container.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        DisplayObject& child = **it;
        if (!child.isDrawable() || child.isMask() || !child.clipAllows(local)) {
            continue;
        }
        const Point inChild = child.transform().inverted().apply(local);
        if (auto* nested = child.asContainer()) {
            // The whole subtree counts as one area here. With its mouse disabled too, the touch
            // falls through to the siblings below.
            if (!nested->mouseChildren()) {
                if (nested->mouseEnabled() && nested->hitsLocal(inChild)) {
                    return nested;
                }
                continue;
            }
            if (DisplayObject* target = findTarget(*nested, inChild)) {
                return target;
            }
            // The nested children have had their turn, so only the container's own content is left
            // to test.
            if (nested->mouseEnabled() && nested->contentContains(inChild)) {
                return nested;
            }
        } else if (child.isInteractive()) {
            if (child.mouseEnabled() && child.hitsLocal(inChild)) {
                return &child;
            }
        } else if (container.mouseEnabled() && child.hitsLocal(inChild)) {
            // Shapes and bitmaps are parts of their container.
            return const_cast<DisplayObjectContainer*>(&container);
        }
    }
    return nullptr;
}

// Never null: the root takes whatever no view below it does.
DisplayObject* DisplayRoot::hitTarget(Point point) {
    DisplayObject* target = mouseChildren() ? findTarget(*this, point) : nullptr;
    return target != nullptr ? target : this;
}

void DisplayRoot::bubble(TouchType type, int touchId, Point point, DisplayObject& target) {
    // The path is fixed before any handler runs, so moving a view meanwhile does not add new
    // ancestors to it.
    std::vector<TrackedView> path;
    for (DisplayObject* node = &target; node != nullptr; node = node->parent()) {
        path.push_back(track(*node));
    }
    TouchEvent event{type, touchId, point, &target, nullptr, false};
    // Stopping the event in this pass also keeps it from the target and the whole delivery pass.
    for (auto it = path.rbegin(); it != path.rend() && !event.propagationStopped; ++it) {
        if (it->isAlive()) {
            it->view->interceptTouch(event);
        }
    }
    for (const TrackedView& node : path) {
        if (event.propagationStopped) {
            break;
        }
        // A view that was destroyed or taken out of this tree meanwhile hears nothing more.
        if (!node.isAlive() || node.view->root() != this) {
            continue;
        }
        event.currentTarget = node.view;
        node.view->deliverTouch(event);
    }
}

// For targets remembered across earlier handlers: the event is dropped if the view has died or
// left this tree.
void DisplayRoot::bubble(TouchType type, int touchId, Point point, const TrackedView& target) {
    if (target.isAlive() && target.view->root() == this) {
        bubble(type, touchId, point, *target.view);
    }
}

// For a touch put down on A, moved to B and lifted there, the events are Begin A, Over A, Out A,
// Over B, Move B, End B, Out B. No Tap follows, because it began on A.
void DisplayRoot::dispatchTouch(TouchPhase phase, int touchId, Point point) {
    DisplayObject& target = *hitTarget(point);
    switch (phase) {
        case TouchPhase::Begin: {
            touches_[touchId] = Track{track(target), track(target)};
            onTouchBegin(target);
            bubble(TouchType::Begin, touchId, point, target);
            bubble(TouchType::Over, touchId, point, target);
            break;
        }
        case TouchPhase::Move: {
            auto found = touches_.find(touchId);
            if (found != touches_.end() && found->second.over.view != &target) {
                // The record names the new view before any handler runs, and found is not used
                // afterwards, so handlers may change touches_.
                const TrackedView left = std::exchange(found->second.over, track(target));
                bubble(TouchType::Out, touchId, point, left);
                bubble(TouchType::Over, touchId, point, target);
            }
            bubble(TouchType::Move, touchId, point, target);
            break;
        }
        case TouchPhase::End:
            endTouch(touchId, point, true);
            break;
    }
}

void DisplayRoot::dispatchDrag(int touchId, Point from, Point to) {
    dispatchTouch(TouchPhase::Begin, touchId, from);
    dispatchTouch(TouchPhase::Move, touchId, to);
    // Ends directly through endTouch, as dispatchTouch would allow a Tap when both points hit the
    // same view.
    endTouch(touchId, to, false);
}

void DisplayRoot::endTouch(int touchId, Point point, bool mayTap) {
    DisplayObject& target = *hitTarget(point);
    auto found = touches_.find(touchId);
    std::optional<Track> ended;
    if (found != touches_.end()) {
        // Copied out and erased before the first handler runs, so a handler that starts a touch
        // with the same id gets a fresh record.
        ended = found->second;
        touches_.erase(found);
    }
    const TrackedView endTarget = track(target);
    bubble(TouchType::End, touchId, point, endTarget);
    // A Tap needs the view of the Begin to be alive and hit again at the end. End handlers may
    // have destroyed it, so the token is tested before acceptsTap is called.
    if (mayTap && ended && ended->began.isAlive() && ended->began.view == &target &&
        endTarget.isAlive() && target.acceptsTap()) {
        beforeTap(target);
        bubble(TouchType::Tap, touchId, point, endTarget);
    }
    if (ended) {
        // Goes to the view that last got Over, which need not be the one under the point now.
        bubble(TouchType::Out, touchId, point, ended->over);
    }
}

}  // namespace platform
