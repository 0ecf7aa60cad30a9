#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/display/EventDispatcher.h"
#include "platform/display/Matrix.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"

namespace platform {

class DisplayObjectContainer;
class DisplayRoot;
class Stage;

// A view of the display tree. Children are owned by their container through shared_ptr; the
// parent link is a plain pointer that removal clears. Coordinates are design pixels; "global"
// means the coordinates of the tree's root (the stage or the GPU root).
class DisplayObject : public EventDispatcher {
public:
    // Named events raised on every view of a subtree that joins or leaves a shown tree (the
    // stage's or the GPU root's).
    static constexpr const char* kAddedToStageEvent = "addedToStage";
    static constexpr const char* kRemovedFromStageEvent = "removedFromStage";

    DisplayObject();
    ~DisplayObject() override;

    // What the tree dump reports as the view's kind; screens may name themselves.
    virtual std::string className() const { return "DisplayObject"; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double x);
    void setY(double y);
    void setPosition(double x, double y);
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double scale);
    void setScaleY(double scale);
    void setScale(double scaleX, double scaleY);

    // Width and height of the view's bounds in its parent's coordinates. Setting them changes
    // the scale so that the content measures the given size (text fields resize their box).
    double width() const;
    double height() const;
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    double alpha() const { return alpha_; }
    void setAlpha(double alpha);

    // Whether the view itself can be the target of touches (its children are not affected).
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool enabled) { mouseEnabled_ = enabled; }
    // Marks a control for a hand cursor where a pointer exists; no effect on hit testing.
    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool on) { buttonMode_ = on; }

    // Only the parts of this view that lie inside the mask's filled shape are drawn and hit.
    // A mask in a tree is taken where it stands; one outside any tree stands beside this view,
    // in its parent's coordinates. A view serving as a mask is never drawn itself.
    const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
    void setMask(std::shared_ptr<DisplayObject> mask);
    bool isMask() const { return maskOwner_ != nullptr; }

    // Shows only this rectangle of the view's own coordinates, moved to the view's origin.
    const std::optional<Rectangle>& scrollRect() const { return scrollRect_; }
    void setScrollRect(std::optional<Rectangle> rect);

    // Replaces the red, green and blue of everything the view draws by one colour (0xRRGGBB),
    // keeping its alpha; nullopt draws the view's own colours.
    const std::optional<uint32_t>& tintColor() const { return tint_; }
    void setTintColor(std::optional<uint32_t> rgb);

    // Asks the renderer to keep the view's drawing as one picture until its content changes.
    bool cacheAsBitmap() const { return cacheAsBitmap_; }
    void setCacheAsBitmap(bool on);
    // The topmost view from this one up that asks for a picture of its own, or nullptr.
    const DisplayObject* topmostCachedView() const;

    // Places the view as if it stood inside anchor, which may belong to another tree (the GPU
    // layer's text placed at a stage panel): its position is taken in the anchor's
    // coordinates, and it is drawn and hit only while the anchor is shown.
    void setPlacementAnchor(std::weak_ptr<const DisplayObject> anchor);
    // The anchor, or nullptr when the view stands in its own tree (or its anchor is gone).
    std::shared_ptr<const DisplayObject> placementAnchor() const { return anchor_.lock(); }
    // Whether an anchor was set; cheaper than taking the anchor when most views have none.
    bool hasPlacementAnchor() const { return anchored_; }
    // Visible, and its anchor (if any) shown.
    bool isDrawable() const;

    DisplayObjectContainer* parent() const { return parent_; }
    // The topmost ancestor (this view when it has no parent).
    DisplayObject* root();
    const DisplayObject* root() const;
    // The stage when the view is part of the stage's tree, else nullptr.
    Stage* stage() const;
    // The stage or GPU root the view is shown under, else nullptr.
    DisplayRoot* displayRoot() const;
    // This view as a container of others, or nullptr: walks of the tree ask it for every view,
    // which a cast across the libraries' type information makes slow.
    DisplayObjectContainer* asContainer();
    const DisplayObjectContainer* asContainer() const;
    // Visible along its whole chain up to a display root.
    bool isShown() const;

    // Transform from this view's coordinates to its parent's.
    Matrix transform() const;
    // Transform from the mask's coordinates to the root's, for the view it masks.
    Matrix maskTransform() const;
    // A box in root coordinates outside which the view's mask and scroll window let nothing
    // through; nullopt when it has neither.
    std::optional<Rectangle> clipBox() const;
    // The box around the shape this view clips to when it serves as a mask. Like the shape,
    // it follows no mask link, so masks that hold their owners or mask one another end.
    Rectangle maskShapeBounds() const;
    // The same for the clips of the view and of all its ancestors together.
    std::optional<Rectangle> chainClipBox() const;
    // Whether a point of the parent's coordinates passes this view's mask and scroll window.
    bool clipAllows(Point inParent) const;
    // Transform from this view's coordinates to its root's.
    Matrix concatenatedTransform() const;
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;
    // Bounds of the view and its children in targetSpace's coordinates (global when null).
    Rectangle getBounds(const DisplayObject* targetSpace) const;
    // Bounds in the view's own coordinates.
    virtual Rectangle localBounds() const;
    // Whether a global point falls on the view: on its bounds, or on its drawn content when
    // shapeFlag is set.
    bool hitTestPoint(double globalX, double globalY, bool shapeFlag = false) const;
    // Whether a point of the view's own coordinates lies on its drawn content or children.
    virtual bool hitsLocal(Point local) const;

    // For the renderer: draws the view's own content (children are drawn by the renderer).
    virtual void paintContent(cairo_t* cr) const;
    // Views that can be targets of touches (containers, text fields); shapes and bitmaps pass
    // their hits to their container, as their parts.
    virtual bool isInteractive() const { return false; }
    // Whether a tap on this target is reported (a disabled button swallows taps).
    virtual bool acceptsTap() const { return true; }

    // Records that something visible of this view changed (its look, place or children), so
    // that the next frame redraws where it was and where it is.
    void invalidate();
    // Grows on every change of the view or anything below it.
    uint64_t contentRevision() const { return contentRevision_; }
    // Turns false when the view is destroyed, for handlers that hold a plain pointer.
    std::weak_ptr<const bool> aliveToken() const { return alive_; }
    // For the renderer numbered owner: where it last drew this view and at which revision, so
    // that a frame reads it off each view it passes instead of searching its own records.
    struct RendererNote {
        uint64_t owner = 0;
        Rectangle area;
        uint64_t revision = 0;
    };
    RendererNote& rendererNote() const { return rendererNote_; }

protected:
    // Sets a field that changes what the view shows, redrawing only on a real change.
    template <typename T, typename V>
    void assignVisibly(T& field, V&& value) {
        if (field != value) {
            field = std::forward<V>(value);
            invalidate();
        }
    }
    // The view's own drawing, without children, in its own coordinates.
    virtual Rectangle contentBounds() const { return {}; }
    virtual bool contentContains(Point /*local*/) const { return false; }
    // Called after the view joined or left a shown tree (before the named events).
    virtual void onShown() {}
    virtual void onHidden() {}
    // Sees every touch event on its way to a target below this view, before any handler runs
    // (a scrolling list learns of a drag before its rows do); stopping the event there keeps
    // it from every handler.
    virtual void interceptTouch(TouchEvent& /*event*/) {}

private:
    friend class DisplayObjectContainer;
    friend class DisplayRoot;

    // Grows the revision of this view and its ancestors; the root they stand under, if any.
    DisplayRoot* bumpRevisions();
    // This view as the root of a shown tree, or nullptr.
    DisplayRoot* asDisplayRoot() const;
    // Whether a point of the view's own coordinates lies on the shape it clips to as a mask.
    bool maskShapeContains(Point local) const;
    // What a view masks changes with the mask and with anything below it.
    void invalidateMaskOwners();

    std::string name_;
    double x_ = 0;
    double y_ = 0;
    double scaleX_ = 1;
    double scaleY_ = 1;
    double alpha_ = 1;
    bool visible_ = true;
    bool mouseEnabled_ = true;
    bool buttonMode_ = false;
    bool cacheAsBitmap_ = false;
    std::shared_ptr<DisplayObject> mask_;
    DisplayObject* maskOwner_ = nullptr;
    std::optional<Rectangle> scrollRect_;
    std::optional<uint32_t> tint_;
    std::weak_ptr<const DisplayObject> anchor_;
    bool anchored_ = false;
    // Set by DisplayRoot: finding a view's root runs on every change, where a dynamic_cast cost
    // more than the rest of it.
    bool isDisplayRoot_ = false;
    bool isContainer_ = false;
    DisplayObjectContainer* parent_ = nullptr;
    uint64_t contentRevision_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    mutable RendererNote rendererNote_;
};

}  // namespace platform
