#pragma once

#include <string>
#include <variant>

namespace zado::userplayer {

// Whether the player may enter a chosen table, and what to ask before: the sun and moon
// tables of the game areas want a grade above 10 and above 5; every other table is entered
// after a question that names it.
class TableEntryCheck {
public:
    struct Refusal {
        std::string prompt;
    };
    struct Question {
        std::string text;
    };
    using Result = std::variant<Refusal, Question>;

    struct Table {
        int tableId;
        // The hall area it was chosen in.
        int quYu;
        // The player's grade, 1 to 35.
        int grade;
        std::string requestURL;
        int gameRoomId;
    };

    static Result voiceRoom(const Table& table);
    static Result textRoom(const Table& table);
};

}  // namespace zado::userplayer
