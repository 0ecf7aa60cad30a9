#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "zado/entity/UserEntity.h"
#include "zado/entity/UserTableEntity.h"
#include "zado/socketdata/ParsedMessage.h"
#include "zado/userplayer/TableContext.h"
#include "zado/userplayer/TableRow.h"
#include "zado/userplayer/UnreadTeamBadge.h"

namespace zado::userplayer {

// The chat that reaches the table: public and team lines, the lines of spectators and of
// players out, loudspeakers and announcements. It decides who sees which line, builds each in
// the colours of its kind and puts the public and team lines in a bubble over the sender's seat.
// A piece a player wrote stands escaped exactly once in a line; the bubble is plain text and
// shows the masked text as the player wrote it.
class TableChatDisplay {
public:
    TableChatDisplay(TableContext& context, UnreadTeamBadge& badge);

    // The kinds of table message this part takes, in the variant's form.
    static std::span<const TableRow<TableChatDisplay>> rows(bool voiceVariant);

    // "ServerChat" and "ServerTeamChat" of each variant.
    void playerSendChatMessageToAllPlayer(const socketdata::ParsedMessage& message);
    void textPlayerSendChatMessageToAllPlayer(const socketdata::ParsedMessage& message);
    void playerSendTeamChatMessageToPlayer(const socketdata::ParsedMessage& message);
    void textPlayerSendTeamChatMessageToPlayer(const socketdata::ParsedMessage& message);

    // A loudspeaker, "small" or "big"; the small one's nickname comes with its "-".
    void setLaBaMsg(const std::string& type, const std::string& text, const std::string& nickname);
    void addAnnouncementChat(const std::string& html);

private:
    bool ownOut() const;
    bool ownSeated() const;
    bool ownSpeaking() const;
    // The bubble over the sender's seat: the chat field as sent, masked. shownMasked, when
    // given, is the field as shown already masked, taken as it is when the field arrived
    // untreated.
    void popOverSender(const socketdata::ParsedMessage& message,
                       const socketdata::FieldName& seatField,
                       const socketdata::FieldName& textField,
                       const std::string* shownMasked = nullptr);
    // A team line from a seat other than the own one counts as unread.
    void countTeamLine(const socketdata::ParsedMessage& message);

    TableContext& context_;
    UnreadTeamBadge& badge_;
};

}  // namespace zado::userplayer
