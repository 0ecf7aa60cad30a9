#pragma once

// Small picture files built in memory for the tests and benchmarks of picture decoding: real
// pictures, and files whose header declares whatever size a test asks for.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace crafted {

using Bytes = std::vector<uint8_t>;

inline void appendBigEndian(Bytes& out, uint32_t value, int bytes) {
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) {
        out.push_back(static_cast<uint8_t>(value >> shift));
    }
}

inline uint32_t crc32(const uint8_t* data, std::size_t size) {
    uint32_t crc = 0xffffffffu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
    }
    return crc ^ 0xffffffffu;
}

inline void appendPngChunk(Bytes& out, const char* type, const Bytes& data) {
    appendBigEndian(out, static_cast<uint32_t>(data.size()), 4);
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    appendBigEndian(out, crc32(out.data() + typeAt, out.size() - typeAt), 4);
}

// A PNG with a correct IHDR of the given size (RGBA, 8 bits) and pixel data that is garbage.
inline Bytes pngDeclaring(uint32_t width, uint32_t height) {
    Bytes out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    Bytes header;
    appendBigEndian(header, width, 4);
    appendBigEndian(header, height, 4);
    header.insert(header.end(), {8, 6, 0, 0, 0});
    appendPngChunk(out, "IHDR", header);
    appendPngChunk(out, "IDAT", Bytes{0xde, 0xad, 0xbe, 0xef});
    appendPngChunk(out, "IEND", {});
    return out;
}

// A JPEG whose baseline frame header declares the given size, behind an APP0 segment.
inline Bytes jpegDeclaring(uint16_t width, uint16_t height) {
    // Written whole and the size set in place: inserting lists into the vector makes GCC 12
    // at -O3 warn of a copy out of bounds that does not happen.
    Bytes out{0xff, 0xd8, 0xff, 0xe0, 0x00, 0x10, 'J',  'F',  'I',  'F',  0,    1,
              1,    0,    0,    1,    0,    1,    0,    0,    0xff, 0xc0, 0x00, 0x0b,
              0x08, 0,    0,    0,    0,    0x01, 0x01, 0x11, 0x00, 0xff, 0xd9};
    constexpr std::size_t kHeightAt = 25;
    out[kHeightAt] = static_cast<uint8_t>(height >> 8);
    out[kHeightAt + 1] = static_cast<uint8_t>(height);
    out[kHeightAt + 2] = static_cast<uint8_t>(width >> 8);
    out[kHeightAt + 3] = static_cast<uint8_t>(width);
    return out;
}

inline Bytes gifDeclaring(uint16_t width, uint16_t height) {
    Bytes out{'G', 'I', 'F', '8', '9', 'a'};
    out.insert(out.end(), {static_cast<uint8_t>(width), static_cast<uint8_t>(width >> 8),
                           static_cast<uint8_t>(height), static_cast<uint8_t>(height >> 8)});
    out.insert(out.end(), {0x00, 0x00, 0x00, 0x2c, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0x02, 0x02, 0x44,
                           0x01, 0x00, 0x3b});
    return out;
}

// A real PNG of the given size, every pixel of one colour.
inline Bytes png(int width, int height, uint32_t argb = 0xff3366cc) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgba(cr, ((argb >> 16) & 0xff) / 255.0, ((argb >> 8) & 0xff) / 255.0,
                          (argb & 0xff) / 255.0, (argb >> 24) / 255.0);
    cairo_paint(cr);
    cairo_destroy(cr);
    Bytes out;
    cairo_surface_write_to_png_stream(
        surface,
        [](void* sink, const unsigned char* data, unsigned int length) {
            auto* bytes = static_cast<Bytes*>(sink);
            bytes->insert(bytes->end(), data, data + length);
            return CAIRO_STATUS_SUCCESS;
        },
        &out);
    cairo_surface_destroy(surface);
    return out;
}

// A real JPEG of the given size, of one grey.
inline Bytes jpeg(int width, int height) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0x80, 0x80, 0x80));
    // Room for the picture uncompressed and its headers: the encoder cannot need more.
    Bytes out(static_cast<std::size_t>(width) * height * 3 + 4096);
    SDL_RWops* sink = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
    IMG_SaveJPG_RW(surface, sink, 0, 90);
    out.resize(static_cast<std::size_t>(SDL_RWtell(sink)));
    SDL_RWclose(sink);
    SDL_FreeSurface(surface);
    return out;
}

inline Bytes text(const std::string& content) {
    return Bytes(content.begin(), content.end());
}

}  // namespace crafted
