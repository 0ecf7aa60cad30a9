/*
 * Paints a background picture by drawing the whole village scene each time and letting a clip keep
 * the wanted band. Control enters through the table's "scene" entry, which picks a palette, sets
 * the clip and transform, and hands over to paintScene. That works from back to front, so each
 * layer hides the lower edge of the one behind it. The drawing helpers share one cairo context,
 * and after a pen fill they clear the path, since a shape left standing would be painted again in
 * the next colour.
 */
#include "platform/art/TableScenePainter.h"

#include "platform/art/TableStyle.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <tuple>

namespace platform {

namespace {

// Hills, house foundations, the field's top edge and the lower limit of the stars are offsets from
// this and move with it. The square, the road's lower end, the trees, the sun and the moon have
// fixed coordinates and do not follow.
constexpr double kHorizon = 600;  // where the hills meet the sky, in scene pixels
constexpr std::string_view kAtWord = "at=";

// Both palettes below fill this by position, so a field added in the middle shifts each colour
// after it.
struct SceneColours {
    Rgba skyTop, skyBottom;
    Rgba hillFar, hillNear;
    Rgba wall, roof, window;
    Rgba groundTop, groundBottom;
    Rgba plaza, plazaEdge;
    Rgba foliage;
};

const SceneColours kDay{
    Rgba::hex(0x5cb4ee), Rgba::hex(0xd6f0fa), Rgba::hex(0x9ccf86), Rgba::hex(0x6fb45a),
    Rgba::hex(0xf6e4c0), Rgba::hex(0xc2543a), Rgba::hex(0x6a8fb5), Rgba::hex(0x8acb68),
    Rgba::hex(0x5a9a44), Rgba::hex(0xe3d1a6), Rgba::hex(0xb59c6a), Rgba::hex(0x3f8a3a),
};

const SceneColours kNight{
    Rgba::hex(0x070b26), Rgba::hex(0x2b3170), Rgba::hex(0x223058), Rgba::hex(0x18223f),
    Rgba::hex(0x2a2f52), Rgba::hex(0x151934), Rgba::hex(0xffd27a), Rgba::hex(0x1a2547),
    Rgba::hex(0x0b1128), Rgba::hex(0x2f3a66), Rgba::hex(0x46538a), Rgba::hex(0x101a33),
};

// The first word that begins with "at=" decides, in scene pixels: "at=640" gives 640. from_chars
// leaves the value alone when it finds no number, so a malformed word counts as 0, the top of the
// scene, just as a missing one does.
double cutOf(const PaintRequest& request) {
    for (const std::string_view word : request.styleWords()) {
        if (word.starts_with(kAtWord)) {
            double at = 0;
            const auto digits = word.substr(kAtWord.size());
            std::from_chars(digits.data(), digits.data() + digits.size(), at);
            return at;
        }
    }
    return 0;
}

// A row of rolling hills whose crest swings around the base line.
void hills(cairo_t* cr, double base, double swing, double phase, Rgba colour) {
    // The outline runs through both bottom corners, so the fill leaves no gap below the crest.
    // Steps of 24 land exactly on the right edge at 720. With base 590 and swing 26 the crest
    // stays within 36.4 of its base, at lowest about 626, so it covers the sky's end at 660.
    cairo_move_to(cr, 0, TableScenePainter::kSceneHeight);
    for (double x = 0; x <= TableScenePainter::kSceneWidth; x += 24) {
        cairo_line_to(
            cr, x,
            base - swing * std::sin(x / 130 + phase) - swing * 0.4 * std::sin(x / 47 + phase));
    }
    cairo_line_to(cr, TableScenePainter::kSceneWidth, TableScenePainter::kSceneHeight);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
    cairo_fill(cr);
}

// All four puffs go into one path and are filled once. Filled one by one, the translucent white
// would show denser patches where they overlap.
void cloud(const CairoPen& pen, double x, double y, double size) {
    for (const auto& [dx, dy, r] : {std::tuple{0.0, 0.0, 1.0}, std::tuple{0.9, 0.2, 0.75},
                                    std::tuple{-0.9, 0.25, 0.7}, std::tuple{0.35, -0.45, 0.7}}) {
        pen.circle(x + dx * size, y + dy * size, r * size);
    }
    pen.fill(Rgba::hex(0xffffff, 0.9));
    cairo_new_path(pen.cairo());
}

struct HouseSpot {
    double x, width, height;
};
constexpr HouseSpot kHouses[] = {{30, 90, 70},   {150, 70, 90}, {250, 110, 60},
                                 {395, 80, 100}, {505, 95, 70}, {620, 80, 84}};

// Walls stand on y = 670, where the field begins. The first house is 70 high, so its wall starts
// at 600 and its roof peaks at 561.5; the eaves reach 8 past each side and 2 below the wall's top,
// which hides the join. The windows span 18-38% and 62-82% of the width, leaving the middle fifth
// to the door.
void village(const CairoPen& pen, const SceneColours& c, bool night) {
    cairo_t* cr = pen.cairo();
    const double ground = kHorizon + 70;
    for (const HouseSpot& h : kHouses) {
        const double top = ground - h.height;
        cairo_rectangle(cr, h.x, top, h.width, h.height);
        pen.fillVertical({h.x, top, h.width, h.height}, c.wall, c.wall.withAlpha(0.92));
        cairo_new_path(cr);
        cairo_move_to(cr, h.x - 8, top + 2);
        cairo_line_to(cr, h.x + h.width / 2, top - h.height * 0.55);
        cairo_line_to(cr, h.x + h.width + 8, top + 2);
        cairo_close_path(cr);
        pen.fill(c.roof);
        cairo_new_path(cr);
        // Two windows and a door; by night the windows glow.
        for (const double wx : {0.18, 0.62}) {
            const Box window{h.x + h.width * wx, top + h.height * 0.22, h.width * 0.2,
                             h.height * 0.24};
            // The glow must come before the pane, or it would wash over the window it shines from.
            if (night) {
                pen.circle(window.cx(), window.cy(), window.w * 1.4);
                pen.fillRadial(window.cx(), window.cy(), window.w * 1.4, c.window.withAlpha(0.45),
                               c.window.withAlpha(0));
                cairo_new_path(cr);
            }
            cairo_rectangle(cr, window.x, window.y, window.w, window.h);
            pen.fill(c.window);
            cairo_new_path(cr);
        }
        cairo_rectangle(cr, h.x + h.width * 0.4, ground - h.height * 0.38, h.width * 0.2,
                        h.height * 0.38);
        pen.fill(night ? c.roof : Rgba::hex(0x8a5a34));
        cairo_new_path(cr);
    }
}

// The base is the y of the trunk's foot, and the crown tops out 1.65 sizes above it: 99 pixels for
// size 60. The trunk takes its opacity from the foliage, so both fade together.
void tree(const CairoPen& pen, double x, double base, double size, const SceneColours& c) {
    cairo_t* cr = pen.cairo();
    cairo_rectangle(cr, x - size * 0.12, base - size * 0.6, size * 0.24, size * 0.6);
    pen.fill(Rgba::hex(0x5a3a22, c.foliage.a));
    cairo_new_path(cr);
    pen.circle(x, base - size * 1.05, size * 0.6);
    pen.circle(x - size * 0.35, base - size * 0.75, size * 0.42);
    pen.circle(x + size * 0.35, base - size * 0.75, size * 0.42);
    pen.fill(c.foliage);
    cairo_new_path(cr);
}

// A sun or a moon: a wide soft halo and the lit disc, its light falling from the upper left.
void glowingDisc(const CairoPen& pen, double cx, double cy, double radius, Rgba halo, Rgba light,
                 Rgba shade) {
    cairo_t* cr = pen.cairo();
    pen.circle(cx, cy, radius * 2.9);
    pen.fillRadial(cx, cy, radius * 2.9, halo, halo.withAlpha(0));
    cairo_new_path(cr);
    pen.circle(cx, cy, radius);
    // The gradient's centre sits a fifth of the radius up and to the left, which makes the flat
    // disc look round.
    pen.fillRadial(cx - radius * 0.2, cy - radius * 0.2, radius * 1.1, light, shade);
    cairo_new_path(cr);
}

void sky(const CairoPen& pen, const SceneColours& c, bool night) {
    cairo_t* cr = pen.cairo();
    const Box skyBox{0, 0, TableScenePainter::kSceneWidth, kHorizon + 60};
    cairo_rectangle(cr, skyBox.x, skyBox.y, skyBox.w, skyBox.h);
    pen.fillVertical(skyBox, c.skyTop, c.skyBottom);
    cairo_new_path(cr);
    if (!night) {
        glowingDisc(pen, 600, 150, 58, Rgba::hex(0xfff6c0, 0.8), Rgba::hex(0xfffbe0),
                    Rgba::hex(0xffc23a));
        cloud(pen, 120, 130, 34);
        cloud(pen, 380, 240, 26);
        cloud(pen, 190, 420, 30);
        cloud(pen, 560, 430, 24);
        return;
    }
    // A scatter of stars fixed by its seed, so that the pictures never change.
    uint32_t seed = 2166136261u;
    // Each star takes two draws from the generator, and its size and opacity reuse bits of the
    // second, so an extra draw would move all the stars after it. Unsigned overflow wraps by
    // definition, which keeps the sequence the same everywhere. Positions fall in 0-719 by 0-559,
    // and opacity runs from 0.35 to 0.84.
    for (int i = 0; i < 90; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const double x = (seed >> 8) % 720;
        seed = seed * 1664525u + 1013904223u;
        const double y = (seed >> 8) % static_cast<uint32_t>(kHorizon - 40);
        pen.circle(x, y, 0.8 + (seed >> 4) % 3 * 0.6);
        pen.fill(Rgba::hex(0xfff8e0, 0.35 + (seed % 50) / 100.0));
        cairo_new_path(cr);
    }
    // Drawn after the stars so that the disc covers those behind it. The marks below repeat the
    // centre 590, 160 and must move with it.
    glowingDisc(pen, 590, 160, 56, Rgba::hex(0xcfd8ff, 0.35), Rgba::hex(0xfffdf0),
                Rgba::hex(0xe8dcae));
    for (const auto& [dx, dy, r] : {std::tuple{-18.0, -10.0, 9.0}, std::tuple{14.0, 16.0, 7.0},
                                    std::tuple{20.0, -22.0, 5.0}}) {
        pen.circle(590 + dx, 160 + dy, r);
        pen.fill(Rgba::hex(0xcabf90, 0.45));
        cairo_new_path(cr);
    }
}

void ground(const CairoPen& pen, const SceneColours& c) {
    cairo_t* cr = pen.cairo();
    const double top = kHorizon + 70;
    const Box field{0, top, TableScenePainter::kSceneWidth, TableScenePainter::kSceneHeight - top};
    cairo_rectangle(cr, field.x, field.y, field.w, field.h);
    pen.fillVertical(field, c.groundTop, c.groundBottom);
    cairo_new_path(cr);
    // The village square, cobbled in rings, where the players meet.
    cairo_save(cr);
    // Circles around the origin become flat ellipses here: the largest, of radius 340, reaches
    // only 142.8 up and down from y = 1040.
    cairo_translate(cr, 360, 1040);
    cairo_scale(cr, 1, 0.42);
    // Largest first, since each smaller ring is painted over the middle of the one before it.
    for (int ring = 5; ring >= 1; --ring) {
        pen.circle(0, 0, ring * 68);
        pen.fill(ring % 2 == 0 ? c.plaza : c.plazaEdge.withAlpha(0.85));
        cairo_new_path(cr);
    }
    cairo_restore(cr);
    // The road widens from 60 at the field's edge to 220 at y = 940, which lies inside the outer
    // ring, so road and square join without a gap.
    cairo_move_to(cr, 330, top);
    cairo_line_to(cr, 390, top);
    cairo_line_to(cr, 470, 940);
    cairo_line_to(cr, 250, 940);
    cairo_close_path(cr);
    pen.fill(c.plaza.withAlpha(0.9));
    cairo_new_path(cr);
}

void paintScene(const CairoPen& pen, const SceneColours& c, bool night) {
    cairo_t* cr = pen.cairo();
    sky(pen, c, night);
    hills(cr, kHorizon - 10, 26, 0.6, c.hillFar);
    hills(cr, kHorizon + 40, 18, 2.1, c.hillNear);
    village(pen, c, night);
    ground(pen, c);
    for (const auto& [x, base, size] :
         {std::tuple{70.0, 900.0, 60.0}, std::tuple{655.0, 880.0, 70.0},
          std::tuple{40.0, 1230.0, 80.0}, std::tuple{680.0, 1250.0, 74.0}}) {
        tree(pen, x, base, size, c);
    }
}

void scene(const CairoPen& pen, const PaintRequest& request) {
    const bool night = request.styleWord(1) == "night";
    const Box box = TableStyle::whole(request);
    cairo_t* cr = pen.cairo();
    // The clip is set in picture pixels, before the scale. The shift comes after the scale and so
    // counts in scene pixels: a picture 360 wide and 200 high with "at=400" has scale 0.5 and
    // shows scene rows 400 to 800.
    cairo_save(cr);
    cairo_rectangle(cr, box.x, box.y, box.w, box.h);
    cairo_clip(cr);
    // Each picture is a band of the one scene, scaled with the picture's width.
    const double scale = box.w / TableScenePainter::kSceneWidth;
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, 0, -cutOf(request));
    paintScene(pen, night ? kNight : kDay, night);
    cairo_restore(cr);
    if (request.styleWords().back() == "panel") {
        // The night panel: a pane of dark glass with a brass edge, where the team talks.
        const Box pane{6, 6, box.w - 12, box.h - 12};
        // The transform has been restored, so the pane is measured in picture pixels and its edge
        // keeps its thickness at any picture width. The studs sit on the top edge, their upper
        // tips just touching the picture's border.
        pen.roundedRect(pane, 18);
        pen.fillVertical(pane, Rgba::hex(0x0a0f2e, 0.78), Rgba::hex(0x05081c, 0.9));
        pen.stroke(TableStyle::kGold.withAlpha(0.85), 2.5);
        TableStyle::stud(pen, pane.x + 18, pane.y, 6);
        TableStyle::stud(pen, pane.x + pane.w - 18, pane.y, 6);
    }
}

}  // namespace

const PaintTable& TableScenePainter::table() {
    static const PaintTable table{{"scene", scene}};
    return table;
}

}  // namespace platform
