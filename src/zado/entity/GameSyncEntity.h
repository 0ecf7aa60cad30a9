#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace zado::entity {

// The latest token the game server handed out for each of the ten table actions that echo one.
// Tokens are opaque: stored and given back unchanged, absent until the first one arrives, and
// never cleared, so an action always echoes the last token of its kind.
class GameSyncEntity {
public:
    using Token = std::optional<std::string>;

    // What an action message carries in place of a token that never arrived.
    static constexpr std::string_view NEVER_RECEIVED = "null";
    // A token as its action message carries it.
    static std::string written(const Token& token) {
        return token ? *token : std::string(NEVER_RECEIVED);
    }

    // Taking a seat.
    const Token& getZbSyncId() const { return zbSyncId_; }
    void setZbSyncId(std::string token) { zbSyncId_ = std::move(token); }
    // Leaving the table.
    const Token& getTuiChuSyncId() const { return tuiChuSyncId_; }
    void setTuiChuSyncId(std::string token) { tuiChuSyncId_ = std::move(token); }
    // Joining the microphone queue.
    const Token& getKaiShiFaYanSyncId() const { return kaiShiFaYanSyncId_; }
    void setKaiShiFaYanSyncId(std::string token) { kaiShiFaYanSyncId_ = std::move(token); }
    // Giving up the floor, also when leaving the queue.
    const Token& getJieShuFaYanSyncId() const { return jieShuFaYanSyncId_; }
    void setJieShuFaYanSyncId(std::string token) { jieShuFaYanSyncId_ = std::move(token); }
    // The night check.
    const Token& getYanRenSyncId() const { return yanRenSyncId_; }
    void setYanRenSyncId(std::string token) { yanRenSyncId_ = std::move(token); }
    // The night zado.
    const Token& getZevEduSyncId() const { return zevEduSyncId_; }
    void setZevEduSyncId(std::string token) { zevEduSyncId_ = std::move(token); }
    // The day vote.
    const Token& getTouPiaoSyncId() const { return touPiaoSyncId_; }
    void setTouPiaoSyncId(std::string token) { touPiaoSyncId_ = std::move(token); }
    // Self-exposure.
    const Token& getBaoFeiSyncId() const { return baoFeiSyncId_; }
    void setBaoFeiSyncId(std::string token) { baoFeiSyncId_ = std::move(token); }
    // The night injection.
    const Token& getZhaZhenSyncId() const { return zhaZhenSyncId_; }
    void setZhaZhenSyncId(std::string token) { zhaZhenSyncId_ = std::move(token); }
    // The night snipe.
    const Token& getJuJiSyncId() const { return juJiSyncId_; }
    void setJuJiSyncId(std::string token) { juJiSyncId_ = std::move(token); }

private:
    Token zbSyncId_;
    Token tuiChuSyncId_;
    Token kaiShiFaYanSyncId_;
    Token jieShuFaYanSyncId_;
    Token yanRenSyncId_;
    Token zevEduSyncId_;
    Token touPiaoSyncId_;
    Token baoFeiSyncId_;
    Token zhaZhenSyncId_;
    Token juJiSyncId_;
};

}  // namespace zado::entity
