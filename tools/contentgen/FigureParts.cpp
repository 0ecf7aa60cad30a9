/*
 * Paints wearable items and face parts for two body models and writes each as a one-frame
 * animation. writeFigureParts walks the models, the slot table and the ids; a slot's painter draws
 * into a frame of the slot's size, oneFrame wraps the picture in a manifest, and the sink packs
 * it. Suits and the placeholder have their own size tables and loops. Looks derive from the id
 * alone, through a palette step and small remainders, so the same id gives the same picture on
 * every run. Most painters build a path and let fill() colour, outline and clear it.
 */
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "ContentKinds.h"
#include "platform/art/CairoPen.h"

namespace contentgen {

namespace {

// Figure parts: one file per slot, body model and item id, each a single frame drawn in the
// composer's unscaled coordinates; the catalogue places the frame's top left corner. Ids from
// kServedIds on have catalogue rows but no file, like items the content server has lost.
constexpr int kServedIds = 20;
constexpr int kServedSuits = 22;
constexpr int kPlaceholderSuit = -2;

using platform::Rgba;

// Twelve hues an item id walks through; later rounds are darker.
Rgba colourOf(int id, const std::array<uint32_t, 12>& palette) {
    // Id 14 takes entry 2 of the twelve. Ids are meant to start at 0; the placeholder's -2 never
    // comes here, as its painter has fixed colours.
    const Rgba base = Rgba::hex(palette[static_cast<std::size_t>(id) % palette.size()]);
    // Whole-number division gives the round: ids 0 to 11 keep full brightness, 12 to 23 get 0.82
    // and 24 to 35 get 0.64. Callers that add an offset can reach a later round than their id
    // suggests.
    const double shade = 1.0 - 0.18 * (id / static_cast<int>(palette.size()));
    return {base.r * shade, base.g * shade, base.b * shade};
}

constexpr std::array<uint32_t, 12> kCloth = {0x3f7fd8, 0xd84f6a, 0x4caf6e, 0xe0a030,
                                             0x8a5cc8, 0x2fb0b8, 0xe06a3a, 0x6a7a8c,
                                             0xc84fa0, 0x9fb83a, 0x3a4fa8, 0xb8763a};
constexpr std::array<uint32_t, 12> kHair = {0x2b1d14, 0x5a3a1e, 0xb07a3a, 0xd8b060,
                                            0x7a2a2a, 0x3a3a4a, 0x8a8a96, 0x4a2a6a,
                                            0x2a4a6a, 0xa04a2a, 0x1a1a1a, 0x6a4a2a};
constexpr std::array<uint32_t, 12> kJewel = {0xffd24a, 0xe8e8f0, 0xff6a8a, 0x6ad0ff,
                                             0x9aff8a, 0xc08aff, 0xffa04a, 0x4affd0,
                                             0xff4a4a, 0xfff08a, 0x8ab0ff, 0xd0a060};

// Paints the current path and then outlines it in a darker tone of the same colour. The stroke
// consumes the path, so the next shape starts empty.
void fill(cairo_t* cr, const Rgba& c, double alpha = 1) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, c.r * 0.55, c.g * 0.55, c.b * 0.55, alpha);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
}

// Adds an ellipse to the current path without painting it. The scale is undone before the caller
// strokes, so the outline keeps an even width.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    // Without this, cairo would draw a line from the current point to the start of the arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

// Adds four quarter circles, starting at the top right and going clockwise; cairo_arc itself joins
// them with the straight sides. The radius should not exceed half the width or height, or the
// corners overlap.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// One slot's art: its file word, frame size per body model (male, female) and painter.
struct Slot {
    const char* word;
    // Indexed by model first, 0 for male and 1 for female, then width and height.
    std::array<std::array<int, 2>, 2> size;
    std::function<void(cairo_t*, int w, int h, int id, bool female)> paint;
};

void paintHair(cairo_t* cr, int w, int h, int id, bool female) {
    const Rgba c = colourOf(id, kHair);
    const double cx = w / 2.0;
    cairo_new_path(cr);
    // The crown runs over the top from left to right, so both branches continue from its right
    // end.
    cairo_arc(cr, cx, 15, 14, M_PI, 2 * M_PI);
    if (female) {
        // Long hair falling behind the shoulders, cut straight or curled by the id.
        cairo_line_to(cr, cx + 15, h - (id % 2 == 0 ? 2 : 10));
        cairo_line_to(cr, cx + 9, h - 4);
        // The inner edge climbs back to y 16 and crosses there, which leaves the area below the
        // fringe open for the face.
        cairo_line_to(cr, cx + 10, 16);
        cairo_line_to(cr, cx - 10, 16);
        cairo_line_to(cr, cx - 9, h - 4);
        cairo_line_to(cr, cx - 15, h - (id % 2 == 0 ? 2 : 10));
    } else {
        // Three to six segments, walked from right to left with y switching between 17 and 20 to
        // form a jagged fringe.
        const int spikes = 3 + id % 4;
        for (int i = 0; i <= spikes; ++i) {
            const double x = cx + 14 - 28.0 * i / spikes;
            cairo_line_to(cr, x, 17 + (i % 2) * 3);
        }
    }
    cairo_close_path(cr);
    fill(cr, c);
    if (id % 3 == 1) {
        ellipse(cr, cx, 2.5, 5, 2.5);  // a bun or a tuft on top
        fill(cr, c);
    }
}

// The two eyes sit 3 units in from the frame's sides. The iris uses the hair palette, so equal ids
// match hair and eye colour.
void paintEyes(cairo_t* cr, int w, int h, int id, bool female) {
    const Rgba iris = colourOf(id, kHair);
    for (const double x : {3.0, w - 3.0}) {
        ellipse(cr, x, h / 2.0, 2.6, female ? 2.2 : 1.8);
        fill(cr, Rgba{1, 1, 1});
        ellipse(cr, x, h / 2.0, 1.3, 1.3);
        cairo_set_source_rgb(cr, iris.r, iris.g, iris.b);
        cairo_fill(cr);
    }
}

void paintNose(cairo_t* cr, int w, int h, int id, bool /*female*/) {
    cairo_move_to(cr, w / 2.0, 0.5);
    // Odd ids pull both lower corners in by one unit: in a frame 4 wide the base runs from 1.5 to
    // 2.5 instead of 0.5 to 3.5.
    cairo_line_to(cr, w - 0.5 - (id % 2), h - 0.5);
    cairo_line_to(cr, 0.5 + (id % 2), h - 0.5);
    cairo_close_path(cr);
    fill(cr, Rgba::hex(0xe8b090));
}

void paintMouth(cairo_t* cr, int w, int h, int id, bool female) {
    // Deepens the lower curve over three ids. It hangs to 1 + 0.75 * h * smile, so in a frame 4
    // high id 0 reaches 2.8 and id 1 reaches 3.7.
    const double smile = 0.6 + 0.3 * (id % 3);
    cairo_move_to(cr, 1, 1);
    cairo_curve_to(cr, w / 3.0, h * smile + 1, 2 * w / 3.0, h * smile + 1, w - 1, 1);
    cairo_close_path(cr);
    fill(cr, female ? Rgba::hex(0xd8405a) : Rgba::hex(0xb0504a));
}

void paintEars(cairo_t* cr, int w, int h, int id, bool /*female*/) {
    for (const double x : {2.0, w - 2.0}) {
        ellipse(cr, x, h / 2.0, 2.2 + 0.2 * (id % 3), h / 2.0 - 0.5);
        fill(cr, Rgba::hex(0xf0c8a8));
    }
}

void paintTattoo(cairo_t* cr, int w, int h, int id, bool /*female*/) {
    const Rgba c = colourOf(id, kCloth);
    // A star of 4 to 6 points, whose corners alternate between an outer and an inner radius,
    // starting straight up. Id 0 in the 8 by 8 frame has 8 corners, 45 degrees apart, at radii 4
    // and 1.6.
    const int points = 4 + id % 3;
    for (int i = 0; i < 2 * points; ++i) {
        const double angle = M_PI * i / points - M_PI / 2;
        const double r = (i % 2 == 0 ? w / 2.0 : w / 5.0);
        // With no current point, the first call acts as a move, so the star needs no separate
        // start.
        cairo_line_to(cr, w / 2.0 + r * std::cos(angle), h / 2.0 + r * std::sin(angle));
    }
    cairo_close_path(cr);
    fill(cr, c, 0.8);
}

void paintShoes(cairo_t* cr, int w, int h, int id, bool female) {
    const Rgba c = colourOf(id, kCloth);
    // Shoe centres in frame units, tied to the widths in kSlots (44 and 32); changing a width
    // means moving these too.
    const double left = female ? 7.8 : 12.5;
    const double right = female ? 20.2 : 32.5;
    for (const double x : {left, right}) {
        roundedRect(cr, x - w * 0.18, 1, w * 0.36, h - 2, 3);
        fill(cr, c);
    }
}

void paintTrousers(cairo_t* cr, int w, int h, int id, bool female) {
    // The offset keeps trousers from matching a shirt of the same id: shirt 0 uses cloth entry 0,
    // trousers 0 use entry 5.
    const Rgba c = colourOf(id + 5, kCloth);
    if (female && id % 2 == 0) {
        // A skirt over the thighs.
        cairo_move_to(cr, w * 0.2, 0);
        cairo_line_to(cr, w * 0.8, 0);
        cairo_line_to(cr, w, h * 0.55);
        cairo_line_to(cr, 0, h * 0.55);
        cairo_close_path(cr);
        fill(cr, c);
        return;
    }
    roundedRect(cr, 0, 0, w, 14, 3);
    fill(cr, c);
    // The legs start at y 6, inside the 14-unit waistband, so no gap shows between them.
    for (const double x : {0.0, w * 0.53}) {
        roundedRect(cr, x + 1, 6, w * 0.45, h - 7, 3);
        fill(cr, c);
    }
}

void paintClothes(cairo_t* cr, int w, int h, int id, bool female) {
    const Rgba c = colourOf(id, kCloth);
    // Sleeves, then the body of the shirt with its collar.
    for (const int side : {0, 1}) {
        cairo_save(cr);
        // Moves the origin to the shoulder before turning, so the sleeve swings around its top
        // end. With y pointing down, a positive angle swings the left sleeve outwards to the left,
        // and the negative one mirrors it.
        cairo_translate(cr, side == 0 ? 5 : w - 5, 8);
        cairo_rotate(cr, side == 0 ? 0.25 : -0.25);
        roundedRect(cr, -5, 0, 10, h * 0.62, 4);
        fill(cr, c);
        cairo_restore(cr);
    }
    // Painted after the sleeves, so the shirt covers their upper ends.
    roundedRect(cr, 7, 1, w - 14, h - 2, female ? 10 : 6);
    fill(cr, c);
    cairo_move_to(cr, w / 2.0 - 6, 1);
    cairo_line_to(cr, w / 2.0, 9);
    cairo_line_to(cr, w / 2.0 + 6, 1);
    cairo_close_path(cr);
    fill(cr, Rgba{1, 1, 1});
    if (id % 3 == 2) {
        for (int i = 0; i < 3; ++i) {  // stripes
            // Bands 4 high at y 16, 28 and 40; being translucent, they let the cloth colour show
            // through.
            cairo_rectangle(cr, 8, 16 + i * 12, w - 16, 4);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
            cairo_fill(cr);
        }
    }
}

// Draws sleeves and torso, then a gown or trousers, and last the belt and front seam that cover
// the joins. Everything below the torso is placed from the waist height, so changing that fraction
// moves the whole lower half.
void paintSuit(cairo_t* cr, int w, int h, int id, bool female) {
    const Rgba c = colourOf(id, kCloth);
    const Rgba trim = colourOf(id + 6, kJewel);
    const double waist = female ? h * 0.32 : h * 0.3;
    for (const int side : {0, 1}) {
        cairo_save(cr);
        cairo_translate(cr, side == 0 ? 6 : w - 6, 8);
        cairo_rotate(cr, side == 0 ? 0.22 : -0.22);
        roundedRect(cr, -6, 0, 12, waist * 0.95, 4);
        fill(cr, c);
        cairo_restore(cr);
    }
    roundedRect(cr, 9, 1, w - 18, waist, 7);
    fill(cr, c);
    if (female) {
        // A long gown.
        cairo_move_to(cr, 11, waist - 4);
        cairo_line_to(cr, w - 11, waist - 4);
        cairo_line_to(cr, w - 1, h - 2);
        cairo_line_to(cr, 1, h - 2);
        cairo_close_path(cr);
        fill(cr, c);
    } else {
        // The legs start 6 above the waist. For the 60 by 208 male frame the waist is at 62.4, so
        // they run from 56.4 to 202.
        for (const double x : {10.0, w / 2.0 + 1}) {
            roundedRect(cr, x, waist - 6, w / 2.0 - 11, h - waist, 4);
            fill(cr, Rgba::hex(0x2e3a55));
        }
    }
    // Spans waist - 7 to waist - 3, over the seam between the upper and lower parts.
    cairo_rectangle(cr, 9, waist - 7, w - 18, 4);
    cairo_set_source_rgb(cr, trim.r, trim.g, trim.b);
    cairo_fill(cr);
    cairo_move_to(cr, w / 2.0, 2);
    cairo_line_to(cr, w / 2.0, waist - 8);
    cairo_set_source_rgb(cr, trim.r, trim.g, trim.b);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// The stand-in worn while an item is being reworked: a grey hooded cloak with warning stripes
// that leaves the face open.
void paintPlaceholder(cairo_t* cr, int w, int h, bool female) {
    // Centre of the face opening in this frame's coordinates, which differ by model along with
    // kPlaceholderSize.
    const double faceX = female ? 54.1 : 36.9;
    const double faceY = female ? 32.8 : 30.9;
    const Rgba cloak = Rgba::hex(0x8c93a0);
    // With the even-odd rule the ellipse added inside the cloak's outline becomes a hole. Under
    // the winding rule used elsewhere, the face could be painted over.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_move_to(cr, faceX, faceY - 20);
    cairo_curve_to(cr, faceX + 22, faceY - 20, faceX + 20, faceY + 12, faceX + 24, faceY + 22);
    cairo_line_to(cr, w - 2, h - 2);
    cairo_line_to(cr, 2, h - 2);
    cairo_line_to(cr, faceX - 24, faceY + 22);
    cairo_curve_to(cr, faceX - 20, faceY + 12, faceX - 22, faceY - 20, faceX, faceY - 20);
    cairo_close_path(cr);
    ellipse(cr, faceX, faceY, 11.5, 12.5);
    fill(cr, cloak);
    // Back to the default rule before the stripes are filled.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_save(cr);
    cairo_rectangle(cr, 0, h - 30, w, 24);
    // Limits the stripes to a band 24 high near the hem; the restore at the end lifts the clip
    // again.
    cairo_clip(cr);
    // Each stripe is 6 wide, repeats every 12 and leans 24 to the right over the band's height.
    // Starting at -30 fills the upper left corner, which stripes starting at 0 would miss.
    for (double x = -30; x < w + 30; x += 12) {
        cairo_move_to(cr, x, h - 6);
        cairo_line_to(cr, x + 6, h - 6);
        cairo_line_to(cr, x + 30, h - 30);
        cairo_line_to(cr, x + 24, h - 30);
        cairo_close_path(cr);
    }
    cairo_set_source_rgba(cr, 1, 0.82, 0.2, 0.9);
    cairo_fill(cr);
    cairo_restore(cr);
}

void paintEarrings(cairo_t* cr, int w, int h, int id, bool /*female*/) {
    const Rgba c = colourOf(id, kJewel);
    for (const double x : {2.0, w - 2.0}) {
        ellipse(cr, x, h / 2.0, 1.8, h / 2.0 - 0.5);
        fill(cr, c);
    }
}

void paintNecklace(cairo_t* cr, int w, int h, int id, bool /*female*/) {
    const Rgba c = colourOf(id, kJewel);
    cairo_move_to(cr, 1, 1);
    // Both control points lie at h - 2, so the chain sags to 1 + 0.75 * (h - 3). That is 4.75 for
    // a height of 8, and the pendant centred at 5.5 overlaps it.
    cairo_curve_to(cr, w * 0.25, h - 2, w * 0.75, h - 2, w - 1, 1);
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    ellipse(cr, w / 2.0, h - 2.5, 2.2, 2.2);
    fill(cr, colourOf(id + 3, kJewel));
}

void paintScarf(cairo_t* cr, int w, int h, int id, bool /*female*/) {
    const Rgba c = colourOf(id + 2, kCloth);
    roundedRect(cr, 1, 1, w - 2, h * 0.5, 3);
    fill(cr, c);
    // The hanging end starts inside the neck band, so the two read as one piece.
    roundedRect(cr, w * 0.62, h * 0.3, w * 0.18, h * 0.68, 2);
    fill(cr, c);
}

void paintBadge(cairo_t* cr, int w, int h, int id, bool /*female*/) {
    ellipse(cr, w / 2.0, h / 2.0, w / 2.0 - 0.5, h / 2.0 - 0.5);
    fill(cr, colourOf(id, kJewel));
    ellipse(cr, w / 2.0, h / 2.0, w / 5.0, h / 5.0);
    fill(cr, Rgba{1, 1, 1});
}

void paintOrnament(cairo_t* cr, int w, int h, int id, bool /*female*/) {
    const Rgba c = colourOf(id, kJewel);
    // Five petals, 72 degrees apart; the centre is painted afterwards to cover the place where
    // they meet.
    for (int petal = 0; petal < 5; ++petal) {
        const double angle = 2 * M_PI * petal / 5;
        ellipse(cr, w / 2.0 + 3.5 * std::cos(angle), h / 2.0 + 3.5 * std::sin(angle), 2.6, 2.6);
        fill(cr, c);
    }
    ellipse(cr, w / 2.0, h / 2.0, 2, 2);
    fill(cr, Rgba::hex(0xfff4c0));
}

// Sizes are male first, then female, in the order the model number indexes them. A new row is
// picked up by the loop in writeFigureParts without further changes.
const std::array<Slot, 14> kSlots = {{
    {"FaXing", {{{34, 22}, {36, 40}}}, paintHair},
    {"YanJing", {{{16, 6}, {16, 6}}}, paintEyes},
    {"BiZi", {{{4, 4}, {4, 4}}}, paintNose},
    {"Zui", {{{10, 4}, {10, 4}}}, paintMouth},
    {"ErDuo", {{{30, 8}, {30, 8}}}, paintEars},
    {"WenShen", {{{8, 8}, {8, 8}}}, paintTattoo},
    {"Xie", {{{44, 12}, {32, 10}}}, paintShoes},
    {"KuZi", {{{42, 150}, {36, 130}}}, paintTrousers},
    {"YiFu", {{{52, 62}, {54, 56}}}, paintClothes},
    {"ErHuan", {{{30, 6}, {30, 6}}}, paintEarrings},
    {"XiangLian", {{{22, 8}, {22, 8}}}, paintNecklace},
    {"WeiJin", {{{30, 12}, {30, 12}}}, paintScarf},
    {"NeiShiPin", {{{10, 10}, {10, 10}}}, paintBadge},
    {"ShiPin", {{{16, 10}, {16, 10}}}, paintOrnament},
}};
constexpr std::array<std::array<int, 2>, 2> kSuitSize = {{{60, 208}, {58, 182}}};
constexpr std::array<std::array<int, 2>, 2> kPlaceholderSize = {{{74, 255}, {108, 235}}};

// Builds a draft whose root symbol shows one picture at the origin. The picture name in the
// manifest and the entry key must stay the same, or the packer's lookup finds nothing.
AnimationDraft oneFrame(int w, int h, const ContentSink::Paint& paint) {
    AnimationDraft draft;
    draft.manifest =
        "<animation root=\"part\"><symbol id=\"part\" frames=\"1\">"
        "<frame n=\"1\" picture=\"part.png\" x=\"0\" y=\"0\"/></symbol></animation>";
    draft.entries["part.png"] = ContentSink::paintPng(w, h, paint);
    return draft;
}

// Joins word, model and id: "YiFu", 1 and 7 give "YiFu1RW7.zanim", and the placeholder's id keeps
// its minus sign, as in "TaoZhuang0RW-2.zanim".
std::string fileName(const char* word, int model, int id) {
    return std::string(word) + std::to_string(model) + "RW" + std::to_string(id) + ".zanim";
}

}  // namespace

// For each model, writes the slots, then the suits, then the placeholder. One model makes 280 slot
// files, 20 shirt copies, 44 suit files and 1 placeholder, so a run attempts 690 writes.
void writeFigureParts(ContentSink& sink) {
    for (int model = 0; model < 2; ++model) {
        const bool female = model == 1;
        for (const Slot& slot : kSlots) {
            const auto [w, h] = slot.size[static_cast<std::size_t>(model)];
            for (int id = 0; id < kServedIds; ++id) {
                // Painted once and reused for the second folder below, so both copies hold the
                // same picture.
                const AnimationDraft draft =
                    oneFrame(w, h, [&slot, w = w, h = h, id, female](cairo_t* cr) {
                        // Runs while oneFrame is painting, so the reference to the slot is still
                        // valid.
                        slot.paint(cr, w, h, id, female);
                    });
                const std::string file = fileName(slot.word, model, id);
                sink.writeAnimation("RenWuMC/" + file, draft);
                // Shirts are the one slot also written to the mobile folder; suits get the same
                // double write further down.
                if (std::string_view(slot.word) == "YiFu") {
                    sink.writeAnimation("MobileRenWuMC/" + file, draft);
                }
            }
        }
        const auto [w, h] = kSuitSize[static_cast<std::size_t>(model)];
        for (int id = 0; id < kServedSuits; ++id) {
            const AnimationDraft draft = oneFrame(
                w, h, [w = w, h = h, id, female](cairo_t* cr) { paintSuit(cr, w, h, id, female); });
            sink.writeAnimation("RenWuMC/" + fileName("TaoZhuang", model, id), draft);
            sink.writeAnimation("MobileRenWuMC/" + fileName("TaoZhuang", model, id), draft);
        }
        const auto [pw, ph] = kPlaceholderSize[static_cast<std::size_t>(model)];
        // Goes to the main folder alone, unlike the numbered suits above.
        sink.writeAnimation("RenWuMC/" + fileName("TaoZhuang", model, kPlaceholderSuit),
                            oneFrame(pw, ph, [pw = pw, ph = ph, female](cairo_t* cr) {
                                paintPlaceholder(cr, pw, ph, female);
                            }));
    }
}

}  // namespace contentgen
