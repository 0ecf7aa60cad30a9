#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <span>

namespace platform {

// A decoded picture: premultiplied ARGB32 pixels in a cairo image surface. Pictures are
// immutable once built and shared between the bitmaps that show them.
class Picture {
public:
    // A transparent picture of the given size, to draw into with cairo before sharing it.
    static std::shared_ptr<Picture> create(int width, int height);
    // Decodes PNG or JPEG bytes; nullptr when the bytes are not a picture.
    static std::shared_ptr<Picture> decode(std::span<const uint8_t> bytes);

    explicit Picture(cairo_surface_t* surface);  // takes ownership
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    int width() const;
    int height() const;
    cairo_surface_t* surface() const { return surface_; }
    // Premultiplied ARGB of one pixel, 0 outside the picture.
    uint32_t pixel(int x, int y) const;

private:
    cairo_surface_t* surface_;
};

}  // namespace platform
