#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/anim/AnimationFile.h"
#include "platform/anim/AnimationFormat.h"

namespace platform::anim {

// Reads an animation file from its bytes: the container's directory, the manifest, then each
// frame picture's header and the sound, every limit checked before a pixel is decoded. The
// container holds nothing the manifest does not name: an entry that is neither the manifest, a
// frame picture nor the sound is refused, as is a named entry that is missing.
class AnimationReader {
public:
    static std::optional<AnimationFile> read(std::span<const uint8_t> bytes,
                                             std::string& whyRefused,
                                             const AnimationLimits& limits = {});
};

}  // namespace platform::anim
