/*
 * Turns PNG and JPEG bytes into premultiplied ARGB32 cairo surfaces and gives access to their
 * pixels. Decoding reads the header first, so the size limits apply before a codec allocates
 * pixels, then asks cairo for a PNG or SDL_image for a JPEG. Either result must match the declared
 * size. JPEG decodes share one lock and one loaded library, while PNG decodes take no lock. A
 * surface belongs to its picture from construction on, even one in an error state, and is released
 * with it.
 */
#include "platform/picture/Picture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <mutex>

#include "platform/lib/SharedLibrary.h"
#include "platform/picture/PictureHeader.h"

namespace platform {

namespace {
// SDL_image loads its codecs on first use without a lock, and decodes run on workers as well
// as on the loop thread.
std::mutex& decoderMutex() {
    static std::mutex mutex;
    return mutex;
}

// Takes ownership of decoded and frees it whether or not the conversion succeeds.
std::shared_ptr<Picture> fromSdlSurface(SDL_Surface* decoded) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(decoded);
    if (argb == nullptr) {
        return nullptr;
    }
    auto picture = Picture::create(argb->w, argb->h);
    cairo_surface_t* target = picture->surface();
    // Direct pixel access needs cairo's pending drawing flushed first and the surface marked dirty
    // afterwards.
    cairo_surface_flush(target);
    auto* out = cairo_image_surface_get_data(target);
    const int outStride = cairo_image_surface_get_stride(target);
    for (int y = 0; y < argb->h; ++y) {
        // Rows are stepped by each surface's own byte pitch, since either may pad its rows.
        const auto* in = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        auto* row = reinterpret_cast<uint32_t*>(out + y * outStride);
        for (int x = 0; x < argb->w; ++x) {
            uint32_t p = in[x];
            uint32_t a = p >> 24;
            // Adding 127 rounds to nearest: c = 255 with a = 128 gives 32767 / 255 = 128, so a
            // channel never exceeds its alpha, as premultiplied pixels require.
            auto premultiply = [a](uint32_t c) { return (c * a + 127) / 255; };
            row[x] = (a << 24) | (premultiply((p >> 16) & 0xff) << 16) |
                     (premultiply((p >> 8) & 0xff) << 8) | premultiply(p & 0xff);
        }
    }
    cairo_surface_mark_dirty(target);
    SDL_FreeSurface(argb);
    return picture;
}

// SDL_image and its codec libraries are loaded with the first JPEG: a program that has decoded
// none does not carry them.
struct JpegDecoder {
    SharedLibrary library{"libSDL2_image-2.0.so.0"};
    decltype(&IMG_LoadJPG_RW) load = nullptr;

    JpegDecoder() { library.bind(load, "IMG_LoadJPG_RW"); }
};

SDL_Surface* decodeJpeg(std::span<const uint8_t> bytes) {
    std::lock_guard lock(decoderMutex());
    // Built under the lock by the first call and kept for the process, so a failed load is not
    // tried again.
    static const JpegDecoder decoder;
    if (decoder.load == nullptr) {
        SDL_SetError("no JPEG decoder: %s", decoder.library.error().c_str());
        return nullptr;
    }
    // The bytes are read in place, not copied. Picture::decode has already refused sizes above the
    // int range, so the cast keeps the value.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (source == nullptr) {
        return nullptr;
    }
    SDL_Surface* decoded = decoder.load(source);
    // IMG_LoadJPG_RW leaves its source open, so it is closed here whether or not the decode
    // worked.
    SDL_RWclose(source);
    return decoded;
}

// PNGs go through cairo's reader: it yields the premultiplied pixels a picture holds, and it
// keeps libpng's warnings to itself, where SDL_image lets a damaged file print one to the
// error stream for every bad chunk it holds.
cairo_surface_t* decodePng(std::span<const uint8_t> bytes) {
    // The callback consumes this local view from the front; cairo finishes reading before it
    // returns, so the pointer to it stays valid.
    auto rest = bytes;
    return cairo_image_surface_create_from_png_stream(
        [](void* closure, unsigned char* data, unsigned int length) {
            auto& unread = *static_cast<std::span<const uint8_t>*>(closure);
            // Bytes that run out early give a surface in an error state, not a null pointer;
            // decode checks its status.
            if (unread.size() < length) {
                return CAIRO_STATUS_READ_ERROR;
            }
            std::memcpy(data, unread.data(), length);
            unread = unread.subspan(length);
            return CAIRO_STATUS_SUCCESS;
        },
        &rest);
}

// cairo gives an opaque PNG as RGB24, whose fourth byte is undefined; a picture is ARGB32.
cairo_surface_t* asArgb(cairo_surface_t* decoded) {
    // An error surface passes through unchanged, so that decode can still report its status.
    if (cairo_surface_status(decoded) != CAIRO_STATUS_SUCCESS ||
        cairo_image_surface_get_format(decoded) == CAIRO_FORMAT_ARGB32) {
        return decoded;
    }
    cairo_surface_t* argb =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(decoded),
                                   cairo_image_surface_get_height(decoded));
    cairo_t* cr = cairo_create(argb);
    cairo_set_source_surface(cr, decoded, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(decoded);
    return argb;
}

std::shared_ptr<Picture> refused(std::string* whyRefused, std::string reason) {
    if (whyRefused != nullptr) {
        *whyRefused = std::move(reason);
    }
    return nullptr;
}
}  // namespace

// Negative sides become 0, giving an empty picture.
std::shared_ptr<Picture> Picture::create(int width, int height) {
    return std::make_shared<Picture>(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(0, width), std::max(0, height)));
}

std::shared_ptr<Picture> Picture::decode(std::span<const uint8_t> bytes, std::string* whyRefused) {
    std::string reason;
    const auto header = PictureHeader::read(bytes, reason);
    if (!header) {
        return refused(whyRefused, reason);
    }
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return refused(whyRefused, "the picture file is too large");
    }
    // Only the decoder of the declared format is asked, so bytes dressed as a PNG never reach
    // another decoder.
    if (header->format == PictureFormat::Png) {
        // The picture owns the surface before its status is checked, so each refusal below
        // releases it too.
        auto picture = std::make_shared<Picture>(asArgb(decodePng(bytes)));
        if (cairo_surface_status(picture->surface()) != CAIRO_STATUS_SUCCESS) {
            return refused(whyRefused,
                           std::string("the picture does not decode: ") +
                               cairo_status_to_string(cairo_surface_status(picture->surface())));
        }
        // The limits were checked on the declared size only, so a different decoded size has not
        // passed them.
        if (picture->width() != header->width || picture->height() != header->height) {
            return refused(whyRefused, "the decoded size differs from the declared size");
        }
        return picture;
    }
    SDL_Surface* decoded = decodeJpeg(bytes);
    if (decoded == nullptr) {
        // SDL keeps its error text per thread, so another worker's decode cannot replace it once
        // the lock is released.
        return refused(whyRefused, std::string("the picture does not decode: ") + SDL_GetError());
    }
    if (decoded->w != header->width || decoded->h != header->height) {
        // Freed here because fromSdlSurface, which would free it, is not reached.
        SDL_FreeSurface(decoded);
        return refused(whyRefused, "the decoded size differs from the declared size");
    }
    auto picture = fromSdlSurface(decoded);
    if (picture == nullptr) {
        return refused(whyRefused, "the picture cannot be converted");
    }
    return picture;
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

// Counts whole rows with their stride: 10 by 10 pixels at 40 bytes a row take 400 bytes.
std::size_t Picture::byteSize() const {
    return static_cast<std::size_t>(cairo_image_surface_get_stride(surface_)) *
           static_cast<std::size_t>(height());
}

uint32_t Picture::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) {
        return 0;
    }
    cairo_surface_flush(surface_);
    const auto* data = cairo_image_surface_get_data(surface_);
    uint32_t value;
    // The offset is in bytes: with a stride of 40, pixel (3, 2) starts at 2 * 40 + 3 * 4 = 92.
    std::memcpy(&value, data + y * cairo_image_surface_get_stride(surface_) + x * 4, sizeof value);
    return value;
}

}  // namespace platform
