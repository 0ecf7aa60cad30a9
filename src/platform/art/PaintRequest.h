#pragma once

#include "platform/art/SymbolEntry.h"

#include <string_view>
#include <vector>

namespace platform {

// What a painter is asked to draw: a style such as "button:pressed" with its label, at a size,
// and for clips one frame (from 1) of frameCount.
struct PaintRequest {
    std::string_view name;
    std::string_view style;
    std::string_view label;
    ArtSize size;
    int frame = 1;
    int frameCount = 1;

    // The style's words: "arrow:left:pressed" gives {"arrow", "left", "pressed"}.
    std::vector<std::string_view> styleWords() const;
    std::string_view styleWord(std::size_t index) const;
    // 0 on the first frame, 1 on the last.
    double progress() const;
    bool lastFrame() const { return frame >= frameCount; }
};

}  // namespace platform
