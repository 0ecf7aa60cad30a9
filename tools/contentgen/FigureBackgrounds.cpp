#include <array>
#include <cmath>
#include <string>

#include "ContentKinds.h"

namespace contentgen {

namespace {

// The lobby's figure panel shows a background at 1.71 times its size inside a 444 x 634 frame.
constexpr int kWidth = 260;
constexpr int kHeight = 371;

struct Scene {
    int id;
    // Sky top and bottom, floor, and the glow behind the figure, as 0xRRGGBB.
    uint32_t skyTop;
    uint32_t skyBottom;
    uint32_t floor;
    uint32_t glow;
};

// -2 is the regular background shown in place of every reworked one; the others are ids the
// reworked list leaves alone.
constexpr std::array kScenes{
    Scene{-2, 0x2b3a67, 0x7d5ba6, 0x3d2c5c, 0xffd27f},
    Scene{1, 0x0f4c5c, 0x5fa8a0, 0x1d3b36, 0xfff1c1},
    Scene{2, 0x5c1f2e, 0xd9735b, 0x43202a, 0xffe0a3},
    Scene{1446, 0x1b2845, 0x3d6cb9, 0x172033, 0xb8e1ff},
    Scene{1447, 0x24472b, 0x8fbf6a, 0x2c3d22, 0xfafcc2},
    Scene{1448, 0x402a12, 0xc98a3b, 0x3a2a18, 0xfff4d6},
};

void setHex(cairo_pattern_t* pattern, double offset, uint32_t rgb) {
    cairo_pattern_add_color_stop_rgb(pattern, offset, ((rgb >> 16) & 0xff) / 255.0,
                                     ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0);
}

void paintScene(cairo_t* cr, const Scene& scene) {
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, kHeight * 0.72);
    setHex(sky, 0, scene.skyTop);
    setHex(sky, 1, scene.skyBottom);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);

    // A soft spotlight where the figure stands.
    cairo_pattern_t* glow = cairo_pattern_create_radial(kWidth / 2.0, kHeight * 0.55, 10,
                                                        kWidth / 2.0, kHeight * 0.55, kWidth * 0.6);
    const double r = ((scene.glow >> 16) & 0xff) / 255.0;
    const double g = ((scene.glow >> 8) & 0xff) / 255.0;
    const double b = (scene.glow & 0xff) / 255.0;
    cairo_pattern_add_color_stop_rgba(glow, 0, r, g, b, 0.55);
    cairo_pattern_add_color_stop_rgba(glow, 1, r, g, b, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);

    // Stars scattered by a fixed rule, so every build writes the same bytes.
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    for (int i = 0; i < 24; ++i) {
        const double x = std::fmod(37.0 * i + 11 * (scene.id & 7), kWidth);
        const double y = std::fmod(53.0 * i * i + 7, kHeight * 0.5);
        cairo_arc(cr, x, y, 0.8 + (i % 3) * 0.5, 0, 2 * M_PI);
        cairo_fill(cr);
    }

    // The floor: an ellipse of stage under the figure's feet.
    const uint32_t floor = scene.floor;
    cairo_set_source_rgb(cr, ((floor >> 16) & 0xff) / 255.0, ((floor >> 8) & 0xff) / 255.0,
                         (floor & 0xff) / 255.0);
    cairo_rectangle(cr, 0, kHeight * 0.72, kWidth, kHeight * 0.28);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, kWidth / 2.0, kHeight * 0.8);
    cairo_scale(cr, kWidth * 0.42, kHeight * 0.05);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, r, g, b, 0.35);
    cairo_fill(cr);
}

}  // namespace

void writeFigureBackgrounds(ContentSink& sink) {
    for (const auto& scene : kScenes) {
        sink.writePng("RenWuBImg/" + std::to_string(scene.id) + ".png", kWidth, kHeight,
                      [&scene](cairo_t* cr) { paintScene(cr, scene); });
    }
}

}  // namespace contentgen
