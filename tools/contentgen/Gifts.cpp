/*
 * Paints a thumbnail and a short animated clip for each entry of one fixed table and hands both to
 * the sink. A gift's type picks its emblem and its background, and its colour fills the emblem, so
 * the two pictures match. writeGifts drives the work: the thumbnail goes through
 * PaintedClips::paintJpeg, while the clip is painted frame by frame into a draft that also takes a
 * sound and a manifest before it is written.
 */
#include <array>
#include <cmath>
#include <string>

#include "ContentKinds.h"
#include "PaintedClips.h"
#include "platform/sound/ToneSynthesizer.h"

namespace contentgen {
namespace {

// The gifts of the test server's default catalogue (tools/testserver/zadoserver/presents.py),
// by id, with their category: 1 lover, 2 friend, 3 funny, 4 recommend, 5 stamp.
struct Gift {
    int id;
    // Selects the case in paintEmblem and, less one, the entry of kCategoryBackground, so it must
    // stay within 1 to 5: type 4 reads index 3, 0x5a3f10. Another category needs a background as
    // well as an emblem.
    int type;
    uint32_t colour;
};
constexpr std::array kGifts{
    Gift{1, 1, 0xe8334a},  Gift{2, 1, 0x7fd6ff},  Gift{3, 2, 0xf2b134},  Gift{4, 3, 0xd8d27a},
    Gift{5, 4, 0xff8fb1},  Gift{6, 5, 0xd0182f},  Gift{7, 1, 0x8a4b2a},  Gift{8, 1, 0xf7c6d9},
    Gift{9, 1, 0xffb347},  Gift{10, 1, 0xc08a5b}, Gift{11, 1, 0xf5d442}, Gift{12, 2, 0x6f4e37},
    Gift{13, 2, 0xf0c08a}, Gift{14, 3, 0xe5462f}, Gift{15, 3, 0x4aa3df}, Gift{16, 4, 0xf4c430},
    Gift{17, 4, 0x9b59ff}, Gift{18, 4, 0xffd700}, Gift{19, 5, 0xb8860b},
};
// Backgrounds of the thumbnails, by category.
constexpr std::array<uint32_t, 5> kCategoryBackground{0x5a1030, 0x1f3f5c, 0x2f5a1f, 0x5a3f10,
                                                      0x3a0a0a};

constexpr int kThumbnailSide = 44;
constexpr int kClipSide = 120;
constexpr int kClipFrames = 18;
// Frames over which the gift grows in; it then shimmers and settles on its last frame.
constexpr int kGrowFrames = 8;

// Starts and ends at the lower tip, (0, 0.9r), with y growing downwards; the two curves mirror one
// another and meet in the notch at (0, -0.35r). The path is left for the caller to fill.
void heartPath(cairo_t* cr, double r) {
    cairo_move_to(cr, 0, r * 0.9);
    cairo_curve_to(cr, -r * 1.4, -r * 0.1, -r * 0.6, -r * 1.1, 0, -r * 0.35);
    cairo_curve_to(cr, r * 0.6, -r * 1.1, r * 1.4, -r * 0.1, 0, r * 0.9);
    cairo_close_path(cr);
}

// The gift's emblem centred on the origin, r its half size.
void paintEmblem(cairo_t* cr, const Gift& gift, double r) {
    PaintedClips::setSource(cr, gift.colour);
    switch (gift.type) {
        case 1:
            heartPath(cr, r);
            cairo_fill(cr);
            break;
        case 2:  // a mug with a handle
            cairo_rectangle(cr, -r * 0.6, -r * 0.6, r * 1.0, r * 1.3);
            cairo_fill(cr);
            cairo_set_line_width(cr, r * 0.18);
            cairo_arc(cr, r * 0.45, r * 0.05, r * 0.3, -M_PI / 2, M_PI / 2);
            cairo_stroke(cr);
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_arc(cr, -r * 0.1, -r * 0.65, r * 0.4, M_PI, 2 * M_PI);
            cairo_fill(cr);
            break;
        case 3:  // a round thing with a grin
            cairo_arc(cr, 0, 0, r * 0.85, 0, 2 * M_PI);
            cairo_fill(cr);
            cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
            cairo_set_line_width(cr, r * 0.1);
            cairo_arc(cr, 0, r * 0.05, r * 0.45, 0.2, M_PI - 0.2);
            cairo_stroke(cr);
            cairo_arc(cr, -r * 0.3, -r * 0.25, r * 0.1, 0, 2 * M_PI);
            // No new sub-path is begun between the eyes, so a line joins them, but it runs level
            // at y = -0.25r and encloses no area when filled. A stroke here would show it.
            cairo_arc(cr, r * 0.3, -r * 0.25, r * 0.1, 0, 2 * M_PI);
            cairo_fill(cr);
            break;
        case 4:  // a star
            PaintedClips::starPath(cr, 0, 0, r);
            cairo_fill(cr);
            break;
        default:  // a stamp: a diamond in a frame
            cairo_set_line_width(cr, r * 0.14);
            cairo_rectangle(cr, -r * 0.85, -r * 0.85, r * 1.7, r * 1.7);
            cairo_stroke(cr);
            cairo_move_to(cr, 0, -r * 0.6);
            cairo_line_to(cr, r * 0.5, 0);
            cairo_line_to(cr, 0, r * 0.6);
            cairo_line_to(cr, -r * 0.5, 0);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
    }
}

void paintThumbnail(cairo_t* cr, const Gift& gift) {
    PaintedClips::setSource(cr, kCategoryBackground[static_cast<std::size_t>(gift.type - 1)]);
    cairo_paint(cr);
    cairo_translate(cr, kThumbnailSide / 2.0, kThumbnailSide / 2.0);
    paintEmblem(cr, gift, kThumbnailSide * 0.38);
}

void paintFrame(cairo_t* cr, const Gift& gift, int frame) {
    const double centre = kClipSide / 2.0;
    // Grows in with a small overshoot, then breathes.
    const double t = std::min(1.0, frame / static_cast<double>(kGrowFrames));
    // The sine passes its crest at t = 5/6, so the scale climbs from about 0.27 on frame 1 to 1.15
    // on frame 7 and drops to 1 on frame 8, where t reaches 1.
    const double grow = t < 1 ? std::sin(t * M_PI * 0.6) / std::sin(M_PI * 0.6) * 1.1 : 1.0;
    const double breathe = frame > kGrowFrames ? 1 + 0.04 * std::sin(frame * 0.9) : 1;
    // A glow behind the gift.
    cairo_pattern_t* glow = cairo_pattern_create_radial(centre, centre, 4, centre, centre, centre);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.7, 0.6 * t);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.95, 0.7, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    cairo_save(cr);
    cairo_translate(cr, centre, centre);
    cairo_scale(cr, grow * breathe, grow * breathe);
    paintEmblem(cr, gift, kClipSide * 0.3);
    // Back to clip coordinates, so that the sparkles keep their size and orbit while the emblem
    // scales.
    cairo_restore(cr);
    // Sparkles circling once the gift has arrived.
    if (frame > kGrowFrames / 2) {
        cairo_set_source_rgba(cr, 1, 1, 0.85, 0.9);
        for (int spark = 0; spark < 5; ++spark) {
            const double angle = spark * 2 * M_PI / 5 + frame * 0.25;
            // The orbit of 50.4 plus the star's radius of 5 stays inside the half side of 60. A
            // step of 0.25 radians a frame turns the ring clockwise.
            PaintedClips::starPath(cr, centre + std::cos(angle) * kClipSide * 0.42,
                                   centre + std::sin(angle) * kClipSide * 0.42, 5);
            cairo_fill(cr);
        }
    }
}

}  // namespace

void writeGifts(ContentSink& sink) {
    for (const Gift& gift : kGifts) {
        const std::string id = std::to_string(gift.id);
        sink.writeBytes(
            "ZadoPresentSImg/" + id + ".jpg",
            PaintedClips::paintJpeg(kThumbnailSide, kThumbnailSide,
                                    [&gift](cairo_t* cr) { paintThumbnail(cr, gift); }));
        AnimationDraft draft;
        // The id doubles as the folder of the frame pictures and must match the manifest's root;
        // likewise the entry cue.wav must match its sound attribute. 18 frames at a rate of 24
        // last three quarters of a second.
        const std::string symbol = PaintedClips::addSymbol(
            draft, "gift", kClipFrames, kClipSide, kClipSide,
            [&gift](cairo_t* cr, int frame) { paintFrame(cr, gift, frame); });
        draft.entries["cue.wav"] = platform::ToneSynthesizer::waveFor("present" + id);
        draft.manifest = "<animation root=\"gift\" frameRate=\"24\" sound=\"cue.wav\">" + symbol +
                         "</animation>";
        sink.writeAnimation("MobileZadoGamePresent/present" + id + ".zanim", draft);
    }
}

}  // namespace contentgen
