#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zado::socketdata {

// The table's spectators as the snapshots carry them: names joined by ","; when family
// nicknames come too, ":" and the nicknames joined by ",", in the order of the names.
class SpectatorList {
public:
    struct Spectator {
        std::string name;
        std::string familyNickname;
        bool operator==(const Spectator&) const = default;
    };

    static std::vector<Spectator> parse(std::string_view text);
};

}  // namespace zado::socketdata
