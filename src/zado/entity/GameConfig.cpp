/*
 * Fills a GameConfig row one element at a time, choosing the setter by the element's name. Names
 * match exactly, including case; an unknown one returns false and leaves the row unchanged.
 */
#include "zado/entity/GameConfig.h"

#include <functional>
#include <map>
#include <string_view>

#include "zado/util/NumberText.h"

namespace zado::entity {

bool GameConfig::setByElementName(const std::string& element, std::string value) {
    using Setter = std::function<void(GameConfig&, std::string)>;
    // Built once, on the first call. The string_view keys point at literals, which last as long as
    // the program. Only the room id is converted to a number; the other values are stored as
    // given.
    static const std::map<std::string_view, Setter> setters = {
        {"gameType", &GameConfig::setGameType},
        {"gameRoomId",
         [](GameConfig& row, std::string text) {
             row.setGameRoomId(util::NumberText::toInt32(util::NumberText::toNumber(text)));
         }},
        {"gameFMSProjectName", &GameConfig::setGameMediaProjectName},
        {"gameFMSUrl", &GameConfig::setGameMediaUrl},
        {"gameWebUrl", &GameConfig::setGameWebUrl},
        {"gameSocketIp", &GameConfig::setGameSocketIp},
        {"gameSocketPort", &GameConfig::setGameSocketPort},
        {"socketCrossPolicyFileIp", &GameConfig::setSocketCrossPolicyFileIp},
        {"socketCrossPolicyFilePort", &GameConfig::setSocketCrossPolicyFilePort},
        {"openYuYinCount", &GameConfig::setOpenYuYinCount},
    };
    const auto setter = setters.find(element);
    if (setter == setters.end()) {
        return false;
    }
    setter->second(*this, std::move(value));
    return true;
}

}  // namespace zado::entity
