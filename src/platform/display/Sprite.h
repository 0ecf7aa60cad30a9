#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"

namespace platform {

// A container with a drawing of its own beneath its children.
class Sprite : public DisplayObjectContainer {
public:
    Sprite();
    std::string className() const override { return "Sprite"; }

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
