#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace platform::anim {

// One extension names every animation file on the content server and in the stores: figure
// parts, pets, gifts and emotes alike.
inline constexpr std::string_view kFileExtension = ".zanim";
// The container entry that describes the clips; every other entry is a frame picture or the
// one sound.
inline constexpr std::string_view kManifestEntry = "manifest.xml";

// What a file may hold. Every limit is checked before a byte of a picture is decoded, so a
// hostile file costs no more than these bounds allow. No art of the client comes near them.
struct AnimationLimits {
    std::size_t maxEntries = 1024;
    // The sum of every entry's size once inflated, as the container declares it; reading an
    // entry never goes past its declared size.
    uint64_t maxUncompressedBytes = uint64_t{32} << 20;
    uint64_t maxManifestBytes = uint64_t{1} << 20;
    int maxFramesPerClip = 1000;
    int maxSymbols = 512;
    // The depth of clips within clips, the root counted as 1.
    int maxDepth = 16;
    // Clips built for one file, every reuse of a symbol counted: a few symbols that each hold
    // many of the next would otherwise build an exponential tree.
    std::size_t maxClipInstances = 4096;
};

}  // namespace platform::anim
