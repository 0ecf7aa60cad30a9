/*
 * Follows who holds the floor at the table, from the queue of a waiting table to the day turns and
 * last words of a running game. The handlers first store the speaker, the stream name and the
 * queue in the table state, and then refresh the buttons, clocks and voice streams from it. The
 * server names each speaker; the player's taps ask for a place in the queue or end a speech, and
 * carry the sync tokens that earlier messages left. Voice steps are skipped when there is no voice
 * room, so the same handlers serve a client without one.
 */
#include "zado/userplayer/TableSpeech.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>
#include <utility>

#include "zado/socketdata/JudgeLines.h"
#include "zado/socketdata/PictureAddress.h"
#include "zado/socketdata/SendXmlHelper.h"

namespace zado::userplayer {

namespace {

using socketdata::ParsedMessage;

constexpr socketdata::FieldName kSyncGameState = "c2";
constexpr socketdata::FieldName kSyncSitDown = "c3";
constexpr socketdata::FieldName kSyncJoinQueue = "c4";
constexpr socketdata::FieldName kSyncLeave = "c5";
constexpr socketdata::FieldName kQueueSpeaker = "c1";
constexpr socketdata::FieldName kQueueSpeakerName = "c2";
constexpr socketdata::FieldName kQueueNames = "c3";
constexpr socketdata::FieldName kQueueLiveName = "c4";
constexpr socketdata::FieldName kQueueEndToken = "c5";
constexpr socketdata::FieldName kQueueFamily = "c7";
constexpr socketdata::FieldName kSayName = "c1";
constexpr socketdata::FieldName kSayQueue = "c2";
constexpr socketdata::FieldName kSayFamily = "c4";
constexpr socketdata::FieldName kPaiMaiNames = "c1";
constexpr socketdata::FieldName kOverSayUser = "c1";
constexpr socketdata::FieldName kAddressed = "c1";
constexpr socketdata::FieldName kRoomSpeaker = "c2";
constexpr socketdata::FieldName kRoomLiveName = "c3";
constexpr socketdata::FieldName kPicture = "c2";
// The day turn and both kinds of last words.
constexpr socketdata::FieldName kTurnSpeaker = "c1";
// The seat counts from 0 here; the labels shown to players count from 1.
constexpr socketdata::FieldName kTurnSeat = "c2";
constexpr socketdata::FieldName kTurnLiveName = "c3";
constexpr socketdata::FieldName kTurnEndToken = "c4";

// A crowded waiting table: from this many seated players the queue is for red diamonds only,
// on the tables up to kCrowdedQueueLastTable.
constexpr int kCrowdedQueuePlayers = 15;
// Inclusive: table 34 still falls under the crowded rule, table 35 does not.
constexpr int kCrowdedQueueLastTable = 34;
constexpr int kFreeOfCrowdedQueue = 1;

constexpr const char* kLastWordsCue = "YiYanShiJian";
constexpr int kLastWordsPhase = 2;

// A seat as the players count seats: "1号" for seat 0.
std::string seatLabel(int seat) {
    // Widened before the addition, because the seat comes straight from a message and the largest
    // int plus 1 would overflow.
    return std::to_string(static_cast<long long>(seat) + 1) + "号";
}

int seatOf(const ParsedMessage& message) {
    return message.wholeNumber(kTurnSeat);
}

}  // namespace

TableSpeech::TableSpeech(TableContext& context) : context_(context) {}

std::span<const TableRow<TableSpeech>> TableSpeech::rows(bool voiceVariant) {
    using S = TableSpeech;
    // Last words come with the voice or in writing.
    static const TableRow<S> voiceRows[] = {
        {"ServerSyncId", &S::playerSyncIdToClient},
        {"ServerNoStartGameFaYan", &S::playerNoStartGameFaYanToClient},
        {"ServerSayNameAndPaiMai", &S::playerSayNameAndPaiMaiToClient},
        {"ServerNoStartGamePaiMaiName", &S::gamePaiMaiNameToPlayer},
        {"ServerOverSay", &S::playerOverSayToClient},
        {"ServerSayUserId", &S::sayUserIdToPlayer},
        {"SSayPic", &S::sayPlayerPic},
        {"ServerBaiTianFaYan", &S::baiTianFaYanToClient},
        {"ServerYiYan", &S::yiYanToClient},
    };
    // A copy of the voice rows with one handler exchanged. It replaces the last row, so
    // "ServerYiYan" has to stay at the end of voiceRows, or another kind of message would get the
    // last-words handler.
    static const auto textRows = [] {
        std::array<TableRow<S>, std::size(voiceRows)> rows;
        std::copy(std::begin(voiceRows), std::end(voiceRows), rows.begin());
        rows.back().handler = &S::yiYanToTextClient;
        return rows;
    }();
    // Both arrays are static, so the span handed back outlives the call.
    if (voiceVariant) {
        return voiceRows;
    }
    return textRows;
}

// The step runs at once, inside this call, so callers may let it capture their locals by
// reference.
void TableSpeech::withVoice(const std::function<void(VoiceRoom&)>& step) const {
    if (context_.voice()) {
        step(*context_.voice());
    }
}

// Chooses the speech buttons from the stored speaker, queue and game state, so a handler has to
// update those before it calls this. A speaker sees the end-speech button in either state of the
// game; for others a running game disables the queue.
void TableSpeech::showFaYanAndPaiMaiBtn() {
    auto& pane = context_.screen();
    const bool speaking = context_.isMe(context_.table().getSayUserId());
    if (!context_.waiting()) {
        pane.showDisPaiMaiFaYanPic();
        if (speaking) {
            pane.showJieShuFaYanPic();
        }
        return;
    }
    if (speaking) {
        pane.showJieShuFaYanPic();
        return;
    }
    // The place counts from 0 and is negative when the player is not in the queue. The first in
    // line has place 0 and is shown 1.
    const int place =
        context_.me() ? context_.table().getMyPaiMaiIndex(context_.me()->getUsername()) : -1;
    if (place >= 0) {
        pane.showPaiMaiCount(place + 1);
        pane.showJieShuPaiMaiPic();
    } else {
        pane.showPaiMaiFaYanPic();
    }
}

void TableSpeech::playerSyncIdToClient(const ParsedMessage& message) {
    // Stored ahead of the button refresh, which shows different buttons for a waiting and a
    // running table.
    context_.table().setGameStart(message.wholeNumber(kSyncGameState));
    // The three tokens go back to the server later: with the request for a seat, for a place in
    // the queue and for leaving.
    context_.tokens().setZbSyncId(std::string(message.field(kSyncSitDown)));
    context_.tokens().setKaiShiFaYanSyncId(std::string(message.field(kSyncJoinQueue)));
    context_.tokens().setTuiChuSyncId(std::string(message.field(kSyncLeave)));
    showFaYanAndPaiMaiBtn();
    auto& pane = context_.screen();
    if (context_.waiting()) {
        pane.showPaiMaiFaYanPic();
        pane.showMoFaPic();
        // The two extra controls of a waiting table go only to a player whose value here is 1.
        if (context_.me() && context_.me()->getNeiShiPin() == 1) {
            pane.showQieMaiPic();
            pane.showKickPlayerPic();
        }
        return;
    }
    pane.showQieMaiSelPic();
    pane.showKickPlayerUnableBtn();
    pane.showMoFaDisabledPic();
    pane.removeLeftDownBtn();
}

// Keeps the token only when the turn is the player's own. clickJieShuFaYanPic sends it back, and a
// token from someone else's turn must not replace it.
void TableSpeech::keepEndSpeechToken(int speaker, std::string_view token) {
    if (context_.isMe(speaker)) {
        context_.tokens().setJieShuFaYanSyncId(std::string(token));
    }
}

// A speaker's turn at a table before the game. Speaker and queue are stored before
// showFaYanAndPaiMaiBtn reads them, and the streams change after the screen shows the new speaker.
void TableSpeech::playerNoStartGameFaYanToClient(const ParsedMessage& message) {
    const int speaker = message.wholeNumber(kQueueSpeaker);
    keepEndSpeechToken(speaker, message.field(kQueueEndToken));
    const std::string liveName(message.field(kQueueLiveName));
    context_.table().setSayUserId(speaker);
    context_.table().setLiveName(liveName);
    context_.table().setPaiMaiNameStr(message.field(kQueueNames));
    context_.clocks().startSayTimerHandler();
    auto& pane = context_.screen();
    pane.showTime();
    showFaYanAndPaiMaiBtn();
    pane.setGameSayUserNameText(std::string(message.field(kQueueSpeakerName)),
                                std::string(message.field(kQueueFamily)));
    pane.setGamePaiMaiNameText(std::string(message.field(kQueueNames)));
    switchStreams(liveName, context_.isMe(speaker));
    if (context_.isMe(speaker) && context_.waiting()) {
        pane.showJieShuFaYanPic();
    }
}

// Updates the queue and the shown names only; the stored speaker id, the clock and the streams
// stay as they are.
void TableSpeech::playerSayNameAndPaiMaiToClient(const ParsedMessage& message) {
    context_.table().setPaiMaiNameStr(message.field(kSayQueue));
    showFaYanAndPaiMaiBtn();
    auto& pane = context_.screen();
    pane.setGameSayUserNameText(std::string(message.field(kSayName)),
                                std::string(message.field(kSayFamily)));
    pane.setGamePaiMaiNameText(std::string(message.field(kSayQueue)));
}

void TableSpeech::gamePaiMaiNameToPlayer(const ParsedMessage& message) {
    context_.table().setPaiMaiNameStr(message.field(kPaiMaiNames));
    showFaYanAndPaiMaiBtn();
    context_.screen().setGamePaiMaiNameText(std::string(message.field(kPaiMaiNames)));
}

void TableSpeech::playerOverSayToClient(const ParsedMessage& message) {
    auto& pane = context_.screen();
    if (context_.isMe(message.wholeNumber(kOverSayUser))) {
        // The player still holds the floor here, so he sees his end-speech look once more.
        showFaYanAndPaiMaiBtn();
        // Ends the player's own publishing. Someone else's end of speech leaves the voice room
        // alone.
        withVoice([](VoiceRoom& voice) { voice.closePublicVideo(); });
        if (context_.waiting()) {
            pane.showPaiMaiFaYanPic();
        } else {
            pane.removeFaYanBtn();
        }
    }
    pane.removeTime();
    pane.removePlayerBigImages();
    pane.showVideoBGPic();
    context_.clocks().stopSayTimerHandler();
    // Cleared last, because the button refresh above needs the old speaker to draw the player's
    // end-speech look.
    context_.table().setSayUserId(0);
}

void TableSpeech::sayUserIdToPlayer(const ParsedMessage& message) {
    // Stored before the connection, since connectVoiceRoom takes the stream name from the table
    // state.
    context_.table().setLiveName(std::string(message.field(kRoomLiveName)));
    connectVoiceRoom();
    // Every receiver connects, but only the player the message is addressed to goes on to take
    // over the speaker.
    if (!context_.isMe(message.wholeNumber(kAddressed))) {
        return;
    }
    context_.screen().showVideoBGPic();
    // A speaker of 0 leaves the stored one in place.
    if (const int speaker = message.wholeNumber(kRoomSpeaker); speaker != 0) {
        context_.table().setSayUserId(speaker);
    }
}

// An address that does not resolve puts the video background up in place of a picture.
void TableSpeech::sayPlayerPic(const ParsedMessage& message) {
    const auto address = socketdata::PictureAddress::resolve(
        context_.me() ? context_.me()->getCDNUrl() : "", message.field(kPicture));
    auto& pane = context_.screen();
    if (address) {
        pane.showPlayerBigImages(*address);
    } else {
        pane.showVideoBGPic();
    }
}

// The common start of a day turn and of voiced last words. The speaker has to be set before the
// button refresh, or the player would not get his end-speech button.
void TableSpeech::startGameTurn(int speaker, const std::string& liveName) {
    context_.table().setLiveName(liveName);
    context_.table().setSayUserId(speaker);
    context_.clocks().startSayTimerHandler();
    context_.screen().showTime();
    showFaYanAndPaiMaiBtn();
}

// Puts the line into both chat panes and shows the seat label in place of a name, so the message
// needs no name: seat 4 reads "5号".
void TableSpeech::announceTurn(int seat, const std::string& line, const std::string& cue) {
    auto& pane = context_.screen();
    pane.addFaGuanChatText(line);
    pane.addSystemTeamChatText(line);
    pane.setGameSayUserNameText(seatLabel(seat), "");
    context_.cue(cue);
}

void TableSpeech::markSpeaker(int seat) {
    // A seat the table does not have is named in the lines but marks nothing.
    if (entity::UserTableEntity::isSeat(seat)) {
        context_.screen().showLaBaByIndex(seat);
    }
}

// Closes the player's own publishing before the new stream plays, so a former speaker stops
// sending when the floor passes on. Publishing starts again only if the new turn is his.
void TableSpeech::switchStreams(const std::string& liveName, bool ownTurn) {
    withVoice([&liveName, ownTurn](VoiceRoom& voice) {
        voice.closePublicVideo();
        voice.playVideo(liveName);
        if (ownTurn) {
            voice.publicVideo(liveName);
        }
    });
}

// A player's turn in the day. The seat is used for the mark and the lines, while the user id
// decides whether the turn is the player's own.
void TableSpeech::baiTianFaYanToClient(const ParsedMessage& message) {
    auto& pane = context_.screen();
    pane.removeAllRenWuBtn();
    const int speaker = message.wholeNumber(kTurnSpeaker);
    const int seat = seatOf(message);
    keepEndSpeechToken(speaker, message.field(kTurnEndToken));
    if (context_.isMe(speaker)) {
        pane.removeFaYanBtn();
        pane.showJieShuFaYanPic();
    }
    const std::string liveName(message.field(kTurnLiveName));
    startGameTurn(speaker, liveName);
    markSpeaker(seat);
    announceTurn(seat, socketdata::JudgeLines::speakingTurn(seat),
                 socketdata::JudgeLines::speakingCue(seat));
    switchStreams(liveName, context_.isMe(speaker));
}

// Marks the player as out, which makes TablePart::inPlay() false from here on.
void TableSpeech::beginOwnLastWords() {
    context_.table().setSiWang(1);
    context_.screen().showTeamChatTitleById(-1);
}

// Last words with the voice: the steps of a day turn for the whole table, then the player's own
// exit if he is the one speaking.
void TableSpeech::yiYanToClient(const ParsedMessage& message) {
    const int speaker = message.wholeNumber(kTurnSpeaker);
    const int seat = seatOf(message);
    keepEndSpeechToken(speaker, message.field(kTurnEndToken));
    const std::string liveName(message.field(kTurnLiveName));
    startGameTurn(speaker, liveName);
    auto& pane = context_.screen();
    pane.removeAllRenWuBtn();
    markSpeaker(seat);
    announceTurn(seat, socketdata::JudgeLines::lastWordsVoice(seat), kLastWordsCue);
    switchStreams(liveName, context_.isMe(speaker));
    // What follows changes the player's own state and room, so the other players stop here.
    if (!context_.isMe(speaker)) {
        return;
    }
    beginOwnLastWords();
    pane.removeFaYanBtn();
    pane.showJieShuFaYanPic();
    pane.setGameRoomBG(0);
}

// Last words in writing: no stream is switched and no end token kept, and a clock of their own
// runs in place of the speech clock.
void TableSpeech::yiYanToTextClient(const ParsedMessage& message) {
    context_.table().setTianFlag(kLastWordsPhase);
    const int speaker = message.wholeNumber(kTurnSpeaker);
    const int seat = seatOf(message);
    context_.table().setSayUserId(speaker);
    context_.clocks().startYiYanTimerHandler();
    auto& pane = context_.screen();
    pane.showTime();
    pane.removeAllRenWuBtn();
    announceTurn(seat, socketdata::JudgeLines::lastWordsText(seat), kLastWordsCue);
    // The speaker is marked as out, and his public chat flag is left as it was. For the others the
    // flag is set from whether they are out: a player still in the game gets false.
    if (context_.isMe(speaker)) {
        beginOwnLastWords();
    } else {
        // Only the players already out may go on talking in public.
        context_.table().setPublicChatFlag(context_.table().getSiWang() == 1);
    }
    pane.setGameRoomBG(0);
}

void TableSpeech::clickPaiMaiFaYanPic() {
    // All four conditions must hold to refuse. With 15 seated at table 34 an ordinary player is
    // turned away; with 14 seated, or at table 35, he may queue. A player whose record is not
    // known counts as ordinary.
    const bool crowded = context_.waiting() &&
                         context_.table().getPlayerNumber() >= kCrowdedQueuePlayers &&
                         !(context_.me() && context_.me()->getNeiShiPin() == kFreeOfCrowdedQueue) &&
                         context_.table().getTableId() <= kCrowdedQueueLastTable;
    if (crowded) {
        context_.prompt("已经有15位以上的玩家坐下，并且您不是红钻玩家，请不要排麦了。");
        return;
    }
    // Only asks; the button changes when a queue message from the server comes in.
    context_.send(socketdata::SendXmlHelper::buildClientKaiShiFaYanXml(
        std::to_string(context_.table().getTableId()), std::to_string(context_.myUid()),
        entity::GameSyncEntity::written(context_.tokens().getKaiShiFaYanSyncId())));
}

// The button is disabled first and the voice room then connected anew with the stored stream name.
void TableSpeech::clickRefreshBtn() {
    context_.screen().showRefreshDisBtn();
    connectVoiceRoom();
}

void TableSpeech::connectVoiceRoom() {
    withVoice([this](VoiceRoom& voice) {
        voice.connectMediaServer(context_.table().getTableId(), context_.table().getLiveName());
    });
}

// Ends the player's speech. With fromControl set, the request goes out even if he does not hold
// the floor, but then the clock, streams and speaker display stay untouched.
void TableSpeech::clickJieShuFaYanPic(bool fromControl) {
    // Read once at the start, because the stored speaker is cleared below and the later steps
    // still need the answer.
    const bool speaking = context_.isMe(context_.table().getSayUserId());
    if (!speaking && !fromControl) {
        return;
    }
    if (speaking) {
        context_.clocks().stopSayTimerHandler();
        context_.table().setSayUserId(0);
    }
    // Offers the queue button again at a waiting table; in a running game the next turn comes from
    // the server.
    if (context_.waiting()) {
        context_.screen().showPaiMaiFaYanPic();
    }
    context_.send(socketdata::SendXmlHelper::buildClientJieShuFaYanXml(
        std::to_string(context_.table().getTableId()), std::to_string(context_.myUid()),
        entity::GameSyncEntity::written(context_.tokens().getJieShuFaYanSyncId())));
    // The rest takes down the speaker's own display and stream, which a request from outside the
    // floor must not do to another player's turn.
    if (!speaking) {
        return;
    }
    withVoice([](VoiceRoom& voice) { voice.closePublicVideo(); });
    auto& pane = context_.screen();
    pane.removeTime();
    pane.removePlayerBigImages();
    pane.showVideoBGPic();
    pane.removeAllLaba();
    // The stream is cleared by the stored name, and only while the room is connected.
    withVoice([this](VoiceRoom& voice) {
        if (voice.isConnected()) {
            voice.clearUserNetStream(context_.table().getLiveName());
        }
    });
}

}  // namespace zado::userplayer
