#pragma once

#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/picture/Picture.h"

namespace platform {

// A small picture repeated side by side and row under row over an area from the origin (a
// cloth behind a list). The first copy stands at the origin; the last ones are cut at the
// area's edges.
class TiledBitmap : public DisplayObject {
public:
    TiledBitmap(std::shared_ptr<const Picture> tile, double width, double height);
    std::string className() const override { return "TiledBitmap"; }

    void paintContent(cairo_t* cr) const override;

protected:
    Rectangle contentBounds() const override { return {0, 0, width_, height_}; }
    bool contentContains(Point local) const override { return contentBounds().contains(local); }

private:
    std::shared_ptr<const Picture> tile_;
    double width_;
    double height_;
};

}  // namespace platform
