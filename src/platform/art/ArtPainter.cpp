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

#include <functional>
#include <string>

namespace platform {

std::shared_ptr<Picture> ArtPainter::paint(const PaintRequest& request) {
    auto picture = Picture::create(request.size.width, request.size.height);
    cairo_t* cr = cairo_create(picture->surface());
    paintInto(cr, request);
    cairo_destroy(cr);
    cairo_surface_flush(picture->surface());
    return picture;
}

void ArtPainter::paintInto(cairo_t* cr, const PaintRequest& request) {
    const CairoPen pen(cr);
    const std::string_view family = request.styleWord(0);
    bool painted = false;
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
    FormPainter::overlay(pen, request);
}

void ArtPainter::paintPlaceholder(cairo_t* cr, const PaintRequest& request) {
    const CairoPen pen(cr);
    const Box box{0, 0, static_cast<double>(request.size.width),
                  static_cast<double>(request.size.height)};
    // A tint per style family, so that placeholders of one kind look alike.
    const auto family = std::hash<std::string>{}(std::string(request.styleWord(0)));
    const Rgba tint = Rgba::hex(0x404040 | static_cast<uint32_t>(family & 0x3f3f3f), 0.55);
    pen.roundedRect(box.inset(1), 4);
    pen.fill(tint);
    pen.stroke(Rgba::hex(0xff4fa3), 2);
    pen.label(request.name, box.inset(4), 14, Rgba::hex(0xffffff));
}

}  // namespace platform
