#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/picture/PictureSource.h"

namespace platform {

// A decoded picture: premultiplied ARGB32 pixels in a cairo image surface. Pictures are
// immutable once built and shared between the bitmaps that show them; one is its own source.
class Picture : public PictureSource, public std::enable_shared_from_this<Picture> {
public:
    // A transparent picture of the given size, to draw into with cairo before sharing it.
    static std::shared_ptr<Picture> create(int width, int height);
    // Decodes PNG or JPEG bytes within the header's limits; nullptr, with the reason in whyRefused
    // when given, for anything else.
    static std::shared_ptr<Picture> decode(std::span<const uint8_t> bytes,
                                           std::string* whyRefused = nullptr);

    explicit Picture(cairo_surface_t* surface);  // takes ownership
    ~Picture() override;
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    int width() const override;
    int height() const override;
    std::shared_ptr<const Picture> picture() const override { return shared_from_this(); }
    // The memory its pixels take.
    std::size_t byteSize() const;
    cairo_surface_t* surface() const { return surface_; }
    // Premultiplied ARGB of one pixel, 0 outside the picture.
    uint32_t pixel(int x, int y) const;

private:
    cairo_surface_t* surface_;
};

}  // namespace platform
