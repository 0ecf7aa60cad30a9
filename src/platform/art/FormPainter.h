#pragma once

#include "platform/art/CairoPen.h"
#include "platform/art/PaintRequest.h"

namespace platform {

// The words and wells of a form's background: each input field gets a sunken well where the
// screen places it and the name of what it holds beside it, so the form reads before a tap.
// A background asks for it with a style word "form=<name>" after its own look.
class FormPainter {
public:
    // Paints the named form's labels and wells over the background already painted; a style
    // without a form word, or naming no known form, is left as it is.
    static void overlay(const CairoPen& pen, const PaintRequest& request);
};

}  // namespace platform
