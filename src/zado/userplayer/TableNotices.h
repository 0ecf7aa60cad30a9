#pragma once

#include <string>

namespace zado::userplayer {

// What the account's notices hand to the table engine: the lines and results that the table
// the player sits at shows, and the seat updates of the players at it.
class TableNotices {
public:
    virtual ~TableNotices() = default;

    // From the entry at a table until the server reports the player's own leaving.
    virtual bool getInGame() const = 0;
    // A pop-up text of the server for the own player: the fields of "ServerTanChuMess".
    virtual void tanChuMessToPlayer(const std::string& tableId, const std::string& userId,
                                    const std::string& text, const std::string& filterId) = 0;
    // A loudspeaker line, "small" or "big", with the sender's family nickname or name.
    virtual void setLaBaMsg(const std::string& type, const std::string& text,
                            const std::string& nickname) = 0;
    // A finished HTML line for the table chat.
    virtual void addAnnouncementChat(const std::string& html) = 0;
    // The seat of that player, if any, takes the new wins and charm.
    virtual void taskUserChangeToClient(int userId, int win, int charm) = 0;
    // The table screen's message dialog, with the text as HTML.
    virtual void showGameOverMsgDiaUI(const std::string& html) = 0;
};

}  // namespace zado::userplayer
