#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::anim {

// Builds an animation file from its manifest and the entries the manifest names, for the
// authoring tool. The result is read back with the client's own reader, so a file that packs
// is one the client accepts.
class AnimationPacker {
public:
    // The bytes of a named entry (a frame picture or the sound), or nullopt when there are none.
    using ReadEntry = std::function<std::optional<std::vector<uint8_t>>(const std::string& name)>;

    static std::optional<std::vector<uint8_t>> pack(std::string_view manifest,
                                                    const ReadEntry& readEntry,
                                                    std::string& whyFailed);
};

}  // namespace platform::anim
