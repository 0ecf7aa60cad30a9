#pragma once

#include <span>
#include <string>

#include "zado/socketdata/ParsedMessage.h"
#include "zado/userplayer/PhaseClocks.h"
#include "zado/userplayer/TableContext.h"
#include "zado/userplayer/TableRow.h"

namespace zado::userplayer {

// The power over other players that a waiting table gives: the red-diamond player cuts the
// speaker's microphone, and he or the owner asks the server to vote a named player off the
// table; the others answer the server's kick request. The owner kicks without a cool-down,
// anyone else once per kick cool-down, which a kick request from the server restarts too.
// The server judges every request again; these checks only spare it the hopeless ones.
class TableKicks {
public:
    explicit TableKicks(TableContext& context) : context_(context) {}

    // The kinds of table message this part takes.
    static std::span<const TableRow<TableKicks>> rows();

    // "ClickQieMaiPic": the player confirmed the microphone cut's notice.
    void clickQieMaiPic();
    // The chat command and the kick dialog's owner and vote confirms. Only a whole name of a
    // seated or spectating player goes out.
    void kickPlayerByUserName(const std::string& kickUserName);
    // "ServerRequestKick": a vote on removing a player was started at the table.
    void requestKickToPlayer(const socketdata::ParsedMessage& message);
    // The kick request box's answers.
    void clickKickAgreeBtn();
    void clickKickNOAgreeBtn();
    // The kick dialog's confirms in its three modes: owner, prop and vote.
    void clickFZKickQDBtnPic();
    void clickDFJKickQDBtnPic();
    void clickTouPiaoKickQDBtnPic();

private:
    // The name chosen in the kick dialog, after the prompt when none is.
    std::string chosenName() const;
    // The owner and vote confirms: the chosen name goes to the kick by name.
    void kickChosenAndClose();

    TableContext& context_;
};

}  // namespace zado::userplayer
