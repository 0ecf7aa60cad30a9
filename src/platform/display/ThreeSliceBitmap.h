#pragma once

#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/picture/Picture.h"

namespace platform {

// A picture cut into three horizontal bands and drawn at any height: the top and bottom bands
// at their own height, the middle band stretched in between. Setting the height changes the
// drawn height, not the scale, so the caps never distort (a scroll thumb's skin).
class ThreeSliceBitmap : public DisplayObject {
public:
    // The middle band starts middleTop pixels from the picture's top and is middleLength
    // pixels long; both are kept inside the picture.
    ThreeSliceBitmap(std::shared_ptr<const Picture> picture, double middleTop, double middleLength);
    std::string className() const override { return "ThreeSliceBitmap"; }

    void setHeight(double height) override;
    double capsHeight() const { return top_ + bottom_; }

    void paintContent(cairo_t* cr) const override;

protected:
    Rectangle contentBounds() const override;
    bool contentContains(Point local) const override { return contentBounds().contains(local); }

private:
    void paintBand(cairo_t* cr, double sourceTop, double sourceHeight, double top,
                   double height) const;

    std::shared_ptr<const Picture> picture_;
    double width_ = 0;
    double top_ = 0;
    double middle_ = 0;
    double bottom_ = 0;
    double height_ = 0;
};

}  // namespace platform
