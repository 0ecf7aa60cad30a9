/*
 * Paints through its graphics, which get a callback that invalidates the shape.
 */
#include "platform/display/Shape.h"

namespace platform {

Shape::Shape() : graphics_([this] { invalidate(); }) {}

void Shape::paintContent(cairo_t* cr) const {
    graphics_.paint(cr);
}

}  // namespace platform
