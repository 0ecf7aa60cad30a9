#pragma once

#include <cstdint>
#include <string_view>

namespace zado::sound {

// The announcements of the table: which names are cues, the background track six of them
// start, and how long the queue waits after a name before the next one.
class CueTable {
public:
    struct Cue {
        // Empty when the cue starts no track.
        std::string_view track;
    };

    // The cue of that exact name, or nullptr: names from the server that are no cue never
    // reach the sound player.
    static const Cue* find(std::string_view name);

    // Time from the start of this name to the start of the next queued one, whatever the
    // sound's own length. Decided by the first fragment the name contains, so names outside
    // the table may wait too.
    static int64_t gapAfterMs(std::string_view name);

    // The wait after a name that contains no fragment.
    static constexpr int64_t kShortestGapMs = 1;
    static constexpr int kSeatCount = 16;
};

}  // namespace zado::sound
