#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TouchEvent.h"

namespace platform {

// The root of a shown tree (the stage, the GPU root): its design size, a revision that grows
// with every visible change below it, and the input path that turns touches into events on
// the top-most hit view, bubbling up to the root.
class DisplayRoot : public DisplayObjectContainer {
public:
    DisplayRoot(double width, double height);

    double stageWidth() const { return width_; }
    double stageHeight() const { return height_; }
    void setStageSize(double width, double height);

    uint64_t revision() const { return revision_; }
    void markChanged() { ++revision_; }

    // The top-most view that takes a touch at a root point; the root itself when none does.
    DisplayObject* hitTarget(Point point);
    // Hit-tests one touch phase and dispatches Begin, Move, End, Over, Out and Tap.
    void dispatchTouch(TouchPhase phase, int touchId, Point point);

protected:
    // Runs before a Begin is dispatched, with the view it will reach.
    virtual void onTouchBegin(DisplayObject& /*target*/) {}

private:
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
};

}  // namespace platform
