#pragma once

#include "platform/art/SymbolEntry.h"
#include "platform/display/Point.h"
#include "platform/picture/PictureSource.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

// The looks of a button: at rest, under the pointer and pressed.
struct ButtonLooks {
    std::shared_ptr<const PictureSource> up;
    std::shared_ptr<const PictureSource> over;
    std::shared_ptr<const PictureSource> down;
};

// What a clip shows on one of its frames: a picture (none for a clear frame) with its corner
// at a point of the clip.
struct ClipFrame {
    std::shared_ptr<const PictureSource> picture;
    Point place;
};

struct SpriteChildRecipe {
    SpriteChild child;
    ButtonLooks looks;  // button children only
};

// Everything a view of one symbol is built from, resolved when the symbol is created: a
// chooser's variant is fixed here and never looked at again. Pictures come as sources of a
// known size, painted only when a view of them is drawn.
struct SymbolRecipe {
    const SymbolEntry* entry = nullptr;
    // The bitmap symbol shown (display symbols and choosers), else the symbol itself.
    std::string pictureName;
    std::shared_ptr<const PictureSource> picture;  // a clip's first frame
    bool buttonMode = false;                       // button mode and the hand cursor
    ButtonLooks looks;                             // art-only buttons
    std::vector<ClipFrame> frames;                 // clips, frame 1 first
    std::vector<SpriteChildRecipe> children;       // editor sprites
};

}  // namespace platform
