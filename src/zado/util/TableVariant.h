#pragma once

#include <string_view>

namespace zado::util {

// The table variant of the chosen room, read from its key (ApplicationConst::ENTER_ZADO_TYPE,
// which only the room choice writes) into one row of what the variant does differently. Code
// asks the row, never the key.
class TableVariant {
public:
    // Which of the two sets of catalogues the variant reads: the tables and their texts, the
    // message columns (chat-like fields and the filter id's position), the art, the record and
    // leaderboard services.
    enum class Catalogue { Voice, Text };

    struct Traits {
        // A room is chosen.
        bool chosen;
        Catalogue catalogue;
        // The table talks in a voice room: the screens have the voice band and the microphone
        // queue, switch, refresh and queue-list entries; the speaker's picture shows; a speech
        // clock's end clears the speaker; the night cue plays; the typed chat is the voice
        // table's.
        bool voiceRoom;
        // The owner starts the game with a button, and the role strip counts the roles.
        bool ownerStarts;
        // The menu's music entry exists and the background music plays from the table's start.
        bool musicAtStart;
        // On the "mobile" client type, the bottom bar's speaker button exists.
        bool bottomBarSpeaker;
        // The vote clock's length, in ticks.
        int voteTicks;

        bool operator==(const Traits&) const = default;
    };

    // The row of a key; the empty key is the row of no room chosen.
    static const Traits& of(std::string_view key);
    // The row of the room chosen now.
    static const Traits& current();
};

}  // namespace zado::util
