#pragma once

#include <cairo.h>

#include <memory>

namespace platform {

class Picture;

// Something a bitmap can show: its size is known up front, its pixels only when asked for,
// so that a picture costs memory only while it is shown.
class PictureSource {
public:
    virtual ~PictureSource() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;
    // The pixels, painted or decoded now when nobody holds them any more.
    virtual std::shared_ptr<const Picture> picture() const = 0;

    // A source that is cheaper to draw again than to hold (a painted full-screen background)
    // draws itself straight into the frame, at its own coordinates, within its size.
    virtual bool drawsDirectly() const { return false; }
    virtual void drawInto(cairo_t* /*cr*/) const {}
};

}  // namespace platform
