#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

namespace platform {

// A vector drawing without children; its touches belong to its container.
class Shape : public DisplayObject {
public:
    Shape();
    std::string className() const override { return "Shape"; }

    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

    void paintContent(cairo_t* cr) const override;

protected:
    Rectangle contentBounds() const override { return graphics_.bounds(); }
    bool contentContains(Point local) const override { return graphics_.contains(local); }

private:
    Graphics graphics_;
};

}  // namespace platform
