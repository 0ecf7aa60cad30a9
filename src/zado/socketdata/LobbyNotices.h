#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zado::socketdata {

// The texts that the lobby and the table make of the broadcasts, family and marriage messages.
class LobbyNotices {
public:
    // `SLaBa`: "【小喇叭】", the family nickname and "-" when there is one, then the line; the same
    // text goes to the banner and to the table chat.
    static std::string smallLoudspeaker(std::string_view line, std::string_view familyNickname);
    // `SDaLaBa`: the banner and the table chat line; neither shows the sender.
    static std::string bigLoudspeakerBanner(std::string_view line);
    static std::string bigLoudspeakerTableLine(std::string_view line);
    // `JoinOrLeaveFamily`: "-1" means left; any other value, the empty one included, joined.
    static std::string_view familyChange(std::string_view flag);
    // `UserTakingPetInfo`: the new pet string, or nothing when the pet id is not above 0.
    static std::optional<std::string> petString(std::string_view petId, std::string_view clothing);
    // `UserPropose`: the question, with the proposer's name masked.
    static std::string proposal(std::string_view proposerName);
    // `UserMarrySuccess`: the table chat line, the sentence escaped and masked.
    static std::string marriage(std::string_view firstName, std::string_view secondName,
                                std::string_view ownName);
};

}  // namespace zado::socketdata
