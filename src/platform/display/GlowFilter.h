#pragma once

#include <cstdint>

namespace platform {

// A soft outline drawn behind a text's glyphs (a glow, or a shadow without offset).
struct GlowFilter {
    uint32_t color = 0xFF0000;
    double alpha = 1;
    double blurX = 6;
    double blurY = 6;
    double strength = 2;

    friend bool operator==(const GlowFilter&, const GlowFilter&) = default;
};

}  // namespace platform
