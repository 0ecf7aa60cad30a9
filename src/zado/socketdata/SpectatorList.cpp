/*
 * Splits a spectator text at its first colon and pairs names with nicknames by position, so
 * "a,b:x,y" gives a with x and b with y.
 */
#include "zado/socketdata/SpectatorList.h"

#include "zado/util/TextParts.h"

namespace zado::socketdata {

std::vector<SpectatorList::Spectator> SpectatorList::parse(std::string_view text) {
    const std::size_t colon = text.find(':');
    // Without a colon, substr gets npos as its length and takes the whole text.
    const std::string_view names = text.substr(0, colon);
    if (names.empty()) {
        return {};
    }
    const util::TextParts nicknames(
        colon == std::string_view::npos ? std::string_view{} : text.substr(colon + 1), ',');
    std::vector<Spectator> spectators;
    const util::TextParts nameParts(names, ',');
    for (std::size_t i = 0; i < nameParts.size(); ++i) {
        spectators.push_back({std::string(nameParts.at(i)), std::string(nicknames.at(i))});
    }
    return spectators;
}

}  // namespace zado::socketdata
