#pragma once

#include <memory>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"

namespace platform {

// A container with a drawing of its own beneath its children. Most sprites only hold children,
// so the drawing is made when first drawn into.
class Sprite : public DisplayObjectContainer {
public:
    std::string className() const override { return "Sprite"; }

    Graphics& graphics();
    const Graphics& graphics() const;

    void paintContent(cairo_t* cr) const override;

protected:
    Rectangle contentBounds() const override { return graphics().bounds(); }
    bool contentContains(Point local) const override { return graphics().contains(local); }

private:
    std::unique_ptr<Graphics> graphics_;
};

}  // namespace platform
