#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "zado/entity/GameConfig.h"

namespace zado::util {

// The per-room server configuration of the last web login. Each lookup takes the first row,
// in the reply's order, whose game type and room id both match; a second row for the same
// room is never read.
class GameConfigUtil {
public:
    using Text = std::optional<std::string>;

    GameConfigUtil() = default;
    explicit GameConfigUtil(std::vector<entity::GameConfig> rows) : rows_(std::move(rows)) {}

    Text getGameMediaProjectName(std::string_view gameType, int roomId) const;
    Text getGameMediaUrl(std::string_view gameType, int roomId) const;
    Text getGameWebUrl(std::string_view gameType, int roomId) const;
    Text getGameSocketIp(std::string_view gameType, int roomId) const;
    Text getGameSocketPort(std::string_view gameType, int roomId) const;
    Text getSocketCrossPolicyFileIp(std::string_view gameType, int roomId) const;
    Text getSocketCrossPolicyFilePort(std::string_view gameType, int roomId) const;
    Text getOpenYuYinCount(std::string_view gameType, int roomId) const;
    // The room id of the first row of that game type, 0 when there is none.
    int getGameRoomId(std::string_view gameType) const;

    const std::vector<entity::GameConfig>& rows() const { return rows_; }

private:
    const entity::GameConfig* find(std::string_view gameType, int roomId) const;
    Text field(std::string_view gameType, int roomId,
               const Text& (entity::GameConfig::*getter)() const) const;

    std::vector<entity::GameConfig> rows_;
};

}  // namespace zado::util
