#pragma once

#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/picture/Picture.h"

namespace platform {

// Shows a shared picture at its own size from the origin; its touches belong to its
// container. A picture that is painted on demand takes its size from its source at once but
// is painted only when first drawn, and let go again when the bitmap leaves the shown tree; a
// drawing painted at its shown size is not kept below a view cached as a picture.
class Bitmap : public DisplayObject {
public:
    // Never: drawn where it falls. Always: its corner lands on a whole output pixel. Auto: the
    // same, but only while it is drawn at (nearly) its own size in output pixels.
    enum class PixelSnapping { Never, Always, Auto };

    explicit Bitmap(std::shared_ptr<const PictureSource> source = nullptr,
                    PixelSnapping snapping = PixelSnapping::Auto, bool smoothing = false);
    std::string className() const override { return "Bitmap"; }

    // The pixels shown, painted now when the source has none at hand.
    std::shared_ptr<const Picture> picture() const;
    void setPicture(std::shared_ptr<const PictureSource> source);
    PixelSnapping pixelSnapping() const { return snapping_; }
    void setPixelSnapping(PixelSnapping snapping);
    // Off: a scaled picture is sampled (nearest pixel); on: interpolated.
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool on);

    void paintContent(cairo_t* cr) const override;

protected:
    Rectangle contentBounds() const override;
    bool contentContains(Point local) const override { return contentBounds().contains(local); }
    void onHidden() override { painted_.reset(); }

private:
    void paintAtShownSize(cairo_t* cr, const cairo_matrix_t& device) const;

    std::shared_ptr<const PictureSource> source_;
    // Held from the first draw while shown; of the device size shown for a source that paints
    // at the size it is shown.
    mutable std::shared_ptr<const Picture> painted_;
    PixelSnapping snapping_;
    bool smoothing_;
};

}  // namespace platform
