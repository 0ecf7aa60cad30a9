#include <array>
#include <cmath>
#include <string>

#include "ContentKinds.h"
#include "PaintedClips.h"

namespace contentgen {

namespace {

// The shop's three prop cards: 1 renames the account, 2 resets the score, 3 is the general
// card. A cell shows the small picture at 1.5 times its size; the card dialog fits the big
// one into 258 x 370.
constexpr int kSmall = 80;
constexpr int kBigWidth = 129;
constexpr int kBigHeight = 185;
constexpr std::array kCards{1, 2, 3};
constexpr std::array<uint32_t, 3> kTints{0xd89a2a, 0x3a8fd8, 0x9a48d0};

// A card of the card's tint with its sign, in a 80 x 80 box.
void paintCard(cairo_t* cr, int card) {
    const uint32_t tint = kTints[static_cast<std::size_t>(card - 1)];
    cairo_rectangle(cr, 14, 6, 52, 68);
    PaintedClips::setSource(cr, tint);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2.5);
    PaintedClips::setSource(cr, 0xffffff, 0.85);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    switch (card) {
        case 1:  // a pen writing a line
            cairo_move_to(cr, 28, 52);
            cairo_line_to(cr, 50, 24);
            cairo_stroke(cr);
            cairo_move_to(cr, 26, 62);
            cairo_line_to(cr, 54, 62);
            cairo_stroke(cr);
            break;
        case 2:  // a turning arrow
            cairo_arc(cr, 40, 40, 15, 0.3, 2 * M_PI - 0.3);
            cairo_stroke(cr);
            cairo_move_to(cr, 55, 26);
            cairo_line_to(cr, 56, 38);
            cairo_line_to(cr, 44, 36);
            cairo_stroke(cr);
            break;
        default:  // a star
            PaintedClips::starPath(cr, 40, 40, 18);
            cairo_fill(cr);
            break;
    }
}

}  // namespace

void writePropCards(ContentSink& sink) {
    for (const int card : kCards) {
        const std::string name = "prop" + std::to_string(card);
        sink.writePng("WuPin/" + name + ".png", kSmall, kSmall,
                      [card](cairo_t* cr) { paintCard(cr, card); });
        sink.writeBytes("BigImg/" + name + ".jpg",
                        PaintedClips::paintJpeg(kBigWidth, kBigHeight, [card](cairo_t* cr) {
                            PaintedClips::setSource(cr, 0x141c2c);
                            cairo_paint(cr);
                            const double scale = kBigWidth / static_cast<double>(kSmall);
                            cairo_translate(cr, 0, (kBigHeight - kSmall * scale) / 2);
                            cairo_scale(cr, scale, scale);
                            paintCard(cr, card);
                        }));
    }
}

}  // namespace contentgen
