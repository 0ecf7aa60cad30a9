#include "platform/display/Sprite.h"

namespace platform {

Sprite::Sprite() : graphics_([this] { invalidate(); }) {}

void Sprite::paintContent(cairo_t* cr) const {
    graphics_.paint(cr);
}

}  // namespace platform
