/*
 * Draws a looping cartoon face for each emote code and writes it as an animation with its own
 * sound. The position of a code in the table decides the look: the tab gives the face colour, and
 * remainders of the index pick eyes, mouth and the moving extra. paintFace sets up the moving
 * coordinate system with the face's centre at the origin, and the three feature painters draw in
 * it, sized by the radius. The result goes to the sink as one draft per code.
 */
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "ContentKinds.h"
#include "PaintedClips.h"
#include "platform/sound/ToneSynthesizer.h"

namespace contentgen {
namespace {

// The 24 magic emotes by code, in the chooser's order: nine ordinary, then five each of the
// moon, sun and detective tabs.
constexpr std::array<std::string_view, 24> kCodes{
    "YuanYuanBQ",  "JiuMingYaBQ",  "XiaDaDeBQ",   "LiYouBQ",   "QinPeiBQ",  "ManManShuoBQ",
    "TaiTanBaiBQ", "TiaoChuLaiBQ", "YingXiongBQ", "ChangGeBQ", "DanTiaoBQ", "DaoMeiBQ",
    "JianXiaoBQ",  "ShuiJiaoBQ",   "DaKuBQ",      "DaXiaoBQ",  "DingZhuBQ", "FenNuBQ",
    "GanBeiBQ",    "ChiFanBQ",     "ChongBaiBQ",  "ChuHanBQ",  "HaiXiuBQ",  "JingYaBQ"};
constexpr std::size_t kOrdinary = 9;
constexpr std::size_t kPerFreeTab = 5;
// Face colours: ordinary gold, moon silver-blue, sun orange, detective violet.
constexpr std::array<uint32_t, 4> kTabColour{0xffd23f, 0xa8c8ff, 0xff9a3c, 0xc39bff};

constexpr int kSide = 100;
constexpr int kFrames = 16;

// Indexes 0 to 8 give tab 0; after that five codes share a tab, so 9 to 13 give 1, 14 to 18 give 2
// and 19 to 23 give 3. A longer code table would also need more colours, as the result indexes
// kTabColour.
std::size_t tabOf(std::size_t index) {
    return index < kOrdinary ? 0 : 1 + (index - kOrdinary) / kPerFreeTab;
}

void paintEyes(cairo_t* cr, int kind, double r) {
    cairo_set_source_rgb(cr, 0.15, 0.1, 0.1);
    cairo_set_line_width(cr, r * 0.08);
    for (const double side : {-1.0, 1.0}) {
        const double x = side * r * 0.35;
        const double y = -r * 0.2;
        if (kind == 0) {
            cairo_arc(cr, x, y, r * 0.1, 0, 2 * M_PI);
            cairo_fill(cr);
        } else if (kind == 1) {  // closed, happy
            // The y axis points down, so the half circle from pi to 2 pi is the upper one and the
            // eye arches upwards.
            cairo_arc(cr, x, y + r * 0.05, r * 0.13, M_PI, 2 * M_PI);
            cairo_stroke(cr);
        } else {  // crosses
            cairo_move_to(cr, x - r * 0.1, y - r * 0.1);
            cairo_line_to(cr, x + r * 0.1, y + r * 0.1);
            cairo_move_to(cr, x + r * 0.1, y - r * 0.1);
            cairo_line_to(cr, x - r * 0.1, y + r * 0.1);
            cairo_stroke(cr);
        }
    }
}

void paintMouth(cairo_t* cr, int kind, double r, double open) {
    cairo_set_source_rgb(cr, 0.45, 0.05, 0.1);
    cairo_set_line_width(cr, r * 0.08);
    switch (kind) {
        case 0:  // smile
            // The lower part of a circle, stopping 0.3 radians short of horizontal at both ends.
            cairo_arc(cr, 0, r * 0.1, r * 0.4, 0.3, M_PI - 0.3);
            cairo_stroke(cr);
            break;
        case 1:  // open, shouting or laughing
            // The unit circle becomes an ellipse through the scale, which is undone before the
            // fill while the path keeps its shape. With open running from 0 to 1, the half height
            // goes from 0.1 r to 0.3 r.
            cairo_save(cr);
            cairo_translate(cr, 0, r * 0.35);
            cairo_scale(cr, r * 0.28, r * (0.1 + 0.2 * open));
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            cairo_fill(cr);
            break;
        case 2:  // frown
            cairo_arc(cr, 0, r * 0.65, r * 0.35, M_PI + 0.4, 2 * M_PI - 0.4);
            cairo_stroke(cr);
            break;
        default:  // wavy
            cairo_move_to(cr, -r * 0.35, r * 0.4);
            cairo_curve_to(cr, -r * 0.15, r * (0.25 - 0.1 * open), r * 0.15,
                           r * (0.55 + 0.1 * open), r * 0.35, r * 0.4);
            cairo_stroke(cr);
            break;
    }
}

// Something beside the face that moves: tears, a sweat drop, hearts or stars.
void paintExtra(cairo_t* cr, int kind, double r, int frame) {
    // Climbs from 0 to 7/8 and starts again every 8 frames, so it fits exactly twice into the
    // 16-frame loop.
    const double drift = (frame % 8) / 8.0;
    switch (kind) {
        case 0:
            cairo_set_source_rgba(cr, 0.3, 0.6, 1, 1 - drift);
            cairo_arc(cr, -r * 0.45, r * (0.0 + drift * 0.6), r * 0.09, 0, 2 * M_PI);
            cairo_arc(cr, r * 0.45, r * (0.0 + drift * 0.6), r * 0.09, 0, 2 * M_PI);
            cairo_fill(cr);
            break;
        case 1:
            cairo_set_source_rgba(cr, 0.55, 0.8, 1, 0.9);
            cairo_arc(cr, r * 0.75, -r * (0.6 - drift * 0.3), r * 0.12, 0, 2 * M_PI);
            cairo_fill(cr);
            break;
        case 2:
            cairo_set_source_rgba(cr, 1, 0.3, 0.45, 1 - drift * 0.5);
            PaintedClips::starPath(cr, r * 0.8, -r * (0.7 + drift * 0.3), r * 0.18);
            cairo_fill(cr);
            break;
        default:
            cairo_set_source_rgba(cr, 1, 1, 0.6, 1 - drift);
            PaintedClips::starPath(cr, -r * 0.8, -r * (0.7 + drift * 0.3), r * 0.16);
            PaintedClips::starPath(cr, r * 0.8, -r * (0.5 + drift * 0.3), r * 0.12);
            cairo_fill(cr);
            break;
    }
}

void paintFace(cairo_t* cr, std::size_t index, int frame) {
    const double r = kSide * 0.36;
    // One full turn over the 16 frames. The movements below use whole multiples of it, so the last
    // frame leads smoothly back to the first.
    const double phase = frame * 2 * M_PI / kFrames;
    cairo_translate(cr, kSide / 2.0, kSide / 2.0 + 4 * std::sin(phase * 2));
    cairo_rotate(cr, 0.12 * std::sin(phase));
    const double squash = 1 + 0.06 * std::sin(phase * 2);
    // The two factors add up to 2: when the width grows to 1.06 the height shrinks to 0.94, which
    // reads as a bounce at nearly constant area.
    cairo_scale(cr, squash, 2 - squash);
    PaintedClips::setSource(cr, kTabColour[tabOf(index)]);
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    // Keeps the circle as the current path so the stroke below can outline it.
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Eyes change every four codes and the mouth with every code; adding index / 4 shifts the
    // extra by one per group of four. Index 12 repeats the eyes and mouth of index 0 but gets
    // extra 3 instead of 0, and no two of the 24 codes share all three choices.
    paintEyes(cr, static_cast<int>(index / 4 % 3), r);
    paintMouth(cr, static_cast<int>(index % 4), r, 0.5 + 0.5 * std::sin(phase * 3));
    paintExtra(cr, static_cast<int>((index + index / 4) % 4), r, frame);
}

}  // namespace

void writeEmotes(ContentSink& sink) {
    for (std::size_t index = 0; index < kCodes.size(); ++index) {
        const std::string code(kCodes[index]);
        AnimationDraft draft;
        const std::string mv = PaintedClips::addSymbol(
            draft, "mv", kFrames, kSide, kSide,
            [index](cairo_t* cr, int frame) { paintFace(cr, index, frame); });
        // The key must equal the manifest's sound attribute, since the sink looks entries up by
        // exact name.
        draft.entries["cue.wav"] = platform::ToneSynthesizer::waveFor(code);
        // The player shows only the root's child MV.
        draft.manifest =
            "<animation root=\"main\" frameRate=\"24\" sound=\"cue.wav\"><symbol id=\"main\" "
            "frames=\"1\"><child name=\"MV\" symbol=\"mv\"/></symbol>" +
            mv + "</animation>";
        sink.writeAnimation("MobileZadoBiaoQingMC/" + code + ".zanim", draft);
    }
}

}  // namespace contentgen
