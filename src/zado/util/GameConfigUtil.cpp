/*
 * Answers configuration lookups by scanning the rows held by the object. The text getters differ
 * only in the member function they pass to `field`, which finds the row through `find` and calls
 * that getter on it. Results are copied out, so they stay valid after the object is gone.
 */
#include "zado/util/GameConfigUtil.h"

#include <algorithm>

namespace zado::util {

using entity::GameConfig;

// Both conditions must hold, so a row of the right game type with another room id is passed over.
// The pointer leads into `rows_` and must not be kept beyond the object's life or a reassignment
// of it.
const GameConfig* GameConfigUtil::find(std::string_view gameType, int roomId) const {
    const auto row = std::find_if(rows_.begin(), rows_.end(), [&](const GameConfig& config) {
        return config.getGameType() == gameType && config.getGameRoomId() == roomId;
    });
    return row == rows_.end() ? nullptr : &*row;
}

GameConfigUtil::Text GameConfigUtil::field(std::string_view gameType, int roomId,
                                           const Text& (GameConfig::*getter)() const) const {
    const GameConfig* row = find(gameType, roomId);
    // An empty optional has two possible causes that the caller cannot tell apart: no row matched,
    // or the matching row has no value in that field.
    return row == nullptr ? std::nullopt : (row->*getter)();
}

GameConfigUtil::Text GameConfigUtil::getGameMediaProjectName(std::string_view gameType,
                                                             int roomId) const {
    return field(gameType, roomId, &GameConfig::getGameMediaProjectName);
}

GameConfigUtil::Text GameConfigUtil::getGameMediaUrl(std::string_view gameType, int roomId) const {
    return field(gameType, roomId, &GameConfig::getGameMediaUrl);
}

GameConfigUtil::Text GameConfigUtil::getGameWebUrl(std::string_view gameType, int roomId) const {
    return field(gameType, roomId, &GameConfig::getGameWebUrl);
}

GameConfigUtil::Text GameConfigUtil::getGameSocketIp(std::string_view gameType, int roomId) const {
    return field(gameType, roomId, &GameConfig::getGameSocketIp);
}

GameConfigUtil::Text GameConfigUtil::getGameSocketPort(std::string_view gameType,
                                                       int roomId) const {
    return field(gameType, roomId, &GameConfig::getGameSocketPort);
}

GameConfigUtil::Text GameConfigUtil::getSocketCrossPolicyFileIp(std::string_view gameType,
                                                                int roomId) const {
    return field(gameType, roomId, &GameConfig::getSocketCrossPolicyFileIp);
}

GameConfigUtil::Text GameConfigUtil::getSocketCrossPolicyFilePort(std::string_view gameType,
                                                                  int roomId) const {
    return field(gameType, roomId, &GameConfig::getSocketCrossPolicyFilePort);
}

GameConfigUtil::Text GameConfigUtil::getOpenYuYinCount(std::string_view gameType,
                                                       int roomId) const {
    return field(gameType, roomId, &GameConfig::getOpenYuYinCount);
}

// The room id plays no part in the match: with rows for rooms 3 and 5 of one game type, in that
// order, the answer is 3. A row whose own id is 0 looks the same as no row.
int GameConfigUtil::getGameRoomId(std::string_view gameType) const {
    const auto row = std::find_if(rows_.begin(), rows_.end(), [&](const GameConfig& config) {
        return config.getGameType() == gameType;
    });
    return row == rows_.end() ? 0 : row->getGameRoomId();
}

}  // namespace zado::util
