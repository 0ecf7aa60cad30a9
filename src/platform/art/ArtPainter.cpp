/*
 * Paints a requested picture with cairo, choosing the painter by the first word of the request's
 * style. Both paint(), which makes a new picture, and direct callers go through paintInto(), which
 * narrows the request to its shown part if the style names one. From there paintFamily() looks the
 * word up in the painters' tables and lays the form overlay on top, or falls back to the
 * placeholder. Nothing is kept between calls.
 */
#include "platform/art/ArtPainter.h"

#include "platform/art/ControlPainter.h"
#include "platform/art/EmoteFacePainter.h"
#include "platform/art/EntryPainter.h"
#include "platform/art/FormPainter.h"
#include "platform/art/IconPainter.h"
#include "platform/art/RolePainter.h"
#include "platform/art/ScenePainter.h"
#include "platform/art/SeatPainter.h"
#include "platform/art/TableBadgePainter.h"
#include "platform/art/TableControlPainter.h"
#include "platform/art/TableDialogPainter.h"
#include "platform/art/TableScenePainter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

namespace platform {

namespace {

constexpr std::string_view kShownWord = "shown=";

// "shown=WxH": the part of a picture that lies on the screen where its screen places it, from its
// top left corner (a picture placed near the screen's bottom right hangs off it). The drawing
// goes into that part alone, so nothing of it is cut off by the screen's edge.
std::optional<ArtSize> shownPart(const PaintRequest& request) {
    // The clamps below need an upper bound of at least 1; std::clamp is undefined when its bounds
    // cross.
    if (request.size.width < 1 || request.size.height < 1) {
        return std::nullopt;
    }
    for (const std::string_view word : request.styleWords()) {
        if (!word.starts_with(kShownWord)) {
            continue;
        }
        const std::string_view size = word.substr(kShownWord.size());
        const auto by = size.find('x');
        ArtSize part;
        if (by == std::string_view::npos ||
            std::from_chars(size.data(), size.data() + by, part.width).ec != std::errc{} ||
            std::from_chars(size.data() + by + 1, size.data() + size.size(), part.height).ec !=
                std::errc{}) {
            // A malformed or overflowing size counts as no shown part, so the whole picture is
            // painted. The first word with the prefix decides; later ones are not tried.
            return std::nullopt;
        }
        // Keeps the part inside the picture and never empty: for a 200 x 100 picture,
        // "shown=150x400" gives 150 x 100 and "shown=0x50" gives 1 x 50.
        return ArtSize{std::clamp(part.width, 1, request.size.width),
                       std::clamp(part.height, 1, request.size.height)};
    }
    return std::nullopt;
}

}  // namespace

std::shared_ptr<Picture> ArtPainter::paint(const PaintRequest& request) {
    auto picture = Picture::create(request.size.width, request.size.height);
    cairo_t* cr = cairo_create(picture->surface());
    paintInto(cr, request);
    cairo_destroy(cr);
    // Cairo may hold back drawing until a flush, so this comes before anyone reads the pixels
    // directly.
    cairo_surface_flush(picture->surface());
    return picture;
}

void ArtPainter::paintInto(cairo_t* cr, const PaintRequest& request) {
    if (const auto part = shownPart(request)) {
        PaintRequest within = request;
        // Painters lay out by the request's size, so the smaller size moves the whole drawing into
        // the part; the clip alone would just cut it off.
        within.size = *part;
        cairo_save(cr);
        cairo_rectangle(cr, 0, 0, part->width, part->height);
        cairo_clip(cr);
        paintFamily(cr, within);
        cairo_restore(cr);
        return;
    }
    paintFamily(cr, request);
}

void ArtPainter::paintFamily(cairo_t* cr, const PaintRequest& request) {
    const CairoPen pen(cr);
    const std::string_view family = request.styleWord(0);
    bool painted = false;
    // The first table that holds the family wins, so a family word repeated in a later table is
    // never reached there. A new painter's table must be listed here, or its styles end as
    // placeholders.
    for (const PaintTable* table :
         {&ControlPainter::table(), &IconPainter::table(), &TableScenePainter::table(),
          &SeatPainter::table(), &RolePainter::table(), &TableBadgePainter::table(),
          &TableControlPainter::table(), &TableDialogPainter::table(), &EmoteFacePainter::table(),
          &ScenePainter::table(), &EntryPainter::table()}) {
        if (const auto found = table->find(family); found != table->end()) {
            found->second(pen, request);
            painted = true;
            break;
        }
    }
    if (!painted) {
        paintPlaceholder(cr, request);
        return;
    }
    // Comes last so that it lies over the painter's drawing; placeholders have returned above and
    // get no overlay.
    FormPainter::overlay(pen, request);
}

std::optional<ArtPart> ArtPainter::paintedPart(const PaintRequest& request) {
    const auto part = IconPainter::paintedPart(request);
    if (!part) {
        return std::nullopt;
    }
    // Rounds outward, since a clip's picture is made just as large as this part and anything
    // beyond would be lost. From x 10.4 and width 5.2, left is 10 and right is 16, so the width is
    // 6.
    const auto left = static_cast<int>(std::floor(part->x));
    const auto top = static_cast<int>(std::floor(part->y));
    const auto right = static_cast<int>(std::ceil(part->x + part->w));
    const auto bottom = static_cast<int>(std::ceil(part->y + part->h));
    return ArtPart{left, top, ArtSize{std::max(0, right - left), std::max(0, bottom - top)}};
}

void ArtPainter::paintPlaceholder(cairo_t* cr, const PaintRequest& request) {
    const CairoPen pen(cr);
    const Box box{0, 0, static_cast<double>(request.size.width),
                  static_cast<double>(request.size.height)};
    // A tint per style family, so that placeholders of one kind look alike.
    const auto family = std::hash<std::string>{}(std::string(request.styleWord(0)));
    // The mask leaves each channel 0 to 0x3f and the base adds 0x40, so channels run from 0x40 to
    // 0x7f: mid-dark tones on which the white name stays readable.
    const Rgba tint = Rgba::hex(0x404040 | static_cast<uint32_t>(family & 0x3f3f3f), 0.55);
    pen.roundedRect(box.inset(1), 4);
    pen.fill(tint);
    pen.stroke(Rgba::hex(0xff4fa3), 2);
    pen.label(request.name, box.inset(4), 14, Rgba::hex(0xffffff));
}

}  // namespace platform
