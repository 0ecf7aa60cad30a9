#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zado::socketdata {

// What the table engine reads in the judge's announcements (`ServerFaGuanMess`): fixed fragments,
// tested in a fixed order, the first one found deciding.
class JudgeText {
public:
    enum class Event {
        None,
        KnockedOut,
        NightBegins,
        GameBegun,
        VoteBegins,
        DebateBegins,
        OutsideDebateBegins,
        KillersWon,
        DetectivesWon,
    };

    static Event classify(std::string_view text);
    // The sound cue of an event, empty for None and KnockedOut (whose cues name the seats).
    static std::string_view cue(Event event);
    // Whether the event counts one unread team line (for a living player of card "1" or "2").
    static bool countsUnreadTeamLine(Event event);
    // The knocked-out cues, in order, of a text such as "3号、12号玩家被击倒了": "BeiSha3",
    // "BeiSha12". Pieces that name no shown seat number 1 to 16 give no cue.
    static std::vector<std::string> knockedOutCues(std::string_view text);
};

}  // namespace zado::socketdata
