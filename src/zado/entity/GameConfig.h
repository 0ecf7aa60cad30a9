/*
 * Holds one room's connection settings as plain storage, with a getter and a setter for each
 * field. The texts are optional, so a reader can tell a value that never arrived from one that did
 * and must test for it before use. Nothing is parsed or checked here, and the setters do not
 * depend on one another, so they may run in any order.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace zado::entity {

// One room's servers, as one group of the web login's reply lists them. A field the reply left
// out or empty stays unset; the room id then reads as 0.
class GameConfig {
public:
    const std::optional<std::string>& getGameType() const { return gameType_; }
    // Like the other text setters, this marks the field as set even for an empty text, so a caller
    // that wants an empty value to count as missing must not pass it on.
    void setGameType(std::string value) { gameType_ = std::move(value); }
    int getGameRoomId() const { return gameRoomId_; }
    void setGameRoomId(int value) { gameRoomId_ = value; }
    const std::optional<std::string>& getGameMediaProjectName() const {
        return gameMediaProjectName_;
    }
    void setGameMediaProjectName(std::string value) { gameMediaProjectName_ = std::move(value); }
    const std::optional<std::string>& getGameMediaUrl() const { return gameMediaUrl_; }
    void setGameMediaUrl(std::string value) { gameMediaUrl_ = std::move(value); }
    const std::optional<std::string>& getGameWebUrl() const { return gameWebUrl_; }
    void setGameWebUrl(std::string value) { gameWebUrl_ = std::move(value); }
    const std::optional<std::string>& getGameSocketIp() const { return gameSocketIp_; }
    void setGameSocketIp(std::string value) { gameSocketIp_ = std::move(value); }
    const std::optional<std::string>& getGameSocketPort() const { return gameSocketPort_; }
    // The port stays text, so a reader that needs a number has to convert it and deal with a bad
    // one.
    void setGameSocketPort(std::string value) { gameSocketPort_ = std::move(value); }
    const std::optional<std::string>& getSocketCrossPolicyFileIp() const {
        return socketCrossPolicyFileIp_;
    }
    void setSocketCrossPolicyFileIp(std::string value) {
        socketCrossPolicyFileIp_ = std::move(value);
    }
    const std::optional<std::string>& getSocketCrossPolicyFilePort() const {
        return socketCrossPolicyFilePort_;
    }
    void setSocketCrossPolicyFilePort(std::string value) {
        socketCrossPolicyFilePort_ = std::move(value);
    }
    const std::optional<std::string>& getOpenYuYinCount() const { return openYuYinCount_; }
    void setOpenYuYinCount(std::string value) { openYuYinCount_ = std::move(value); }

private:
    std::optional<std::string> gameType_;
    // Not optional, unlike the texts: 0 stands both for an id that was never set and for one set
    // to 0.
    int gameRoomId_ = 0;
    std::optional<std::string> gameMediaProjectName_;
    std::optional<std::string> gameMediaUrl_;
    std::optional<std::string> gameWebUrl_;
    std::optional<std::string> gameSocketIp_;
    std::optional<std::string> gameSocketPort_;
    std::optional<std::string> socketCrossPolicyFileIp_;
    std::optional<std::string> socketCrossPolicyFilePort_;
    std::optional<std::string> openYuYinCount_;
};

}  // namespace zado::entity
