/*
 * Turns painting callbacks into encoded pictures, as PNG frames stored in an animation draft or as
 * one JPEG in memory, and offers a colour and a star helper for those callbacks. The callbacks run
 * during the call, so they may refer to the caller's locals.
 */
#include "PaintedClips.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>

namespace contentgen {
namespace {

constexpr int kJpegQuality = 90;

}  // namespace

std::string PaintedClips::addSymbol(AnimationDraft& draft, const std::string& id, int frames,
                                    int width, int height, const PaintFrame& paint) {
    std::string symbol = "<symbol id=\"" + id + "\" frames=\"" + std::to_string(frames) + "\">";
    // Frames count from 1 in the callback, the entry name and the manifest alike. A second symbol
    // with the same id in one draft would replace these entries.
    for (int frame = 1; frame <= frames; ++frame) {
        const std::string entry = id + "/" + std::to_string(frame) + ".png";
        draft.entries[entry] =
            ContentSink::paintPng(width, height, [&](cairo_t* cr) { paint(cr, frame); });
        symbol += "<frame n=\"" + std::to_string(frame) + "\" picture=\"" + entry + "\"/>";
    }
    return symbol + "</symbol>";
}

std::vector<uint8_t> PaintedClips::paintJpeg(int width, int height,
                                             const ContentSink::Paint& paint) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    // Borrows cairo's pixels rather than copying them, so the cairo surface has to outlive this
    // one. RGB24 and RGB888 both keep 32 bits a pixel with an unused top byte.
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormatFrom(
        cairo_image_surface_get_data(surface), width, height, 32,
        cairo_image_surface_get_stride(surface), SDL_PIXELFORMAT_RGB888);
    // A thumbnail's JPEG is far smaller than its pixels, so their size is room enough.
    std::vector<uint8_t> jpeg(static_cast<std::size_t>(width) * height * 4 + 4096);
    SDL_RWops* out = SDL_RWFromMem(jpeg.data(), static_cast<int>(jpeg.size()));
    const bool saved =
        pixels != nullptr && out != nullptr && IMG_SaveJPG_RW(pixels, out, 0, kJpegQuality) == 0;
    // The position after saving is the JPEG's length, so it must be read before the stream closes.
    // Failure yields an empty vector.
    jpeg.resize(saved ? static_cast<std::size_t>(SDL_RWtell(out)) : 0);
    if (out != nullptr) {
        SDL_RWclose(out);
    }
    SDL_FreeSurface(pixels);
    cairo_surface_destroy(surface);
    return jpeg;
}

void PaintedClips::setSource(cairo_t* cr, uint32_t rgb, double alpha) {
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0,
                          (rgb & 0xff) / 255.0, alpha);
}

void PaintedClips::starPath(cairo_t* cr, double x, double y, double r) {
    for (int point = 0; point < 10; ++point) {
        const double angle = -M_PI / 2 + point * M_PI / 5;
        const double reach = point % 2 == 0 ? r : r * 0.45;
        const double px = x + reach * std::cos(angle);
        const double py = y + reach * std::sin(angle);
        if (point == 0) {
            cairo_move_to(cr, px, py);
        } else {
            cairo_line_to(cr, px, py);
        }
    }
    cairo_close_path(cr);
}

}  // namespace contentgen
