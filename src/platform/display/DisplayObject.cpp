/*
 * Keeps a view's place, look and clipping, and turns each visible change into a redraw request.
 * Setters end in invalidate(), which raises the revision of the view and its ancestors, notes the
 * change at the display root if there is one, and then does the same for views masked by anything
 * on that chain. Geometry is computed on demand by walking the parent links, with root coordinates
 * as the common ground between views, masks and anchors. A mask and its owner point at each other,
 * and both ends have to change together.
 */
#include "platform/display/DisplayObject.h"

#include <cmath>
#include <utility>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/DisplayRoot.h"
#include "platform/display/Stage.h"

namespace platform {

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
    // The mask may be held elsewhere and outlive this view, so its plain pointer back has to be
    // cleared.
    if (mask_) {
        mask_->maskOwner_ = nullptr;
    }
    if (maskOwner_ != nullptr) {
        maskOwner_->mask_.reset();
    }
}

void DisplayObject::setX(double x) {
    assignVisibly(x_, x);
}

void DisplayObject::setY(double y) {
    assignVisibly(y_, y);
}

void DisplayObject::setPosition(double x, double y) {
    setX(x);
    setY(y);
}

void DisplayObject::setScaleX(double scale) {
    // NaN and infinite scales are ignored, as they would spread through transform() to everything
    // below the view.
    if (scale != scaleX_ && std::isfinite(scale)) {
        scaleX_ = scale;
        invalidate();
    }
}

void DisplayObject::setScaleY(double scale) {
    if (scale != scaleY_ && std::isfinite(scale)) {
        scaleY_ = scale;
        invalidate();
    }
}

void DisplayObject::setScale(double scaleX, double scaleY) {
    setScaleX(scaleX);
    setScaleY(scaleY);
}

double DisplayObject::width() const {
    return transform().apply(localBounds()).width;
}

double DisplayObject::height() const {
    return transform().apply(localBounds()).height;
}

void DisplayObject::setWidth(double width) {
    // Measured before scaling, so content 100 wide set to 250 gets scale 2.5. Empty content keeps
    // its scale, which avoids a division by zero.
    const double unscaled = localBounds().width;
    if (unscaled > 0) {
        setScaleX(width / unscaled);
    }
}

void DisplayObject::setHeight(double height) {
    const double unscaled = localBounds().height;
    if (unscaled > 0) {
        setScaleY(height / unscaled);
    }
}

void DisplayObject::setVisible(bool visible) {
    assignVisibly(visible_, visible);
}

void DisplayObject::setAlpha(double alpha) {
    // A NaN or infinite alpha counts as opaque; finite values are clamped, so 1.5 becomes 1 and
    // -0.2 becomes 0.
    alpha = std::isfinite(alpha) ? std::clamp(alpha, 0.0, 1.0) : 1.0;
    assignVisibly(alpha_, alpha);
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask) {
    if (mask.get() == this || mask == mask_) {
        return;
    }
    // The old mask is drawn as an ordinary view again once it has no owner, so its own area needs
    // a redraw too.
    if (mask_) {
        mask_->maskOwner_ = nullptr;
        mask_->invalidate();
    }
    // A mask serves one owner at a time, so it is taken from the previous one. The by-value
    // parameter keeps it alive while that owner lets go.
    if (mask && mask->maskOwner_ != nullptr) {
        mask->maskOwner_->mask_.reset();
        mask->maskOwner_->invalidate();
    }
    mask_ = std::move(mask);
    if (mask_) {
        mask_->maskOwner_ = this;
        mask_->invalidate();
        if (DisplayRoot* shownIn = displayRoot()) {
            shownIn->trackDependentView(*this);
        }
    }
    invalidate();
}

void DisplayObject::setScrollRect(std::optional<Rectangle> rect) {
    assignVisibly(scrollRect_, rect);
}

void DisplayObject::setTintColor(std::optional<uint32_t> rgb) {
    assignVisibly(tint_, rgb);
}

void DisplayObject::setCacheAsBitmap(bool on) {
    assignVisibly(cacheAsBitmap_, on);
}

void DisplayObject::setPlacementAnchor(std::weak_ptr<const DisplayObject> anchor) {
    anchor_ = std::move(anchor);
    // Stays true after the anchor is destroyed, so isDrawable() then hides the view. Passing an
    // empty or expired pointer is what clears the anchoring.
    anchored_ = !anchor_.expired();
    if (DisplayRoot* shownIn = displayRoot(); shownIn != nullptr && anchored_) {
        shownIn->trackDependentView(*this);
    }
    invalidate();
}

bool DisplayObject::isDrawable() const {
    if (!visible_) {
        return false;
    }
    if (!anchored_) {
        return true;
    }
    auto anchor = anchor_.lock();
    return anchor && anchor->isShown();
}

DisplayObject* DisplayObject::root() {
    return const_cast<DisplayObject*>(std::as_const(*this).root());
}

const DisplayObject* DisplayObject::root() const {
    const DisplayObject* node = this;
    while (node->parent_ != nullptr) {
        node = node->parent_;
    }
    return node;
}

DisplayRoot* DisplayObject::asDisplayRoot() const {
    return isDisplayRoot_ ? static_cast<DisplayRoot*>(const_cast<DisplayObject*>(this)) : nullptr;
}

DisplayObjectContainer* DisplayObject::asContainer() {
    return isContainer_ ? static_cast<DisplayObjectContainer*>(this) : nullptr;
}

const DisplayObjectContainer* DisplayObject::asContainer() const {
    return isContainer_ ? static_cast<const DisplayObjectContainer*>(this) : nullptr;
}

DisplayRoot* DisplayObject::displayRoot() const {
    return root()->asDisplayRoot();
}

Stage* DisplayObject::stage() const {
    return dynamic_cast<Stage*>(displayRoot());
}

bool DisplayObject::isShown() const {
    const DisplayObject* node = this;
    // Each view below the root must be drawable, anchor included; the root itself needs only to be
    // visible and a display root. A detached tree therefore never counts as shown.
    while (node->parent_ != nullptr) {
        if (!node->isDrawable()) {
            return false;
        }
        node = node->parent_;
    }
    return node->visible_ && node->isDisplayRoot_;
}

Matrix DisplayObject::transform() const {
    // The rightmost factor applies first: scroll offset, then scale, then position. With x 10,
    // scale 2 and a scroll window starting at 5, local x 8 becomes (8 - 5) * 2 + 10 = 16.
    Matrix local = Matrix::translation(x_, y_) * Matrix::scaling(scaleX_, scaleY_);
    if (scrollRect_) {
        local = local * Matrix::translation(-scrollRect_->x, -scrollRect_->y);
    }
    if (anchored_) {
        if (auto anchor = anchor_.lock()) {
            const Matrix parentToRoot =
                parent_ != nullptr ? parent_->concatenatedTransform() : Matrix{};
            // Starts with the inverse of the parent's chain, because concatenatedTransform()
            // multiplies that chain back in. The two cancel, leaving the anchor's transform
            // followed by the view's own.
            return parentToRoot.inverted() * anchor->concatenatedTransform() * local;
        }
    }
    return local;
}

Matrix DisplayObject::concatenatedTransform() const {
    Matrix result = transform();
    for (const DisplayObject* node = parent_; node != nullptr; node = node->parent_) {
        result = node->transform() * result;
    }
    return result;
}

Matrix DisplayObject::maskTransform() const {
    if (!mask_) {
        return {};
    }
    // A mask with a parent already has its own path to the root; one without is placed in the
    // coordinates of this view's parent.
    if (mask_->parent_ != nullptr) {
        return mask_->concatenatedTransform();
    }
    const Matrix parentToRoot = parent_ != nullptr ? parent_->concatenatedTransform() : Matrix{};
    return parentToRoot * mask_->transform();
}

std::optional<Rectangle> DisplayObject::clipBox() const {
    std::optional<Rectangle> box;
    if (mask_) {
        box = maskTransform().apply(mask_->maskShapeBounds());
    }
    if (scrollRect_) {
        // The scroll window is given in the view's own coordinates, so it takes the full transform
        // to be comparable with the mask's box.
        const Rectangle window = concatenatedTransform().apply(*scrollRect_);
        box = box ? box->intersected(window) : window;
    }
    return box;
}

Rectangle DisplayObject::maskShapeBounds() const {
    // The shape of a mask takes its drawings and its children whole, scroll windows aside.
    const auto* container = asContainer();
    if (container == nullptr) {
        // With a scroll window set, localBounds() gives just that window; uniting it with the
        // content covers the whole drawing.
        return localBounds().united(contentBounds());
    }
    Rectangle bounds = contentBounds();
    for (const auto& child : container->children()) {
        if (child->visible()) {
            bounds = bounds.united(child->transform().apply(child->maskShapeBounds()));
        }
    }
    return bounds;
}

bool DisplayObject::maskShapeContains(Point local) const {
    if (contentContains(local)) {
        return true;
    }
    if (const auto* container = asContainer()) {
        for (const auto& child : container->children()) {
            if (child->visible() &&
                child->maskShapeContains(child->transform().inverted().apply(local))) {
                // One visible child containing the point is enough, at any depth, since the shape
                // is the union of all drawings.
                return true;
            }
        }
    }
    return false;
}

std::optional<Rectangle> DisplayObject::chainClipBox() const {
    std::optional<Rectangle> box;
    for (const DisplayObject* node = this; node != nullptr; node = node->parent_) {
        if (auto own = node->clipBox()) {
            // All the boxes are in root coordinates, so they can be intersected directly.
            // Ancestors that clip nothing leave the result as it is.
            box = box ? box->intersected(*own) : *own;
        }
    }
    return box;
}

bool DisplayObject::clipAllows(Point inParent) const {
    if (scrollRect_) {
        // transform() includes the scroll offset, so its inverse gives content coordinates: at x
        // 10, unscaled, with the window starting at 5, parent x 12 becomes 7.
        const Point inContent = transform().inverted().apply(inParent);
        if (!scrollRect_->contains(inContent)) {
            return false;
        }
    }
    if (mask_) {
        // The mask may stand in another branch of the tree, so the point goes up to root
        // coordinates and down into the mask's.
        const Matrix parentToRoot =
            parent_ != nullptr ? parent_->concatenatedTransform() : Matrix{};
        const Point global = parentToRoot.apply(inParent);
        if (!mask_->maskShapeContains(maskTransform().inverted().apply(global))) {
            return false;
        }
    }
    return true;
}

Point DisplayObject::localToGlobal(Point local) const {
    return concatenatedTransform().apply(local);
}

Point DisplayObject::globalToLocal(Point global) const {
    return concatenatedTransform().inverted().apply(global);
}

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    Matrix toTarget = concatenatedTransform();
    if (targetSpace != nullptr) {
        // Goes through root coordinates, so the target need not be an ancestor of this view.
        toTarget = targetSpace->concatenatedTransform().inverted() * toTarget;
    }
    return toTarget.apply(localBounds());
}

Rectangle DisplayObject::localBounds() const {
    if (scrollRect_) {
        return *scrollRect_;
    }
    return contentBounds();
}

bool DisplayObject::hitTestPoint(double globalX, double globalY, bool shapeFlag) const {
    if (!shapeFlag) {
        return getBounds(nullptr).contains({globalX, globalY});
    }
    return hitsLocal(globalToLocal({globalX, globalY}));
}

bool DisplayObject::hitsLocal(Point local) const {
    return contentContains(local);
}

void DisplayObject::paintContent(cairo_t* /*cr*/) const {}

void DisplayObject::invalidate() {
    if (DisplayRoot* shownIn = bumpRevisions()) {
        shownIn->noteChanged(*this);
    }
    invalidateMaskOwners();
}

// Ancestors are counted as well, since a picture kept of any of them goes stale when something
// below changes. Returns nullptr for a detached tree, where revisions still grow but no root is
// told.
DisplayRoot* DisplayObject::bumpRevisions() {
    DisplayObject* node = this;
    ++node->contentRevision_;
    while (node->parent_ != nullptr) {
        node = node->parent_;
        ++node->contentRevision_;
    }
    DisplayRoot* shownIn = node->asDisplayRoot();
    if (shownIn != nullptr) {
        shownIn->markChanged();
    }
    return shownIn;
}

void DisplayObject::invalidateMaskOwners() {
    // The whole chain is checked because a change deep inside a mask also alters what its owner
    // shows. If A and B mask each other, a change of A invalidates B, which invalidates A once
    // more; A's link is unhooked by then, so it stops there.
    for (DisplayObject* node = this; node != nullptr; node = node->parent_) {
        if (node->maskOwner_ != nullptr && node->maskOwner_ != node) {
            // Unhooked meanwhile, so that masks that mask each other end.
            DisplayObject* owner = std::exchange(node->maskOwner_, nullptr);
            owner->invalidate();
            node->maskOwner_ = owner;
        }
    }
}

const DisplayObject* DisplayObject::topmostCachedView() const {
    const DisplayObject* topmost = nullptr;
    for (const DisplayObject* node = this; node != nullptr; node = node->parent_) {
        if (node->cacheAsBitmap_) {
            // Overwritten on the way up, so the cached view nearest the root wins; its picture
            // contains those of the cached views below it.
            topmost = node;
        }
    }
    return topmost;
}

}  // namespace platform
