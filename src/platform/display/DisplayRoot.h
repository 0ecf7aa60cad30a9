#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TouchEvent.h"

namespace platform {

class ChangeLog;

// The root of a shown tree (the stage, the GPU root): its design size, a revision that grows
// with every visible change below it, and the input path that turns touches into events on
// the top-most hit view, bubbling up to the root.
class DisplayRoot : public DisplayObjectContainer {
public:
    DisplayRoot(double width, double height);
    ~DisplayRoot() override;

    double stageWidth() const { return width_; }
    double stageHeight() const { return height_; }
    void setStageSize(double width, double height);

    uint64_t revision() const { return revision_; }
    void markChanged() { ++revision_; }

    // Told to every listening change log (views call these as they change or leave).
    void noteChanged(const DisplayObject& view);
    void noteRemoved(const DisplayObject& view);

    // A view below this root that is placed at an anchor (possibly of another tree) or
    // masked: its drawing moves with the anchor or the mask although nothing of its own or of
    // its ancestors changed.
    void trackDependentView(DisplayObject& view);
    // Marks as changed every tracked view whose anchor or mask moved, was clipped otherwise,
    // or was shown or hidden since the last call; renderers call it before collecting changes.
    void refreshDependentViews();
    // The tracked views below this root that are placed at an anchor, in no set order.
    std::vector<DisplayObject*> anchoredViews() const;

    // The top-most view that takes a touch at a root point; the root itself when none does.
    DisplayObject* hitTarget(Point point);
    // Hit-tests one touch phase and dispatches Begin, Move, End, Over, Out and Tap.
    void dispatchTouch(TouchPhase phase, int touchId, Point point);
    // A touch put down at from, moved to to and lifted there, with no tap at its end.
    void dispatchDrag(int touchId, Point from, Point to);

protected:
    // Runs before a Begin is dispatched, with the view it will reach.
    virtual void onTouchBegin(DisplayObject& /*target*/) {}
    // Runs before a Tap is dispatched, with the view it will reach.
    virtual void beforeTap(DisplayObject& /*target*/) {}

private:
    friend class ChangeLog;

    struct TrackedView {
        DisplayObject* view = nullptr;
        std::weak_ptr<const bool> alive;
        bool isAlive() const { return view != nullptr && !alive.expired(); }
    };
    struct Track {
        TrackedView began;
        TrackedView over;
    };

    DisplayObject* findTarget(const DisplayObjectContainer& container, Point local) const;
    void bubble(TouchType type, int touchId, Point point, DisplayObject& target);
    void bubble(TouchType type, int touchId, Point point, const TrackedView& target);
    static TrackedView track(DisplayObject& view) { return {&view, view.aliveToken()}; }

    double width_;
    double height_;
    uint64_t revision_ = 1;
    std::map<int, Track> touches_;
    std::vector<ChangeLog*> changeLogs_;
    // A view placed at an anchor is drawn right above it, inside the groups of the anchor's
    // ancestors: where the anchor and each ancestor stand in their parent's drawing order,
    // and how see-through and tinted they are.
    struct AnchorStep {
        int index = 0;
        double alpha = 1;
        std::optional<uint32_t> tint;
        friend bool operator==(const AnchorStep&, const AnchorStep&) = default;
    };
    // What a dependent view was last seen drawn from: its anchor's place, clip, showing and
    // steps, and its mask's place.
    struct Dependence {
        Matrix anchorToRoot;
        std::optional<Rectangle> anchorClip;
        std::vector<AnchorStep> anchorSteps;
        bool drawable = false;
        Matrix maskToRoot;
        friend bool operator==(const Dependence&, const Dependence&) = default;
    };
    struct DependentView {
        TrackedView view;
        Dependence dependence;
    };
    static Dependence dependenceOf(const DisplayObject& view);
    void endTouch(int touchId, Point point, bool mayTap);

    std::vector<DependentView> dependentViews_;
};

}  // namespace platform
