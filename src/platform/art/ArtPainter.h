#pragma once

#include "platform/art/PaintRequest.h"
#include "platform/picture/Picture.h"

#include <memory>
#include <optional>

namespace platform {

// Draws the art library's pictures procedurally. A style no painter knows is drawn as a clear
// placeholder: a tinted frame with the symbol's name.
class ArtPainter {
public:
    static std::shared_ptr<Picture> paint(const PaintRequest& request);
    // The same drawing into any context, at its coordinates from (0, 0).
    static void paintInto(cairo_t* cr, const PaintRequest& request);
    static void paintPlaceholder(cairo_t* cr, const PaintRequest& request);
    // The whole units of the picture outside which the drawing leaves it clear, for drawings
    // that cover only a part of their picture; nullopt when the drawing may cover all of it.
    // An empty part: the drawing leaves all of it clear.
    static std::optional<ArtPart> paintedPart(const PaintRequest& request);

private:
    static void paintFamily(cairo_t* cr, const PaintRequest& request);
};

}  // namespace platform
