/*
 * Turns incoming chat messages into coloured lines on the table screen, with separate handlers for
 * the voice and the text variant because their fields and markers differ. A handler masks or
 * escapes the pieces, decides from the player's own state whether the line is for him, adds it to
 * the public chat and, for team lines, to the team chat as well. Ordinary public lines and team
 * lines then go on to the bubble over the sender's seat, and team lines also to the unread count.
 * Horn lines and announcements come in by direct calls and have no bubble.
 */
#include "zado/userplayer/TableChatDisplay.h"

#include <string_view>

#include "zado/ui/tablechat/ChatLineMarkup.h"
#include "zado/util/ChatUtil.h"
#include "zado/util/NumberText.h"

namespace zado::userplayer {

using ui::tablechat::ChatLineMarkup;

namespace {

using socketdata::ParsedMessage;
using util::ChatUtil;

constexpr std::string_view kVoiceSize = "+1";
constexpr std::string_view kTextSize = "+3";
constexpr std::string_view kHornSize = "+1";

// The voice variant compares these markers with a field of their own, while the text variant looks
// for them at the start of the chat text.
constexpr std::string_view kSystemMarker = "信息:";
constexpr std::string_view kOutMarker = "出局者信息--";

// Voice colours.
constexpr std::string_view kSystemBlue = "#00d8ff";
constexpr std::string_view kPublicCream = "#fffedc";
constexpr std::string_view kTeamGreen = "#05cd2a";
// Text colours.
constexpr std::string_view kTextSystemBlue = "#4a9bb9";
constexpr std::string_view kWhite = "#FFFFFF";
constexpr std::string_view kNicknameYellow = "#FFFF00";
constexpr std::string_view kGmRed = "#FF0000";
constexpr std::string_view kTextChatBlue = "#99d7eb";

// Fields of "ServerChat" and "ServerTeamChat".
constexpr socketdata::FieldName kSenderSeat = "c1";
// The same field name means different things by variant: "c2" is the marker in a voice line, the
// text itself in a text line and the seat in a team line. Only "c1" as the seat is common to both
// public forms.
constexpr socketdata::FieldName kVoiceKind = "c2";
constexpr socketdata::FieldName kVoiceName = "c3";
constexpr socketdata::FieldName kVoiceGm = "c4";
constexpr socketdata::FieldName kVoiceText = "c5";
constexpr socketdata::FieldName kVoiceNickname = "c6";
constexpr socketdata::FieldName kTextText = "c2";
constexpr socketdata::FieldName kTextNickname = "c3";
constexpr socketdata::FieldName kTextGm = "c4";
constexpr socketdata::FieldName kTextName = "c5";
constexpr socketdata::FieldName kTextSeatLabel = "c6";
constexpr socketdata::FieldName kTeamCard = "c1";
constexpr socketdata::FieldName kTeamSeat = "c2";
constexpr socketdata::FieldName kTeamText = "c3";
constexpr socketdata::FieldName kTeamNickname = "c4";

// An empty nickname stays empty, so a player without one is not shown with a lone dash before the
// name.
std::string withDash(std::string nickname) {
    if (!nickname.empty()) {
        nickname += "-";
    }
    return nickname;
}

// A nickname as sent, escaped for a line, with its dash.
std::string shownNickname(std::string_view asSent, bool masked) {
    const std::string escaped = ChatUtil::getChatStrToHtml(asSent);
    return withDash(masked ? ChatUtil::getChatToFilter(escaped) : escaped);
}

// A team text is the sender part, ":" and the content; without ":" all of it is content.
struct TeamText {
    std::string_view sender;
    std::string_view content;
};

// Splits at the first ":" only, so "3号:at 10:30" gives the sender "3号" and the content "at 10:30".
// Both parts are views into the given text and are valid only as long as it is.
TeamText splitTeamText(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        return {{}, text};
    }
    return {text.substr(0, colon), text.substr(colon + 1)};
}

// The text variant's line of a seat label, nickname, name and text.
std::string textLine(std::string_view seatLabel, std::string_view nickname, std::string_view name,
                     std::string_view nameColour, std::string_view text) {
    const std::string nameWithColon = std::string(name) + ":";
    return ChatLineMarkup::paragraph({{kWhite, seatLabel},
                                      {kNicknameYellow, nickname},
                                      {nameColour, nameWithColon},
                                      {kTextChatBlue, text}},
                                     kTextSize);
}

}  // namespace

// Both references are kept, so the context and the badge must outlive this object.
TableChatDisplay::TableChatDisplay(TableContext& context, UnreadTeamBadge& badge)
    : context_(context), badge_(badge) {}

std::span<const TableRow<TableChatDisplay>> TableChatDisplay::rows(bool voiceVariant) {
    using D = TableChatDisplay;
    // The tables are static because the returned span only points at them.
    static const TableRow<D> voiceRows[] = {
        {"ServerChat", &D::playerSendChatMessageToAllPlayer},
        {"ServerTeamChat", &D::playerSendTeamChatMessageToPlayer},
    };
    static const TableRow<D> textRows[] = {
        {"ServerChat", &D::textPlayerSendChatMessageToAllPlayer},
        {"ServerTeamChat", &D::textPlayerSendTeamChatMessageToPlayer},
    };
    if (voiceVariant) {
        return voiceRows;
    }
    return textRows;
}

bool TableChatDisplay::ownOut() const {
    return context_.table().getSiWang() == 1;
}

// False without an own user, which makes such a viewer count as a spectator in the handlers below.
bool TableChatDisplay::ownSeated() const {
    return context_.me() && context_.table().isWanJia(context_.me()->getUid());
}

bool TableChatDisplay::ownSpeaking() const {
    return context_.me() && context_.table().getSayUserId() == context_.me()->getUid();
}

// A seat number outside the table ends the call before the screen is touched. The bubble is masked
// from the raw field, not from the text built for the line, as the line may hold escaped
// characters that plain text would show literally.
void TableChatDisplay::popOverSender(const ParsedMessage& message,
                                     const socketdata::FieldName& seatField,
                                     const socketdata::FieldName& textField,
                                     const std::string* shownMasked) {
    const int seat = util::NumberText::leadingInt(message.field(seatField));
    if (!entity::UserTableEntity::isSeat(seat)) {
        return;
    }
    const std::string_view asSent = message.rawField(textField);
    // When the raw and the treated field are equal, the caller's masked text is already what
    // masking would give here, so the work is not done twice.
    if (shownMasked != nullptr && asSent == message.field(textField)) {
        context_.screen().setChairChatPopText(seat, *shownMasked);
        return;
    }
    context_.screen().setChairChatPopText(seat, ChatUtil::getChatToFilter(asSent));
}

void TableChatDisplay::countTeamLine(const ParsedMessage& message) {
    // Seats are compared as text: with chair id 2, a line whose seat field is "2" is the player's
    // own and leaves the count alone.
    if (message.field(kTeamSeat) != std::to_string(context_.table().getChairId())) {
        badge_.addNoReadTeamChatCount();
    }
}

// The marker field sorts the message: system line, line of a player out, or ordinary public line.
// Only the last kind reaches the bubble; the first two return before it, even when the line of a
// player out was not shown.
void TableChatDisplay::playerSendChatMessageToAllPlayer(const ParsedMessage& message) {
    const std::string text = ChatUtil::getChatToFilter(message.field(kVoiceText));
    const std::string name = ChatUtil::getChatToFilter(message.field(kVoiceName));
    const std::string nickname = shownNickname(message.field(kVoiceNickname), true);
    const std::string_view kind = message.field(kVoiceKind);
    auto& screen = context_.screen();
    if (kind == kSystemMarker) {
        screen.addChatText(
            ChatLineMarkup::paragraph(kSystemBlue, "【信息】： " + text, kVoiceSize));
        return;
    }
    if (kind == kOutMarker) {
        // A player out reads the lines of the others out, but not while giving his last words;
        // a spectator reads them once the table has players.
        std::string_view colon;
        // The colon also serves as the decision: left empty, the line is not shown. A player out
        // gets the full-width form, a spectator the plain one, and a seated player still in the
        // game none at all.
        if (ownOut()) {
            colon = ownSpeaking() ? "" : "：";
        } else if (!context_.table().isInit() && !ownSeated()) {
            colon = ":";
        }
        if (!colon.empty()) {
            const std::string nameWithColon = name + std::string(colon);
            screen.addChatText(ChatLineMarkup::paragraph({{kPublicCream, "【公共-出局者】"},
                                                          {kPublicCream, nickname},
                                                          {kPublicCream, nameWithColon},
                                                          {kPublicCream, text}},
                                                         kVoiceSize));
        }
        return;
    }
    // Any flag other than "0" marks the line as a GM's, an empty one included.
    const bool gm = message.field(kVoiceGm) != "0";
    const std::string_view colour = gm ? kSystemBlue : kPublicCream;
    const std::string nameWithColon = name + ":";
    screen.addChatText(ChatLineMarkup::paragraph({{colour, gm ? "【GM】" : "【公共】"},
                                                  {colour, nickname},
                                                  {colour, nameWithColon},
                                                  {colour, text}},
                                                 kVoiceSize));
    popOverSender(message, kSenderSeat, kVoiceText, &text);
}

// Works as the voice form does, but finds the markers at the start of the text and leaves them in
// the shown line.
void TableChatDisplay::textPlayerSendChatMessageToAllPlayer(const ParsedMessage& message) {
    const std::string text = ChatUtil::getChatToFilter(message.field(kTextText));
    const std::string name =
        ChatUtil::getChatToFilter(ChatUtil::getChatStrToHtml(message.field(kTextName)));
    const std::string nickname = shownNickname(message.field(kTextNickname), true);
    const std::string seatLabel = ChatUtil::getChatStrToHtml(message.field(kTextSeatLabel));
    const std::string_view gmFlag = message.field(kTextGm);
    auto& screen = context_.screen();
    // The marker alone is not enough, since a player could type it: the line must also carry the
    // GM flag "1" or have no name. Otherwise it goes on as an ordinary line with its sender shown.
    if (text.starts_with(kSystemMarker) && (gmFlag == "1" || name.empty())) {
        screen.addChatText(ChatLineMarkup::paragraph(kTextSystemBlue, text, kTextSize));
        return;
    }
    if (text.starts_with(kOutMarker)) {
        // The same readers as in the voice variant, except that a player out goes on reading
        // during his own last words.
        if (ownOut() || (!context_.table().isInit() && !ownSeated())) {
            screen.addChatText(textLine(seatLabel, nickname, name, kWhite, text));
        }
        return;
    }
    screen.addChatText(textLine(seatLabel, nickname, name, gmFlag == "0" ? kWhite : kGmRed, text));
    popOverSender(message, kSenderSeat, kTextText, &text);
}

// Only a player holding the card named in the message gets the line. It goes to the team chat and
// the public chat alike, so the public chat shows team lines among the others.
void TableChatDisplay::playerSendTeamChatMessageToPlayer(const ParsedMessage& message) {
    if (message.field(kTeamCard) != context_.table().getChairCard()) {
        return;
    }
    const TeamText team = splitTeamText(message.field(kTeamText));
    const std::string sender = std::string(team.sender) + ":";
    const std::string line = ChatLineMarkup::paragraph(
        {{kTeamGreen, "【团队】"}, {kTeamGreen, sender}, {kTeamGreen, team.content}}, kVoiceSize);
    auto& screen = context_.screen();
    screen.addTeamChatText(line);
    screen.addChatText(line);
    popOverSender(message, kTeamSeat, kTeamText);
    countTeamLine(message);
}

// The sender part is split once more into label and name. "(3号)abc:hello" gives the label "(3号)",
// the name "abc" and the content "hello"; without a ")" the label and name stay empty.
void TableChatDisplay::textPlayerSendTeamChatMessageToPlayer(const ParsedMessage& message) {
    const TeamText team = splitTeamText(message.field(kTeamText));
    // "(3号)abc" is the seat label "(3号)" and the name "abc".
    const std::size_t labelEnd = team.sender.find(')');
    const bool labelled = labelEnd != std::string_view::npos;
    const std::string_view seatLabel = labelled ? team.sender.substr(0, labelEnd + 1) : "";
    const std::string_view name = labelled ? team.sender.substr(labelEnd + 1) : "";
    const std::string line = textLine(seatLabel, shownNickname(message.field(kTeamNickname), false),
                                      name, kWhite, team.content);
    const std::string_view card = message.field(kTeamCard);
    auto& screen = context_.screen();
    // A seated player still in the game reads just the lines of his own card. Anyone else reads
    // just those with card "-1", which TableChatRules puts on the lines of spectators and players
    // out; these get no bubble and are not counted as unread.
    if (!ownOut() && ownSeated()) {
        if (card == context_.table().getChairCard()) {
            screen.addTeamChatText(line);
            screen.addChatText(line);
            popOverSender(message, kTeamSeat, kTeamText);
            countTeamLine(message);
        }
    } else if (card == "-1") {
        screen.addChatText(line);
    }
}

void TableChatDisplay::setLaBaMsg(const std::string& type, const std::string& text,
                                  const std::string& nickname) {
    // The horn text arrives escaped and masked; the nickname as sent.
    std::string line;
    if (type == "small") {
        constexpr std::string_view yellow = "#fff95d";
        // Only the nickname is escaped here; escaping the text as well would show its entities as
        // characters.
        const std::string shown = ChatUtil::getChatStrToHtml(nickname);
        line = ChatLineMarkup::paragraph({{yellow, "【小喇叭】"}, {yellow, shown}, {yellow, text}},
                                         kHornSize);
    } else if (type == "big") {
        constexpr std::string_view yellow = "#ffff00";
        line = ChatLineMarkup::paragraph(
            {{yellow, "大喇叭--【"}, {"#28FF28", text}, {yellow, "】"}}, kHornSize);
    } else {
        // Any other type is dropped before the screen is touched.
        return;
    }
    auto& screen = context_.screen();
    screen.addChatText(line);
    screen.addLaBaMsgText(line);
}

// The text is added as it comes, so the caller must pass a finished line of markup.
void TableChatDisplay::addAnnouncementChat(const std::string& html) {
    context_.screen().addChatText(html);
}

}  // namespace zado::userplayer
