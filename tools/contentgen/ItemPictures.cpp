/*
 * Draws a simple pictogram for each combination of item type, body model and number, and writes it
 * in two sizes: a PNG tile and a larger JPEG card. forEachItem makes the combinations and their
 * names for both writers, so the two sets match name for name. paintItem builds the tile in an
 * 80-unit square; paintBigItem lays a backdrop, scales, and calls the same paintItem. The helpers
 * share the context's current path: outline, polygon and roundedSquare add to it, and paintItem
 * fills, strokes and so empties it.
 */
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "ContentKinds.h"
#include "PaintedClips.h"

namespace contentgen {

namespace {

// Shown at 1.5 times its size in a wardrobe cell of 154 x 204.
constexpr int kSize = 80;
// The shop's buy dialog shows the big picture at about 1.97 times its size, 258 x 370.
constexpr int kBigWidth = 131;
constexpr int kBigHeight = 189;
constexpr double kBigScale = 1.5;
constexpr uint32_t kBigBackdrop = 0x141c2c;
// The test server's owned items use these numbers, for each type and body model.
constexpr int kFirstNumber = 1;
// Nine pips are as many as fit: they run from x = 8 to 72 at y = 72, and the outer ones just clear
// the tile's rounded corners. A tenth would put the first at x = 4, across the edge.
constexpr int kLastNumber = 9;
// Used directly as indexes into kTiles in paintItem, so a new body model needs a tile colour
// there.
constexpr std::array kBodyModels{0, 1, 2};

enum class Shape {
    kHair,
    kEye,
    kNose,
    kMouth,
    kEar,
    kShirt,
    kTrousers,
    kShoe,
    kGem,
    kRing,
    kSuit,
    kChain,
    kScarf,
    kStar,
    kFrame
};

struct ItemType {
    std::string_view word;
    Shape shape;
    uint32_t colour;
};

// The sixteen item type words, each with its own outline and tint.
constexpr std::array kTypes{
    ItemType{"faxing", Shape::kHair, 0x8a5a2b},     ItemType{"yanjing", Shape::kEye, 0x3b7dd8},
    ItemType{"bizi", Shape::kNose, 0xe0a080},       ItemType{"zui", Shape::kMouth, 0xd94a5a},
    ItemType{"er", Shape::kEar, 0xe8b090},          ItemType{"yifu", Shape::kShirt, 0x3fa46a},
    ItemType{"kuzi", Shape::kTrousers, 0x35508f},   ItemType{"xie", Shape::kShoe, 0x6b4a35},
    ItemType{"shipin", Shape::kGem, 0xc04ad0},      ItemType{"neishipin", Shape::kGem, 0xe03030},
    ItemType{"taozhuang", Shape::kSuit, 0x8060c0},  ItemType{"erhuan", Shape::kRing, 0xe8c040},
    ItemType{"xianglian", Shape::kChain, 0xf0d060}, ItemType{"weijin", Shape::kScarf, 0xd06030},
    ItemType{"wenshen", Shape::kStar, 0x306060},    ItemType{"beijing", Shape::kFrame, 0x4a80b0},
};

// Moves each channel towards white by the fraction lighten: 0 keeps the colour, 1 gives white. For
// 0x8a, or 0.541, a lighten of 0.64 gives 0.541 + 0.459 * 0.64 = 0.835.
void setRgb(cairo_t* cr, uint32_t rgb, double lighten) {
    const auto channel = [rgb, lighten](int shift) {
        const double value = ((rgb >> shift) & 0xff) / 255.0;
        return value + (1 - value) * lighten;
    };
    cairo_set_source_rgb(cr, channel(16), channel(8), channel(0));
}

void roundedSquare(cairo_t* cr, double inset, double radius) {
    const double a = inset;
    const double b = kSize - inset;
    // Starts clear of an earlier point, which the first arc would otherwise join with a line. The
    // straight sides come from the lines cairo adds between the four arcs.
    cairo_new_sub_path(cr);
    cairo_arc(cr, b - radius, a + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, b - radius, b - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, a + radius, b - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, a + radius, a + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void polygon(cairo_t* cr, std::initializer_list<std::array<double, 2>> points) {
    bool first = true;
    for (const auto& [x, y] : points) {
        if (first) {
            cairo_move_to(cr, x, y);
            first = false;
        } else {
            cairo_line_to(cr, x, y);
        }
    }
    cairo_close_path(cr);
}

// Adds the shape's path in the 80-unit coordinates of the tile and paints nothing. Shapes with
// holes count on the even-odd rule that paintItem sets before it fills.
void outline(cairo_t* cr, Shape shape) {
    switch (shape) {
        case Shape::kHair:
            // The dome's ends, (18, 44) and (62, 44), are the first and last points of the fringe
            // below, whose closing edge draws the base of the dome.
            cairo_arc(cr, 40, 44, 22, M_PI, 2 * M_PI);
            polygon(cr, {{18, 44}, {24, 60}, {30, 46}, {50, 46}, {56, 60}, {62, 44}});
            break;
        case Shape::kEye:
            cairo_save(cr);
            cairo_translate(cr, 40, 40);
            cairo_scale(cr, 24, 12);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            // Restored before the stroke, so the outline keeps an even width instead of being
            // stretched with the ellipse.
            cairo_restore(cr);
            break;
        case Shape::kNose:
            polygon(cr, {{40, 18}, {52, 56}, {28, 56}});
            break;
        case Shape::kMouth:
            cairo_arc(cr, 40, 34, 20, M_PI * 0.15, M_PI * 0.85);
            cairo_close_path(cr);
            break;
        case Shape::kEar:
            cairo_arc(cr, 40, 40, 18, -M_PI / 2, M_PI / 2);
            cairo_close_path(cr);
            break;
        case Shape::kShirt:
            polygon(cr, {{28, 16},
                         {52, 16},
                         {68, 28},
                         {60, 38},
                         {54, 34},
                         {54, 64},
                         {26, 64},
                         {26, 34},
                         {20, 38},
                         {12, 28}});
            break;
        case Shape::kTrousers:
            polygon(cr, {{24, 14}, {56, 14}, {60, 66}, {46, 66}, {40, 32}, {34, 66}, {20, 66}});
            break;
        case Shape::kShoe:
            polygon(cr, {{18, 30}, {32, 30}, {36, 42}, {62, 48}, {64, 58}, {18, 58}});
            break;
        case Shape::kGem:
            polygon(cr, {{40, 14}, {62, 32}, {40, 66}, {18, 32}});
            break;
        case Shape::kRing:
            cairo_arc(cr, 40, 44, 18, 0, 2 * M_PI);
            cairo_new_sub_path(cr);
            // Under the even-odd rule the inner circle becomes the hole of the band. The new
            // sub-paths keep lines from joining the circles.
            cairo_arc_negative(cr, 40, 44, 11, 2 * M_PI, 0);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 40, 22, 6, 0, 2 * M_PI);
            break;
        case Shape::kSuit:
            polygon(cr, {{26, 12},
                         {54, 12},
                         {66, 24},
                         {58, 32},
                         {56, 30},
                         {58, 68},
                         {22, 68},
                         {24, 30},
                         {22, 32},
                         {14, 24}});
            break;
        case Shape::kChain:
            for (int bead = 0; bead < 7; ++bead) {
                // Spreads seven beads from 0.15 pi to 0.85 pi, which with y downwards is a hanging
                // curve: bead 3 falls at 0.5 pi, the lowest point, (40, 52).
                const double angle = M_PI * (0.15 + 0.7 * bead / 6.0);
                cairo_new_sub_path(cr);
                cairo_arc(cr, 40 + 24 * std::cos(angle), 22 + 30 * std::sin(angle), 5, 0, 2 * M_PI);
            }
            break;
        case Shape::kScarf:
            polygon(
                cr,
                {{14, 24}, {66, 24}, {66, 36}, {50, 36}, {54, 66}, {40, 66}, {38, 36}, {14, 36}});
            break;
        case Shape::kStar:
            for (int point = 0; point < 10; ++point) {
                const double angle = -M_PI / 2 + point * M_PI / 5;
                const double radius = point % 2 == 0 ? 26 : 11;
                const double x = 40 + radius * std::cos(angle);
                const double y = 42 + radius * std::sin(angle);
                point == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
            }
            cairo_close_path(cr);
            break;
        case Shape::kFrame:
            cairo_rectangle(cr, 14, 16, 52, 48);
            cairo_new_sub_path(cr);
            // Lies wholly inside the rectangle, so the even-odd rule cuts it out of the fill and
            // the tile shows through.
            polygon(cr, {{18, 58}, {34, 36}, {44, 50}, {52, 42}, {62, 58}});
            break;
    }
}

// The tile's tint follows the body model (blue for male, rose for female, green for both)
// and the item's shape is lighter for each higher number.
void paintItem(cairo_t* cr, const ItemType& type, int bodyModel, int number) {
    constexpr std::array kTiles{0x203a5c, 0x5c2040, 0x28502c};
    roundedSquare(cr, 2, 12);
    setRgb(cr, kTiles[static_cast<std::size_t>(bodyModel)], 0);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2);
    setRgb(cr, kTiles[static_cast<std::size_t>(bodyModel)], 0.5);
    // Also clears the tile's path; otherwise the item's outline would be added to it.
    cairo_stroke(cr);

    outline(cr, type.shape);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    // From 0 for number 1 to 0.64 for number 9, so the highest number still keeps some of its
    // tint.
    setRgb(cr, type.colour, 0.08 * (number - kFirstNumber));
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);

    // The number as pips along the bottom edge.
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    for (int pip = 0; pip < number; ++pip) {
        // Centres the row on x = 40 with a step of 8: three pips stand at 32, 40 and 48.
        cairo_arc(cr, 40 - (number - 1) * 4.0 + pip * 8.0, 72, 2.5, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

// The item on a dark card, larger, as the shop's dialogs show it.
void paintBigItem(cairo_t* cr, const ItemType& type, int bodyModel, int number) {
    PaintedClips::setSource(cr, kBigBackdrop);
    cairo_paint(cr);
    // The scaled tile measures 120, so it is moved by (5.5, 34.5). Translating before scaling
    // keeps those offsets in card pixels.
    cairo_translate(cr, (kBigWidth - kSize * kBigScale) / 2, (kBigHeight - kSize * kBigScale) / 2);
    cairo_scale(cr, kBigScale, kBigScale);
    paintItem(cr, type, bodyModel, number);
}

// Every item type, body model and number, named as the client asks: type, body, number.
template <typename Write>
void forEachItem(const Write& write) {
    for (const ItemType& type : kTypes) {
        for (const int body : kBodyModels) {
            for (int number = kFirstNumber; number <= kLastNumber; ++number) {
                // The names run from faxing01 for the first combination to beijing29 for the last,
                // 432 in all.
                write(type, body, number,
                      std::string(type.word) + std::to_string(body) + std::to_string(number));
            }
        }
    }
}

}  // namespace

void writeItemPictures(ContentSink& sink) {
    forEachItem([&sink](const ItemType& type, int body, int number, const std::string& name) {
        sink.writePng("WuPin/" + name + ".png", kSize, kSize,
                      [&type, body, number](cairo_t* cr) { paintItem(cr, type, body, number); });
    });
}

void writeBigItemPictures(ContentSink& sink) {
    forEachItem([&sink](const ItemType& type, int body, int number, const std::string& name) {
        sink.writeBytes(
            "BigImg/" + name + ".jpg",
            PaintedClips::paintJpeg(kBigWidth, kBigHeight, [&type, body, number](cairo_t* cr) {
                paintBigItem(cr, type, body, number);
            }));
    });
}

}  // namespace contentgen
