#include "platform/art/TableDialogPainter.h"

#include "platform/art/TableGlyphs.h"
#include "platform/art/TableStyle.h"

#include <algorithm>
#include <string_view>

namespace platform {

namespace {

constexpr Rgba kBoardTop = Rgba::hex(0x5a1a3c);
constexpr Rgba kBoardBottom = Rgba::hex(0x240818);
constexpr Rgba kParchmentTop = Rgba::hex(0xfff4da);
constexpr Rgba kParchmentBottom = Rgba::hex(0xecd6a6);

// A gilt double rim with studs at the corners, round any board.
void giltRim(const CairoPen& pen, const Box& box, double radius) {
    const double width = std::clamp(box.shortSide() * 0.012, 2.0, 4.0);
    pen.roundedRect(box, radius);
    pen.stroke(TableStyle::kGold, width);
    pen.roundedRect(box.inset(width + 3), std::max(0.0, radius - width - 3));
    pen.stroke(TableStyle::kGoldLight.withAlpha(0.45), 1);
    if (box.shortSide() < 60) {
        return;
    }
    const double s = std::clamp(box.shortSide() * 0.02, 4.0, 8.0);
    const double in = radius * 0.45;
    for (const auto& [x, y] :
         {std::pair{box.x + in, box.y + in}, std::pair{box.x + box.w - in, box.y + in},
          std::pair{box.x + in, box.y + box.h - in},
          std::pair{box.x + box.w - in, box.y + box.h - in}}) {
        TableStyle::stud(pen, x, y, s);
    }
}

void boardFace(const CairoPen& pen, const Box& box, double radius) {
    pen.roundedRect(box, radius);
    pen.fillVertical(box, kBoardTop, kBoardBottom);
    cairo_new_path(pen.cairo());
    // A faint velvet pile: the light falls from above.
    pen.roundedRect(box.inset(2), radius);
    pen.fillRadial(box.cx(), box.y, std::max(box.w, box.h) * 0.8, Rgba::hex(0xffd6e6, 0.12),
                   Rgba::hex(0xffd6e6, 0));
    cairo_new_path(pen.cairo());
}

// A dialog board: deep wine velvet in a gilt rim, opaque so that no seat ghosts through it.
void dialogBoard(const CairoPen& pen, const Box& whole) {
    const Box box = whole.inset(2);
    const double radius = std::min(24.0, box.shortSide() / 4);
    boardFace(pen, box, radius);
    giltRim(pen, box, radius);
}

// The room-chat panel: the board with an opaque window cut for the logs.
void chatFrame(const CairoPen& pen, const Box& whole) {
    const Box box = whole.inset(1.5);
    const Box window = TableDialogPainter::chatWindow(box);
    cairo_t* cr = pen.cairo();
    cairo_save(cr);
    cairo_rectangle(cr, box.x - 2, box.y - 2, box.w + 4, box.h + 4);
    cairo_rectangle(cr, window.x, window.y, window.w, window.h);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    cairo_new_path(cr);
    boardFace(pen, box, 20);
    giltRim(pen, box, 20);
    cairo_restore(cr);
    // Opaque, so the logs' lines read clearly over the table beneath.
    cairo_rectangle(cr, window.x, window.y, window.w, window.h);
    cairo_set_source_rgb(cr, 0.09, 0.03, 0.07);
    cairo_fill_preserve(cr);
    pen.stroke(TableStyle::kGoldDeep, 2);
}

// A bar along the screen's foot; with "field" it carries the parchment well that is written in.
void bar(const CairoPen& pen, const Box& whole, bool field) {
    cairo_t* cr = pen.cairo();
    cairo_rectangle(cr, whole.x, whole.y, whole.w, whole.h);
    pen.fillVertical(whole, Rgba::hex(0x6e1a3a, 0.97), Rgba::hex(0x2c0818, 0.97));
    cairo_new_path(cr);
    cairo_rectangle(cr, whole.x, whole.y, whole.w, 3);
    pen.fillVertical({whole.x, whole.y, whole.w, 3}, TableStyle::kGoldLight, TableStyle::kGoldDeep);
    cairo_new_path(cr);
    if (!field) {
        pen.roundedRect(whole.inset(1.5), std::min(12.0, whole.h / 3));
        pen.stroke(TableStyle::kGold.withAlpha(0.7), 1.5);
        return;
    }
    const double height = std::min(48.0, whole.h - 14);
    const Box well{whole.x + 6, whole.cy() - height / 2 + 1, whole.w - 12, height};
    pen.roundedRect(well, height / 2.4);
    pen.fillVertical(well, kParchmentBottom, kParchmentTop);
    pen.stroke(TableStyle::kGoldDeep, 2);
    // The well's upper lip is in shade, so it reads as sunken.
    pen.roundedRect({well.x + 2, well.y + 2, well.w - 4, 5}, 2.5);
    pen.fill(Rgba::hex(0x5a3208, 0.18));
    cairo_new_path(cr);
}

// A row of a list: parchment at rest, gold when held or chosen.
void row(const CairoPen& pen, const Box& whole, bool chosen) {
    const Box box = whole.inset(1.5);
    const double radius = std::min(12.0, box.h / 3);
    pen.roundedRect(box, radius);
    if (chosen) {
        pen.fillVertical(box, Rgba::hex(0xffe28a), Rgba::hex(0xe5a83a));
    } else {
        pen.fillVertical(box, Rgba::hex(0x7a2448, 0.92), Rgba::hex(0x4a1030, 0.92));
    }
    pen.stroke(TableStyle::kGold.withAlpha(chosen ? 1.0 : 0.6), 1.5);
    cairo_new_path(pen.cairo());
    pen.sheen(box, radius, chosen ? 0.35 : 0.12);
}

// The game's result: the board crowned with a gilt crest and its star, its title on a plate
// below the crest, a dark well that the result's lines are written in and a velvet plinth that
// the OK button stands on. The box puts its text 122 px down and its button 45 px above its foot.
void resultBoard(const CairoPen& pen, const Box& whole, std::string_view title) {
    dialogBoard(pen, {whole.x, whole.y + 24, whole.w, whole.h - 24});
    cairo_t* cr = pen.cairo();
    const double cx = whole.cx();
    const Box well{whole.x + 40, whole.y + 108, whole.w - 80, whole.h - 108 - 110};
    if (well.w > 0 && well.h > 0) {
        pen.roundedRect(well, 14);
        pen.fillVertical(well, Rgba::hex(0x12040c, 0.85), Rgba::hex(0x2a0a1c, 0.85));
        pen.stroke(TableStyle::kGoldDeep.withAlpha(0.8), 1.5);
        pen.roundedRect(well.inset(5), 10);
        pen.stroke(TableStyle::kGold.withAlpha(0.25), 1);
        const Box plinth{cx - 72, whole.y + whole.h - 45 - 31 - 12, 144, 31 + 22};
        pen.roundedRect(plinth, plinth.h / 2);
        pen.fillVertical(plinth, Rgba::hex(0x3a0a22), Rgba::hex(0x1c0410));
        pen.stroke(TableStyle::kGold.withAlpha(0.7), 1.5);
        cairo_new_path(cr);
    }
    if (!title.empty()) {
        const Box plate{cx - 110, whole.y + 60, 220, 40};
        TableStyle::plate(pen, plate, 12, TableStyle::tone("velvet"), "normal");
        TableStyle::words(pen, title, plate.inset(6), 26, TableStyle::kGoldLight);
    }
    const double w = std::min(140.0, whole.w * 0.3);
    cairo_move_to(cr, cx - w / 2, 8);
    cairo_line_to(cr, cx + w / 2, 8);
    cairo_line_to(cr, cx + w / 2 - 10, 30);
    cairo_line_to(cr, cx + w / 2, 52);
    cairo_line_to(cr, cx - w / 2, 52);
    cairo_line_to(cr, cx - w / 2 + 10, 30);
    cairo_close_path(cr);
    pen.fillVertical({cx - w / 2, 8, w, 44}, Rgba::hex(0xe0453f), Rgba::hex(0x8e1020));
    pen.stroke(TableStyle::kGold, 2);
    pen.circle(cx, 30, 26);
    pen.fillVertical({cx - 26, 4, 52, 52}, TableStyle::kGoldLight, TableStyle::kGoldDeep);
    pen.stroke(Rgba::hex(0x5a3208), 1.5);
    pen.star(cx, 31, 18, 8, 5);
    pen.fill(Rgba::hex(0xa3122a));
    cairo_new_path(cr);
}

// The speaker's portrait frame while nobody speaks: an empty stage under a spotlight with the
// silhouette of whoever takes the microphone next.
void speakerFrame(const CairoPen& pen, const Box& whole) {
    const Box box = whole.inset(2);
    const double radius = std::min(16.0, box.shortSide() / 6);
    boardFace(pen, box, radius);
    cairo_t* cr = pen.cairo();
    const Box stage = box.inset(box.shortSide() * 0.09);
    cairo_save(cr);
    pen.roundedRect(stage, radius * 0.6);
    cairo_clip(cr);
    pen.roundedRect(stage, radius * 0.6);
    pen.fillVertical(stage, Rgba::hex(0x1a0812), Rgba::hex(0x3a1226));
    pen.radialFade(stage, stage.cx(), stage.y, 0, stage.h * 0.95, Rgba::hex(0xffe9a8, 0.3),
                   Rgba::hex(0xffe9a8, 0));
    const Rgba shade = Rgba::hex(0xc9a0b4, 0.28);
    const double head = stage.w * 0.17;
    pen.circle(stage.cx(), stage.y + stage.h * 0.36, head);
    pen.fill(shade);
    cairo_new_path(cr);
    const double shoulders = stage.w * 0.36;
    const double neck = stage.y + stage.h * 0.36 + head * 1.3;
    cairo_move_to(cr, stage.cx() - shoulders, stage.y + stage.h);
    cairo_curve_to(cr, stage.cx() - shoulders, neck, stage.cx() + shoulders, neck,
                   stage.cx() + shoulders, stage.y + stage.h);
    cairo_close_path(cr);
    pen.fill(shade);
    cairo_new_path(cr);
    cairo_restore(cr);
    pen.roundedRect(stage, radius * 0.6);
    pen.stroke(TableStyle::kGoldDeep, 1.5);
    const double mic = box.shortSide() * 0.3;
    TableStyle::medallion(pen, stage.cx(), stage.y + stage.h - mic * 0.2, mic * 0.5,
                          TableStyle::tone("velvet"));
    TableGlyphs::draw(pen, "mic",
                      {stage.cx() - mic * 0.3, stage.y + stage.h - mic * 0.5, mic * 0.6, mic * 0.6},
                      TableStyle::kGoldLight);
    giltRim(pen, box, radius);
}

void board(const CairoPen& pen, const PaintRequest& request) {
    const std::string_view kind = request.styleWord(1);
    const Box whole = TableStyle::whole(request);
    if (kind == "window") {
        chatFrame(pen, whole);
    } else if (kind == "bar") {
        bar(pen, whole, request.styleWords().back() == "field");
    } else if (kind == "result") {
        resultBoard(pen, whole, request.label);
        return;
    } else if (kind == "speaker") {
        speakerFrame(pen, whole);
    } else if (kind == "row") {
        row(pen, whole, request.styleWords().back() == "pressed");
    } else {
        dialogBoard(pen, whole);
    }
    if (!request.label.empty()) {
        TableStyle::words(pen, request.label, whole.inset(whole.shortSide() * 0.15),
                          std::min(28.0, whole.h * 0.4), TableStyle::kGoldLight);
    }
}

// A page arrow of a list: a tall plate with a gold chevron.
void pageArrow(const CairoPen& pen, const PaintRequest& request) {
    const bool left = request.styleWord(1) == "left";
    const std::string_view state = request.styleWords().back();
    const TableTone tone = TableStyle::toneFor("velvet", state);
    const Box box = TableStyle::whole(request).inset(1);
    const Box face = TableStyle::plate(pen, box, std::min(14.0, box.shortSide() / 3), tone, state);
    cairo_t* cr = pen.cairo();
    const double s = face.shortSide() * 0.3;
    const double tip = left ? -s : s;
    cairo_move_to(cr, face.cx() - tip * 0.5, face.cy() - s);
    cairo_line_to(cr, face.cx() + tip * 0.6, face.cy());
    cairo_line_to(cr, face.cx() - tip * 0.5, face.cy() + s);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    pen.stroke(state == "disabled" ? tone.ink.withAlpha(0.6) : TableStyle::kGoldLight,
               std::max(3.0, s * 0.35));
}

// A chat bubble over a seat: dark velvet glass, so its white words read, with a tail pointing
// down at the speaker.
void speech(const CairoPen& pen, const PaintRequest& request) {
    const Box whole = TableStyle::whole(request);
    const double tail = std::min(8.0, whole.h * 0.25);
    const Box box{1.5, 1.5, whole.w - 3, whole.h - tail - 2};
    cairo_t* cr = pen.cairo();
    const auto outline = [&] {
        pen.roundedRect(box, std::min(12.0, box.h / 2.5));
        cairo_move_to(cr, box.w * 0.26, box.y + box.h - 0.5);
        cairo_line_to(cr, box.w * 0.3, whole.h - 1);
        cairo_line_to(cr, box.w * 0.42, box.y + box.h - 0.5);
        cairo_close_path(cr);
    };
    outline();
    pen.fillVertical(whole, kBoardTop.withAlpha(0.94), kBoardBottom.withAlpha(0.94));
    cairo_new_path(cr);
    outline();
    pen.stroke(TableStyle::kGold, 1.5);
}

}  // namespace

Box TableDialogPainter::chatWindow(const Box& frame) {
    constexpr double kSide = 12;
    constexpr double kTop = 70;
    constexpr double kFoot = 91;
    return {frame.x + kSide, frame.y + kTop, frame.w - 2 * kSide, frame.h - kTop - kFoot};
}

const PaintTable& TableDialogPainter::table() {
    static const PaintTable table{{"board", board}, {"pagearrow", pageArrow}, {"speech", speech}};
    return table;
}

}  // namespace platform
