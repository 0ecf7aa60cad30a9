/*
 * Decodes picture bytes through SDL_image and copies the result into a premultiplied cairo
 * surface. The loaded surface is checked for size, converted to one known pixel layout and then
 * multiplied by its alpha row by row. Every failure gives nullptr without a reason. A finished
 * picture owns its cairo surface until destruction.
 */
#include "platform/render/Picture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>

namespace platform {

namespace {
// Above this a downloaded picture is refused rather than decoded into memory.
constexpr int kMaxPictureSide = 8192;

// Consumes decoded: the caller must not use or free it afterwards, even when nullptr comes back.
std::shared_ptr<Picture> fromSdlSurface(SDL_Surface* decoded) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(decoded);
    if (argb == nullptr) {
        return nullptr;
    }
    auto picture = Picture::create(argb->w, argb->h);
    cairo_surface_t* target = picture->surface();
    cairo_surface_flush(target);
    auto* out = cairo_image_surface_get_data(target);
    const int outStride = cairo_image_surface_get_stride(target);
    for (int y = 0; y < argb->h; ++y) {
        const auto* in = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        auto* row = reinterpret_cast<uint32_t*>(out + y * outStride);
        for (int x = 0; x < argb->w; ++x) {
            uint32_t p = in[x];
            uint32_t a = p >> 24;
            // SDL's channels are independent of alpha, while cairo expects them scaled by it: c =
            // 200 with a = 128 gives 25727 / 255 = 100.
            auto premultiply = [a](uint32_t c) { return (c * a + 127) / 255; };
            row[x] = (a << 24) | (premultiply((p >> 16) & 0xff) << 16) |
                     (premultiply((p >> 8) & 0xff) << 8) | premultiply(p & 0xff);
        }
    }
    // Tells cairo that the pixels changed behind its back, so that it keeps no older copy.
    cairo_surface_mark_dirty(target);
    SDL_FreeSurface(argb);
    return picture;
}
}  // namespace

std::shared_ptr<Picture> Picture::create(int width, int height) {
    return std::make_shared<Picture>(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(0, width), std::max(0, height)));
}

std::shared_ptr<Picture> Picture::decode(std::span<const uint8_t> bytes) {
    if (bytes.empty()) {
        return nullptr;
    }
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (source == nullptr) {
        return nullptr;
    }
    // The 1 hands the source over to be closed, on failure as well, so it is not closed here.
    SDL_Surface* decoded = IMG_Load_RW(source, 1);
    if (decoded == nullptr) {
        return nullptr;
    }
    if (decoded->w <= 0 || decoded->h <= 0 || decoded->w > kMaxPictureSide ||
        decoded->h > kMaxPictureSide) {
        // The refused surface is still owned here, as only fromSdlSurface would take it over.
        SDL_FreeSurface(decoded);
        return nullptr;
    }
    return fromSdlSurface(decoded);
}

Picture::Picture(cairo_surface_t* surface) : surface_(surface) {}

Picture::~Picture() {
    cairo_surface_destroy(surface_);
}

int Picture::width() const {
    return cairo_image_surface_get_width(surface_);
}

int Picture::height() const {
    return cairo_image_surface_get_height(surface_);
}

uint32_t Picture::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) {
        return 0;
    }
    cairo_surface_flush(surface_);
    const auto* data = cairo_image_surface_get_data(surface_);
    uint32_t value;
    // Copying four bytes reads the pixel without casting the byte pointer to another type.
    std::memcpy(&value, data + y * cairo_image_surface_get_stride(surface_) + x * 4, sizeof value);
    return value;
}

}  // namespace platform
