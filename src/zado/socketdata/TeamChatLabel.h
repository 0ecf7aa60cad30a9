#pragma once

#include <string>
#include <string_view>

namespace zado::socketdata {

// A team chat value: a label, ":", then what the player typed. Seats are 0 to 15 and shown as
// the seat plus 1 followed by "号".
class TeamChatLabel {
public:
    struct Parts {
        std::string_view label;
        std::string_view text;
    };
    struct LabelParts {
        std::string_view seatPart;
        std::string_view name;
    };

    // Voice variant: "3号" for seat 2.
    static std::string voice(int seat);
    // Text variant, a living seated player: "(3号)" and the name.
    static std::string textSeated(int seat, std::string_view name);
    // Text variant, a spectator or an out player: "(旁观)" and the name.
    static std::string textSpectator(std::string_view name);
    static std::string compose(std::string_view label, std::string_view typed);

    // Cut at the first ":"; without one the label is empty and the whole value is the text.
    static Parts split(std::string_view value);
    // A text-variant label cut after its first ")"; without one both parts are empty.
    static LabelParts splitLabel(std::string_view label);
};

}  // namespace zado::socketdata
