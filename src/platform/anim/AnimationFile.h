#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform::anim {

// A frame picture as it came in the container: PNG bytes whose header was checked, decoded
// only when a frame showing it is drawn.
struct FramePicture {
    std::string entry;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> png;
};

struct Position {
    double x = 0;
    double y = 0;
    bool operator==(const Position&) const = default;
};

// From `frame` on, the clip shows `picture` (an index into AnimationFile::pictures) at
// `offset`, or nothing when it has no picture, until a later keyframe.
struct Keyframe {
    int frame = 1;
    std::optional<std::size_t> picture;
    Position offset;
};

// From `frame` on, a child stands at `position`, until a later placement.
struct Placement {
    int frame = 1;
    Position position;
};

// A named child of a clip: an instance of a symbol, or, without one, an empty anchor whose
// position is all that matters. Placements are sorted by frame and the first is at frame 1.
struct ChildSpec {
    std::string name;
    std::optional<std::size_t> symbol;  // an index into AnimationFile::symbols
    bool tintable = false;
    std::vector<Placement> placements;
};

struct Symbol {
    std::string id;
    int frames = 1;
    std::vector<Keyframe> keyframes;  // sorted by frame, no two on one frame
    std::vector<ChildSpec> children;
};

struct Sound {
    std::string entry;
    std::vector<uint8_t> bytes;
};

// A read and checked animation file: its symbols form a tree below the root without cycles,
// every reference points inside these vectors, and every picture's header is within limits.
struct AnimationFile {
    double frameRate = 24;
    std::size_t root = 0;
    std::vector<Symbol> symbols;
    std::vector<FramePicture> pictures;
    std::optional<Sound> sound;
};

}  // namespace platform::anim
