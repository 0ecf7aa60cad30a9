/*
 * Builds the animations of pets in separate sets that share part names: motions, which hold moving
 * anchors without pictures, and bodies and accessories, which hold still pictures under the names
 * of those anchors. layoutOf is the common source of names, positions and sizes. Drawings are
 * callbacks that paint a fill layer or a detail layer; Manifest calls them, collects the pictures
 * and the markup, and gives up the finished draft once. writePets runs it all: motions first, then
 * a body per pet, the two rockets and the accessories.
 */
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ContentKinds.h"
#include "platform/art/CairoPen.h"

namespace contentgen {

namespace {

// A pet stands in a 48 x 48 box above its origin, which is the box's left edge: the figure
// widgets put the origin beside the figure's feet. Every clip is drawn around its anchor, which the
// motion moves frame by frame.
constexpr const char* kMotionFolder = "ZadoPetFigureRes/mc/";
constexpr const char* kResFolder = "ZadoPetFigureRes/res/";
// Ids run from 1. Colours repeat after 8 pets and figure types after 4, so pets 1, 9 and 17 share
// both and differ by their ears alone.
constexpr int kPetCount = 24;
constexpr int kFigureTypes = 3;
constexpr int kAccessoriesPerType = 3;
// One second at the manifest's frame rate of 24. waitOffset and shoutOffset take it as their
// period, so frame 24 would equal frame 0 and the loop closes without a jump.
constexpr int kLoopFrames = 24;
constexpr int kTripFrames = 30;
// The pet stands this far above its origin: a seat puts the origin at its figure's feet, where
// the seat's frame already cuts the picture off.
constexpr double kFeetY = -40;

using platform::Rgba;

void setColor(cairo_t* cr, uint32_t rgb, double alpha = 1) {
    const Rgba c = Rgba::hex(rgb);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

// Adds a path and leaves painting to the caller. The scale is undone before that, so a later
// stroke has an even width. Both radii must be non-zero, since cairo rejects a scale by zero. An
// arc is joined to an existing current point, so callers that stroke several shapes begin a new
// sub-path first.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

// How a clip looks: a fill that alone takes the pet's colour (the child "Color"), and the lines
// and shading drawn over it, which keep theirs.
enum class Layer { Fill, Detail };
using Drawing = std::function<void(cairo_t*, double w, double h, Layer layer)>;

// One part of a pet or one accessory. When tinted is set, Manifest::addClip keeps the fill in a
// picture of its own so that a colour can be applied to it alone; otherwise both layers are
// painted into one picture.
struct ClipArt {
    std::string name;
    int width;
    int height;
    Drawing draw;
    bool tinted;
};

// Lines and a soft highlight over an ellipse that fills the picture.
void roundDetail(cairo_t* cr, double w, double h) {
    ellipse(cr, w / 2, h / 2, w / 2 - 1, h / 2 - 1);
    setColor(cr, 0x2a1d14, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    ellipse(cr, w * 0.38, h * 0.32, w * 0.18, h * 0.12);
    setColor(cr, 0xffffff, 0.35);
    cairo_fill(cr);
}

// The closure holds the colour by value, so it can be kept in a ClipArt after this call. Both
// layers use the same ellipse, which keeps the outline on the edge of the fill.
Drawing roundPart(uint32_t own) {
    return [own](cairo_t* cr, double w, double h, Layer layer) {
        if (layer == Layer::Fill) {
            ellipse(cr, w / 2, h / 2, w / 2 - 1, h / 2 - 1);
            setColor(cr, own);
            cairo_fill(cr);
        } else {
            roundDetail(cr, w, h);
        }
    };
}

// A head with ears: pointed, round or long, by the pet.
Drawing headPart(uint32_t own, int ears) {
    return [own, ears](cairo_t* cr, double w, double h, Layer layer) {
        // The ears have the top 30 percent and the skull the rest: at a height of 24 the skull's
        // ellipse runs from 8.2 to 23.
        const double top = h * 0.3;
        auto outline = [&] {
            for (int side = 0; side < 2; ++side) {
                const double x = side == 0 ? w * 0.22 : w * 0.78;
                if (ears == 0) {
                    cairo_move_to(cr, x - 5, top + 4);
                    cairo_line_to(cr, x + (side == 0 ? -2 : 2), 1);
                    cairo_line_to(cr, x + 5, top + 2);
                    cairo_close_path(cr);
                } else if (ears == 1) {
                    cairo_new_sub_path(cr);
                    cairo_arc(cr, x, top, 5, 0, 2 * M_PI);
                } else {
                    // Keeps this ear apart from the shape before it, as the stroke of the detail
                    // layer would otherwise show a line linking them.
                    cairo_new_sub_path(cr);
                    ellipse(cr, x + (side == 0 ? -4 : 4), top + 6, 3.5, 8);
                }
            }
            cairo_new_sub_path(cr);
            // Runs the same way round as the ears, so under cairo's winding rule the overlaps stay
            // filled.
            ellipse(cr, w / 2, top + (h - top) / 2, w / 2 - 1, (h - top) / 2 - 1);
        };
        outline();
        if (layer == Layer::Fill) {
            setColor(cr, own);
            cairo_fill(cr);
            return;
        }
        setColor(cr, 0x2a1d14, 0.8);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        ellipse(cr, w * 0.36, top + (h - top) * 0.28, w * 0.16, (h - top) * 0.12);
        setColor(cr, 0xffffff, 0.35);
        cairo_fill(cr);
    };
}

Drawing tailPart(uint32_t own, int figuretype) {
    return [own, figuretype](cairo_t* cr, double w, double h, Layer layer) {
        if (figuretype == 2) {
            // Three tail feathers.
            for (int i = 0; i < 3; ++i) {
                cairo_new_sub_path(cr);
                ellipse(cr, w / 2 + (i - 1) * 3, h / 2 - (i == 1 ? 2 : 0), 2.5, h / 2 - 1);
            }
        } else {
            cairo_move_to(cr, 1, h - 2);
            cairo_curve_to(cr, w, h - 2, w * 1.1, h * 0.2, w * 0.55, 1);
            cairo_curve_to(cr, w * 0.7, h * 0.4, w * 0.5, h * 0.8, 1, h - 6);
            cairo_close_path(cr);
        }
        if (layer == Layer::Fill) {
            setColor(cr, own);
            cairo_fill(cr);
        } else {
            setColor(cr, 0x2a1d14, 0.8);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
    };
}

// A small part in its own colour, never tinted.
Drawing plainPart(uint32_t rgb, bool oval = true) {
    // Takes no notice of the layer, so an untinted clip gets the same opaque shape twice, which
    // changes little beyond its soft edge. The bar form is 1.5 high and centred on the picture's
    // height; a brow of 5 by 2 gets one 4 wide.
    return [rgb, oval](cairo_t* cr, double w, double h, Layer) {
        if (oval) {
            ellipse(cr, w / 2, h / 2, w / 2 - 0.5, h / 2 - 0.5);
        } else {
            cairo_rectangle(cr, 0.5, h / 2 - 0.75, w - 1, 1.5);
        }
        setColor(cr, rgb);
        cairo_fill(cr);
    };
}

void eyeDrawing(cairo_t* cr, double w, double h, Layer) {
    ellipse(cr, w / 2, h / 2, w / 2 - 0.5, h / 2 - 0.5);
    setColor(cr, 0x1b1410);
    cairo_fill(cr);
    ellipse(cr, w * 0.62, h * 0.32, w * 0.18, h * 0.14);
    setColor(cr, 0xffffff);
    cairo_fill(cr);
}

void mouthDrawing(cairo_t* cr, double w, double h, Layer) {
    cairo_move_to(cr, 0.5, 0.5);
    // With the control points at the bottom edge, the curve dips to a quarter of 0.5 plus three
    // quarters of h, which is 2.375 when h is 3.
    cairo_curve_to(cr, w * 0.25, h, w * 0.75, h, w - 0.5, 0.5);
    setColor(cr, 0x2a1d14);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// x and y give the part's centre, with x from the left edge of the box and y negative above the
// feet: the round pet's head at (24, -31), 26 by 24, covers x 11 to 37 and y -43 to -19. MOV_Item
// has size 0, being a place and no picture.
struct PartPlace {
    const char* name;
    double x;
    double y;
    int width;
    int height;
};

// Where each clip stands at rest, and its size, for each figure type: a round puff, a bird, and
// a long-bodied beast that looks to the right.
std::vector<PartPlace> layoutOf(int figuretype) {
    // The names must agree with those tested in bodyClips, isHeadPart and the offset functions,
    // and with kAccessoryKinds. Their order becomes the order of children in the manifests, from
    // back to front, so the belly comes after the body and the eyes after the face. A type other
    // than 2 or 3 gets the round layout.
    if (figuretype == 2) {
        return {{"MOV_Pet_Body_B", 24, -3, 20, 6},   {"MOV_Pet_Tail", 36, -14, 12, 14},
                {"MOV_Pet_Body_M", 24, -13, 22, 20}, {"MOV_Pet_Body_F", 24, -11, 12, 12},
                {"MOV_Pet_Neck", 24, -23, 10, 5},    {"MOV_Pet_Head", 24, -33, 24, 24},
                {"MOV_Pet_Face", 24, -31, 12, 8},    {"MOV_Pet_Eye_L", 19, -35, 4, 5},
                {"MOV_Pet_Eye_R", 29, -35, 4, 5},    {"MOV_Pet_Brows_L", 19, -39, 5, 2},
                {"MOV_Pet_Brows_R", 29, -39, 5, 2},  {"MOV_Pet_Nose", 24, -31, 5, 4},
                {"MOV_Pet_Lip_B", 24, -28, 4, 2},    {"MOV_Pet_Tongue", 24, -27, 3, 2},
                {"MOV_Pet_Lip_F", 24, -28, 6, 3},    {"MOV_Pet_HairOn", 24, -46, 16, 10},
                {"MOV_Pet_FaceOn", 24, -35, 18, 7},  {"MOV_Pet_Feature", 24, -32, 18, 6},
                {"MOV_Pet_Acss", 24, -22, 14, 7},    {"MOV_Pet_Rocket", 24, 4, 16, 16},
                {"MOV_Item", 40, -28, 0, 0}};
    }
    if (figuretype == 3) {
        return {{"MOV_Pet_Body_B", 20, -3, 34, 6},   {"MOV_Pet_Tail", 6, -16, 12, 14},
                {"MOV_Pet_Body_M", 20, -12, 32, 16}, {"MOV_Pet_Body_F", 24, -9, 14, 8},
                {"MOV_Pet_Neck", 32, -20, 8, 8},     {"MOV_Pet_Head", 36, -28, 22, 20},
                {"MOV_Pet_Face", 39, -25, 12, 8},    {"MOV_Pet_Eye_L", 33, -30, 4, 5},
                {"MOV_Pet_Eye_R", 41, -30, 4, 5},    {"MOV_Pet_Brows_L", 33, -34, 5, 2},
                {"MOV_Pet_Brows_R", 41, -34, 5, 2},  {"MOV_Pet_Nose", 40, -26, 4, 3},
                {"MOV_Pet_Lip_B", 39, -23, 4, 2},    {"MOV_Pet_Tongue", 39, -22, 3, 2},
                {"MOV_Pet_Lip_F", 39, -23, 6, 3},    {"MOV_Pet_HairOn", 36, -39, 16, 10},
                {"MOV_Pet_FaceOn", 37, -30, 18, 7},  {"MOV_Pet_Feature", 37, -26, 18, 6},
                {"MOV_Pet_Acss", 31, -18, 14, 7},    {"MOV_Pet_Rocket", 20, 4, 16, 16},
                {"MOV_Item", 8, -30, 0, 0}};
    }
    return {{"MOV_Pet_Body_B", 24, -3, 30, 7},   {"MOV_Pet_Tail", 39, -15, 12, 14},
            {"MOV_Pet_Body_M", 24, -13, 28, 20}, {"MOV_Pet_Body_F", 24, -11, 14, 12},
            {"MOV_Pet_Neck", 24, -22, 12, 4},    {"MOV_Pet_Head", 24, -31, 26, 24},
            {"MOV_Pet_Face", 24, -28, 14, 9},    {"MOV_Pet_Eye_L", 19, -32, 4, 5},
            {"MOV_Pet_Eye_R", 29, -32, 4, 5},    {"MOV_Pet_Brows_L", 19, -36, 5, 2},
            {"MOV_Pet_Brows_R", 29, -36, 5, 2},  {"MOV_Pet_Nose", 24, -29, 4, 3},
            {"MOV_Pet_Lip_B", 24, -26, 4, 2},    {"MOV_Pet_Tongue", 24, -25, 3, 2},
            {"MOV_Pet_Lip_F", 24, -26, 6, 3},    {"MOV_Pet_HairOn", 24, -43, 16, 10},
            {"MOV_Pet_FaceOn", 24, -32, 18, 7},  {"MOV_Pet_Feature", 24, -28, 18, 6},
            {"MOV_Pet_Acss", 24, -21, 14, 7},    {"MOV_Pet_Rocket", 24, 4, 16, 16},
            {"MOV_Item", 42, -30, 0, 0}};
}

// The result refers into layout, so layout must outlive it and must not be empty. An unknown name
// gets the first place.
const PartPlace& placeOf(const std::vector<PartPlace>& layout, const std::string& name) {
    for (const PartPlace& place : layout) {
        if (place.name == name) {
            return place;
        }
    }
    return layout.front();
}

// Cycles with the id: pets 1 and 2 are type 1, pet 3 is type 2, pet 4 is type 3, and pet 5 starts
// over. The id must be at least 1, as 0 would index far outside the array.
int figureTypeOf(int petId) {
    constexpr std::array<int, 4> kCycle{1, 1, 2, 3};
    return kCycle[static_cast<std::size_t>((petId - 1) % 4)];
}

// Each pet's own colours: body and belly.
constexpr std::array<std::pair<uint32_t, uint32_t>, 8> kPetColours{{
    {0xe0903a, 0xfbe3c2},
    {0x8c8c96, 0xe6e6ea},
    {0x5fa35a, 0xdff0c8},
    {0x4f7fc4, 0xd6e6fa},
    {0xc4576b, 0xfad3da},
    {0x8b5fbf, 0xeadcf7},
    {0x6b4a32, 0xe8d2bb},
    {0xd9c24a, 0xfaf1c8},
}};

std::vector<ClipArt> bodyClips(int petId) {
    const int figuretype = figureTypeOf(petId);
    const auto [own, belly] = kPetColours[static_cast<std::size_t>((petId - 1) % 8)];
    // A bird gets round ears whatever its id; the others take 0, 1 or 2 from the id, so pet 1 has
    // pointed ears, pet 4 round ones and pet 9 long ones.
    const int ears = figuretype == 2 ? 1 : (petId / 4) % 3;
    std::vector<ClipArt> clips;
    for (const PartPlace& place : layoutOf(figuretype)) {
        const std::string name = place.name;
        Drawing draw;
        bool tinted = false;
        if (name == "MOV_Pet_Head") {
            draw = headPart(own, ears);
            tinted = true;
        } else if (name == "MOV_Pet_Tail") {
            draw = tailPart(own, figuretype);
            tinted = true;
        } else if (name == "MOV_Pet_Body_M" || name == "MOV_Pet_Neck" || name == "MOV_Pet_Body_B") {
            // Halves each channel for a darker underside. The mask drops the lowest bits, which
            // the shift would otherwise carry into the channel below: 0x5fa35a becomes 0x2f512d,
            // where a bare shift gives 0x2fd1ad.
            draw = roundPart(name == "MOV_Pet_Body_B" ? (own & 0xfefefe) >> 1 : own);
            tinted = true;
        } else if (name == "MOV_Pet_Body_F" || name == "MOV_Pet_Face") {
            draw = roundPart(belly);
        } else if (name == "MOV_Pet_Eye_L" || name == "MOV_Pet_Eye_R") {
            draw = eyeDrawing;
        } else if (name == "MOV_Pet_Brows_L" || name == "MOV_Pet_Brows_R") {
            draw = plainPart(0x3b2a1e, false);
        } else if (name == "MOV_Pet_Nose") {
            draw = plainPart(figuretype == 2 ? 0xf0a020 : 0xe26a7a);
        } else if (name == "MOV_Pet_Lip_B") {
            draw = plainPart(0x7a2430);
        } else if (name == "MOV_Pet_Tongue") {
            draw = plainPart(0xf07a8a);
        } else if (name == "MOV_Pet_Lip_F") {
            draw = mouthDrawing;
        } else {
            continue;  // the anchors of accessories, the rocket and the item picture
        }
        clips.push_back({name, place.width, place.height, draw, tinted});
    }
    return clips;
}

// type names the output folder and also picks the branch in accessoryDrawing; clip is the anchor
// whose name and size the picture takes.
struct AccessoryKind {
    const char* type;
    const char* clip;
};
constexpr std::array<AccessoryKind, 4> kAccessoryKinds{{{"HairAcss", "MOV_Pet_HairOn"},
                                                        {"FaceAcss", "MOV_Pet_FaceOn"},
                                                        {"FaceChar", "MOV_Pet_Feature"},
                                                        {"BodyAcss", "MOV_Pet_Acss"}}};

// Hats, glasses, face marks and neckwear, three of each.
Drawing accessoryDrawing(const std::string& type, int number) {
    // Copies type and number, as the closure outlives this call. A type that matches none of the
    // three names tested below is drawn as neckwear.
    return [type, number](cairo_t* cr, double w, double h, Layer layer) {
        const bool fill = layer == Layer::Fill;
        cairo_set_line_width(cr, 1);
        if (type == "HairAcss") {
            if (number == 1) {  // a party hat
                cairo_move_to(cr, w / 2 - 6, h - 1);
                cairo_line_to(cr, w / 2, 1);
                cairo_line_to(cr, w / 2 + 6, h - 1);
                cairo_close_path(cr);
            } else if (number == 2) {  // a bow
                cairo_move_to(cr, w / 2, h / 2);
                cairo_line_to(cr, 1, 1);
                cairo_line_to(cr, 1, h - 1);
                cairo_close_path(cr);
                cairo_move_to(cr, w / 2, h / 2);
                cairo_line_to(cr, w - 1, 1);
                cairo_line_to(cr, w - 1, h - 1);
                cairo_close_path(cr);
            } else {  // a crown
                cairo_move_to(cr, 2, h - 1);
                cairo_line_to(cr, 2, 2);
                cairo_line_to(cr, w * 0.3, h * 0.55);
                cairo_line_to(cr, w / 2, 1);
                cairo_line_to(cr, w * 0.7, h * 0.55);
                cairo_line_to(cr, w - 2, 2);
                cairo_line_to(cr, w - 2, h - 1);
                cairo_close_path(cr);
            }
            setColor(cr, fill ? 0xe0463c : 0x2a1d14, fill ? 1 : 0.8);
            fill ? cairo_fill(cr) : cairo_stroke(cr);
        } else if (type == "FaceAcss") {
            const double r = number == 3 ? 3.2 : 2.8;
            // Number 3 is a single lens on the right, a little larger; at a radius of 3.2 it just
            // fits the clip's height of 7.
            for (int side = 0; side < (number == 3 ? 1 : 2); ++side) {
                const double x = number == 3 ? w * 0.7 : (side == 0 ? w * 0.28 : w * 0.72);
                cairo_new_sub_path(cr);
                if (number == 2) {
                    cairo_rectangle(cr, x - r, h / 2 - r * 0.8, 2 * r, 1.6 * r);
                } else {
                    cairo_arc(cr, x, h / 2, r, 0, 2 * M_PI);
                }
            }
            if (fill) {
                setColor(cr, 0x3a6ea5, number == 2 ? 0.9 : 0.45);
                cairo_fill(cr);
            } else {
                setColor(cr, 0x1b1410);
                cairo_stroke(cr);
                if (number != 3) {
                    // The bridge spans the gap between the lens edges, from 7.84 to 10.16 at a
                    // width of 18. The single lens has none.
                    cairo_move_to(cr, w * 0.28 + r, h / 2);
                    cairo_line_to(cr, w * 0.72 - r, h / 2);
                    cairo_stroke(cr);
                }
            }
        } else if (type == "FaceChar") {
            // Marks have no outline, so the detail picture of these clips stays empty.
            if (!fill) {
                return;
            }
            if (number == 1) {  // blush
                ellipse(cr, 3.5, h / 2, 3, 2);
                ellipse(cr, w - 3.5, h / 2, 3, 2);
                setColor(cr, 0xf06080, 0.6);
            } else if (number == 2) {  // freckles
                for (int i = 0; i < 3; ++i) {
                    cairo_new_sub_path(cr);
                    cairo_arc(cr, 2 + i * 1.5, h / 2 + (i % 2), 0.7, 0, 2 * M_PI);
                    cairo_new_sub_path(cr);
                    cairo_arc(cr, w - 2 - i * 1.5, h / 2 + (i % 2), 0.7, 0, 2 * M_PI);
                }
                setColor(cr, 0x8a4a2a, 0.9);
            } else {  // whiskers
                for (int i = -1; i <= 1; ++i) {
                    cairo_rectangle(cr, 0, h / 2 + i * 1.6, 5, 0.6);
                    cairo_rectangle(cr, w - 5, h / 2 + i * 1.6, 5, 0.6);
                }
                setColor(cr, 0x2a1d14, 0.9);
            }
            cairo_fill(cr);
        } else {
            if (number == 1) {  // a scarf
                cairo_rectangle(cr, 1, 1, w - 2, h * 0.5);
                cairo_rectangle(cr, w * 0.6, h * 0.4, 3, h * 0.6 - 1);
            } else if (number == 2) {  // a bow tie
                cairo_move_to(cr, w / 2, h / 2);
                cairo_line_to(cr, w * 0.2, 1);
                cairo_line_to(cr, w * 0.2, h - 1);
                cairo_close_path(cr);
                cairo_move_to(cr, w / 2, h / 2);
                cairo_line_to(cr, w * 0.8, 1);
                cairo_line_to(cr, w * 0.8, h - 1);
                cairo_close_path(cr);
            } else {  // a collar with a bell
                cairo_rectangle(cr, 1, 1, w - 2, 2.5);
                cairo_new_sub_path(cr);
                cairo_arc(cr, w / 2, h - 2.5, 2.2, 0, 2 * M_PI);
            }
            setColor(cr, fill ? (number == 3 ? 0xe8b830 : 0x3a8fd9) : 0x2a1d14, fill ? 1 : 0.8);
            fill ? cairo_fill(cr) : cairo_stroke(cr);
        }
    };
}

// One manifest of clips, each a symbol of its own with its pictures.
class Manifest {
public:
    // The prefix starts the ids and picture names that addClip makes. Motions and rockets pass one
    // too but add their symbols under ids of their own.
    explicit Manifest(std::string prefix) : prefix_(std::move(prefix)) {}

    // A clip of one frame: its detail, beneath which a child "Color" holds the fill when the
    // clip takes a tint.
    void addClip(const ClipArt& clip) {
        // A tinted part becomes three symbols: b_MOV_Pet_Head, for one, holds the children Color
        // and Line, which show b_MOV_Pet_Head_fill and b_MOV_Pet_Head_line. The line's picture has
        // no suffix and is stored as b_MOV_Pet_Head.png.
        const std::string id = prefix_ + clip.name;
        // Puts the symbol's origin at the centre of its picture, which is the point that layoutOf
        // gives.
        const double x = -clip.width / 2.0;
        const double y = -clip.height / 2.0;
        std::string children;
        if (clip.tinted) {
            addPicture(id + "_fill", clip, Layer::Fill, x, y);
            children += "<child name=\"Color\" symbol=\"" + id + "_fill\" tint=\"true\"/>";
        }
        const std::string picture = id + ".png";
        // A clip that takes no colour carries its fill in the detail picture.
        draft_.entries[picture] =
            ContentSink::paintPng(clip.width, clip.height, [&clip](cairo_t* cr) {
                if (!clip.tinted) {
                    clip.draw(cr, clip.width, clip.height, Layer::Fill);
                }
                clip.draw(cr, clip.width, clip.height, Layer::Detail);
            });
        // The detail is a child too, so that it stands above the fill.
        symbols_ += "<symbol id=\"" + id + "_line\" frames=\"1\"><frame n=\"1\" picture=\"" +
                    picture + "\" x=\"" + number(x) + "\" y=\"" + number(y) + "\"/></symbol>";
        children += "<child name=\"Line\" symbol=\"" + id + "_line\"/>";
        symbols_ += "<symbol id=\"" + id + "\" frames=\"1\">" + children + "</symbol>";
        // The child keeps the plain clip name, the one motionDraft gives its anchor.
        rootChildren_ += "<child name=\"" + clip.name + "\" symbol=\"" + id + "\"/>";
    }
    void addSymbol(const std::string& text) { symbols_ += text; }
    void addRootChild(const std::string& text) { rootChildren_ += text; }
    void addEntry(const std::string& name, std::vector<uint8_t> bytes) {
        draft_.entries[name] = std::move(bytes);
    }

    // Call this last and once: it moves the draft out, pictures included. Each file therefore gets
    // a new Manifest.
    AnimationDraft finish() {
        draft_.manifest =
            "<animation root=\"main\" frameRate=\"24\"><symbol id=\"main\" "
            "frames=\"1\">" +
            rootChildren_ + "</symbol>" + symbols_ + "</animation>";
        return std::move(draft_);
    }

    static std::string number(double value) {
        // Rounds to tenths, then strips trailing zeros and a bare point: -2.5 stays -2.5, and 24
        // goes from 24.000000 to 24. The point that to_string writes keeps the zeros of a number
        // such as 10 from being stripped.
        std::string text = std::to_string(std::lround(value * 10) / 10.0);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
        return text;
    }

private:
    void addPicture(const std::string& id, const ClipArt& clip, Layer layer, double x, double y) {
        const std::string picture = id + ".png";
        draft_.entries[picture] = ContentSink::paintPng(
            clip.width, clip.height,
            [&clip, layer](cairo_t* cr) { clip.draw(cr, clip.width, clip.height, layer); });
        symbols_ += "<symbol id=\"" + id + "\" frames=\"1\"><frame n=\"1\" picture=\"" + picture +
                    "\" x=\"" + number(x) + "\" y=\"" + number(y) + "\"/></symbol>";
    }

    std::string prefix_;
    std::string rootChildren_;
    std::string symbols_;
    AnimationDraft draft_;
};

// How far a motion moves each anchor on a frame (0 based), from its place at rest.
using Offset = std::function<std::pair<double, double>(const std::string& anchor, int frame)>;

// The neck is left out, so it moves with the body.
bool isHeadPart(const std::string& anchor) {
    for (const char* name :
         {"MOV_Pet_Head", "MOV_Pet_Face", "MOV_Pet_Eye_L", "MOV_Pet_Eye_R", "MOV_Pet_Brows_L",
          "MOV_Pet_Brows_R", "MOV_Pet_Nose", "MOV_Pet_Lip_B", "MOV_Pet_Tongue", "MOV_Pet_Lip_F",
          "MOV_Pet_HairOn", "MOV_Pet_FaceOn", "MOV_Pet_Feature"}) {
        if (anchor == name) {
            return true;
        }
    }
    return false;
}

// Waiting: the pet breathes, its head bobs and its tail wags.
std::pair<double, double> waitOffset(const std::string& anchor, int frame) {
    const double phase = 2 * M_PI * frame / kLoopFrames;
    if (anchor == "MOV_Pet_Tail") {
        // Doubling the phase gives two wags in a loop, 2 to either side.
        return {std::round(2 * std::sin(2 * phase)), 0};
    }
    if (anchor == "MOV_Pet_Body_B" || anchor == "MOV_Pet_Rocket" || anchor == "MOV_Item") {
        return {0, 0};
    }
    const double lift = isHeadPart(anchor) ? 2 : 1;
    // Eases from 0 to full lift at frame 12 and back: -2 for the head, -1 for the body. Rounding
    // to whole units also leaves many frames unchanged, which motionDraft can then skip.
    return {0, std::round(-lift * (0.5 - 0.5 * std::cos(phase)))};
}

// Shouting: the head rears up and the mouth opens wide.
std::pair<double, double> shoutOffset(const std::string& anchor, int frame) {
    // Negative values are cut off, so the shout fills the first 12 frames and the head rests for
    // the other 12. At the peak, frame 6, the head is at -3, the tongue and Lip_B at -1 and the
    // brows at -4, so the mouth is open by 2.
    const double open = std::max(0.0, std::sin(2 * M_PI * frame / kLoopFrames));
    const double headRise = -3 * open;
    if (anchor == "MOV_Pet_Tongue" || anchor == "MOV_Pet_Lip_B") {
        return {0, std::round(headRise + 2 * open)};
    }
    if (anchor == "MOV_Pet_Brows_L" || anchor == "MOV_Pet_Brows_R") {
        return {0, std::round(headRise - open)};
    }
    // Has to follow the mouth and brow tests, because those parts are head parts too.
    if (isHeadPart(anchor)) {
        return {0, std::round(headRise)};
    }
    return waitOffset(anchor, frame);
}

// Going out rises on the rocket and leaves to the upper right; coming back is its reverse.
Offset tripOffset(bool out) {
    return [out](const std::string&, int frame) {
        // Coming back starts on the last step, 29, and ends on 0.
        const int step = out ? frame : kTripFrames - 1 - frame;
        const double t = step / static_cast<double>(kTripFrames - 1);
        // The anchor plays no part, so the pet moves as one. The sine adds a hop of up to 6 in the
        // first third, and the squared terms speed up the flight to (60, -160) at t = 1.
        return std::pair{std::round(60 * t * t),
                         std::round(-6 * std::sin(M_PI * std::min(t * 3, 1.0)) - 160 * t * t)};
    };
}

AnimationDraft motionDraft(int figuretype, int frames, const Offset& offset) {
    Manifest manifest("m_");
    std::string anchors;
    for (const PartPlace& place : layoutOf(figuretype)) {
        const std::string name = place.name;
        // An empty offset stands for no movement. It is tested here but not in the loop below, so
        // it must come with frames = 1, when that loop does not run.
        auto [dx, dy] = offset ? offset(name, 0) : std::pair{0.0, 0.0};
        // kFeetY is added to anchors and not to pictures: the round pet's head stands at -31 - 40
        // = -71.
        anchors += "<child name=\"" + name + "\" x=\"" + Manifest::number(place.x + dx) +
                   "\" y=\"" + Manifest::number(place.y + kFeetY + dy) + "\">";
        std::pair<double, double> last{dx, dy};
        for (int frame = 1; frame < frames; ++frame) {
            const auto moved = offset(name, frame);
            // Exact comparison works since the offsets are whole numbers. Only a change is
            // written, so a part that stands still, such as Body_B while waiting, has no further
            // entries.
            if (moved == last) {
                continue;
            }
            last = moved;
            // Frames count from 0 in the offsets and from 1 in the manifest.
            anchors += "<at frame=\"" + std::to_string(frame + 1) + "\" x=\"" +
                       Manifest::number(place.x + moved.first) + "\" y=\"" +
                       Manifest::number(place.y + kFeetY + moved.second) + "\"/>";
        }
        anchors += "</child>";
    }
    manifest.addSymbol("<symbol id=\"MOV_Pet\" frames=\"" + std::to_string(frames) + "\">" +
                       anchors + "</symbol>");
    manifest.addRootChild("<child name=\"MOV_Pet\" symbol=\"MOV_Pet\"/>");
    return manifest.finish();
}

// The rocket: a little ship whose flame flickers, one picture a frame pair.
AnimationDraft rocketDraft(bool out) {
    Manifest manifest("r_");
    constexpr int kSize = 20;
    std::string frames;
    for (int flame = 0; flame < 2; ++flame) {
        const std::string picture = "rocket" + std::to_string(flame) + ".png";
        manifest.addEntry(
            picture, ContentSink::paintPng(kSize, kSize + 8, [flame, out](cairo_t* cr) {
                // Going out has the longer flame, 7 and 5 in turn; coming back it is 3 and 4. The
                // picture is 8 taller than it is wide to hold it: the longest tip is at 18 + 7 =
                // 25 of 28.
                const double reach = out ? (flame == 0 ? 7 : 5) : 3 + flame;
                cairo_move_to(cr, 6, kSize - 2);
                cairo_line_to(cr, kSize / 2.0, kSize - 2 + reach);
                cairo_line_to(cr, kSize - 6, kSize - 2);
                cairo_close_path(cr);
                setColor(cr, flame == 0 ? 0xffb020 : 0xff6020);
                cairo_fill(cr);
                cairo_move_to(cr, kSize / 2.0, 1);
                cairo_curve_to(cr, kSize - 2, 6, kSize - 3, kSize - 4, kSize - 5, kSize - 2);
                cairo_line_to(cr, 5, kSize - 2);
                cairo_curve_to(cr, 3, kSize - 4, 2, 6, kSize / 2.0, 1);
                setColor(cr, 0xdde3ea);
                cairo_fill_preserve(cr);
                setColor(cr, 0x2a3340);
                cairo_set_line_width(cr, 1);
                cairo_stroke(cr);
                cairo_arc(cr, kSize / 2.0, kSize * 0.42, 2.5, 0, 2 * M_PI);
                setColor(cr, 0x3a8fd9);
                cairo_fill(cr);
            }));
    }
    // Entries on odd frames hold for two frames: frame 1 shows rocket0, 3 shows rocket1 and 5
    // rocket0 again, up to 29.
    for (int frame = 1; frame <= kTripFrames; frame += 2) {
        frames += "<frame n=\"" + std::to_string(frame) + "\" picture=\"rocket" +
                  std::to_string((frame / 2) % 2) + ".png\" x=\"-10\" y=\"-6\"/>";
    }
    manifest.addSymbol("<symbol id=\"MOV_Pet_Rocket\" frames=\"" + std::to_string(kTripFrames) +
                       "\">" + frames + "</symbol>");
    manifest.addRootChild("<child name=\"MOV_Pet_Rocket\" symbol=\"MOV_Pet_Rocket\"/>");
    return manifest.finish();
}

void writeMotions(ContentSink& sink) {
    const Offset still;
    for (int figuretype = 1; figuretype <= kFigureTypes; ++figuretype) {
        const std::string type = std::to_string(figuretype);
        const std::string figure = std::string(kMotionFolder) + "figure/" + type + "_";
        const std::string portrait = std::string(kMotionFolder) + "portrait/" + type + "_";
        sink.writeAnimation(portrait + "0.zanim", motionDraft(figuretype, 1, still));
        sink.writeAnimation(portrait + "1.zanim",
                            motionDraft(figuretype, kLoopFrames, shoutOffset));
        sink.writeAnimation(figure + "0.zanim", motionDraft(figuretype, 1, still));
        sink.writeAnimation(figure + "2.zanim", motionDraft(figuretype, kLoopFrames, waitOffset));
        // The numbers 10 and 11 pair these trips with Rocket_10 and Rocket_11 in writePets; the
        // out flag must agree between them, and both run for kTripFrames.
        sink.writeAnimation(figure + "10.zanim",
                            motionDraft(figuretype, kTripFrames, tripOffset(true)));
        sink.writeAnimation(figure + "11.zanim",
                            motionDraft(figuretype, kTripFrames, tripOffset(false)));
    }
}

}  // namespace

void writePets(ContentSink& sink) {
    writeMotions(sink);
    const std::string body = std::string(kResFolder) + "Body/";
    for (int petId = 1; petId <= kPetCount; ++petId) {
        Manifest manifest("b_");
        for (const ClipArt& clip : bodyClips(petId)) {
            manifest.addClip(clip);
        }
        sink.writeAnimation(body + std::to_string(petId) + ".zanim", manifest.finish());
    }
    sink.writeAnimation(body + "Rocket_10.zanim", rocketDraft(true));
    sink.writeAnimation(body + "Rocket_11.zanim", rocketDraft(false));
    // Kept in a variable because placeOf returns a reference into it. The round layout can stand
    // for the three types, as the four accessory clips have the same size in each.
    const std::vector<PartPlace> accessoryLayout = layoutOf(1);
    for (const AccessoryKind& kind : kAccessoryKinds) {
        const PartPlace& place = placeOf(accessoryLayout, kind.clip);
        for (int number = 1; number <= kAccessoriesPerType; ++number) {
            Manifest manifest("a_");
            manifest.addClip(
                {kind.clip, place.width, place.height, accessoryDrawing(kind.type, number), true});
            sink.writeAnimation(
                std::string(kResFolder) + kind.type + "/" + std::to_string(number) + ".zanim",
                manifest.finish());
        }
    }
}

}  // namespace contentgen
