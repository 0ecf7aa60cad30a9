#pragma once

#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/render/Picture.h"

namespace platform {

// Shows a shared picture at its own size from the origin; its touches belong to its
// container.
class Bitmap : public DisplayObject {
public:
    // Never: drawn where it falls. Always: its corner lands on a whole output pixel. Auto: the
    // same, but only while it is drawn at (nearly) its own size in output pixels.
    enum class PixelSnapping { Never, Always, Auto };

    explicit Bitmap(std::shared_ptr<const Picture> picture = nullptr,
                    PixelSnapping snapping = PixelSnapping::Auto, bool smoothing = false);
    std::string className() const override { return "Bitmap"; }

    const std::shared_ptr<const Picture>& picture() const { return picture_; }
    void setPicture(std::shared_ptr<const Picture> picture);
    PixelSnapping pixelSnapping() const { return snapping_; }
    void setPixelSnapping(PixelSnapping snapping);
    // Off: a scaled picture is sampled (nearest pixel); on: interpolated.
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool on);

    void paintContent(cairo_t* cr) const override;

protected:
    Rectangle contentBounds() const override;
    bool contentContains(Point local) const override { return contentBounds().contains(local); }

private:
    std::shared_ptr<const Picture> picture_;
    PixelSnapping snapping_;
    bool smoothing_;
};

}  // namespace platform
