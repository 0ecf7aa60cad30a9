/*
 * Gives reads of a sprite not yet drawn into one shared empty drawing, and makes its own, wired to
 * invalidate(), on first mutable access.
 */
#include "platform/display/Sprite.h"

namespace platform {

Graphics& Sprite::graphics() {
    if (!graphics_) {
        graphics_ = std::make_unique<Graphics>([this] { invalidate(); });
    }
    return *graphics_;
}

const Graphics& Sprite::graphics() const {
    static const Graphics kNothingDrawn;
    return graphics_ ? *graphics_ : kNothingDrawn;
}

void Sprite::paintContent(cairo_t* cr) const {
    if (graphics_) {
        graphics_->paint(cr);
    }
}

}  // namespace platform
