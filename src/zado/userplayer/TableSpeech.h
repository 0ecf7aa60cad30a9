#pragma once

#include <memory>
#include <span>
#include <string>

#include "zado/entity/GameSyncEntity.h"
#include "zado/socketdata/ParsedMessage.h"
#include "zado/userplayer/PhaseClocks.h"
#include "zado/userplayer/TableContext.h"
#include "zado/userplayer/TableRow.h"
#include "zado/userplayer/VoiceRoom.h"

namespace zado::userplayer {

// Who holds the floor. Before a game the voice tables pass the microphone along a queue the
// players join; in a game the server gives each seat its day turn and the player knocked out his
// last words. Each turn sets the speaker, runs the speech clock, shows the speaker and the own
// speaking and queue buttons, and switches the voice streams: everybody plays the speaker, the
// speaker publishes. The player joins and leaves the queue and ends his own turn from here.
class TableSpeech {
public:
    explicit TableSpeech(TableContext& context);

    // The kinds of table message this part takes, in the variant's form.
    static std::span<const TableRow<TableSpeech>> rows(bool voiceVariant);

    // "ServerSyncId": whether a game runs, and the tokens for a seat, the queue and leaving.
    void playerSyncIdToClient(const socketdata::ParsedMessage& message);
    // "ServerNoStartGameFaYan": the microphone passes to the next in the queue.
    void playerNoStartGameFaYanToClient(const socketdata::ParsedMessage& message);
    // "ServerSayNameAndPaiMai": the speaker's name and the queue.
    void playerSayNameAndPaiMaiToClient(const socketdata::ParsedMessage& message);
    // "ServerNoStartGamePaiMaiName": the queue alone.
    void gamePaiMaiNameToPlayer(const socketdata::ParsedMessage& message);
    // "ServerOverSay": the server ended a turn.
    void playerOverSayToClient(const socketdata::ParsedMessage& message);
    // "ServerSayUserId": everybody who gets it joins the table's voice room.
    void sayUserIdToPlayer(const socketdata::ParsedMessage& message);
    // "SSayPic": the speaker's picture.
    void sayPlayerPic(const socketdata::ParsedMessage& message);
    // "ServerBaiTianFaYan": a seat's day turn.
    void baiTianFaYanToClient(const socketdata::ParsedMessage& message);
    // "ServerYiYan": last words, with the voice or in writing.
    void yiYanToClient(const socketdata::ParsedMessage& message);
    void yiYanToTextClient(const socketdata::ParsedMessage& message);

    // The own speaking and queue buttons for the table as it stands.
    void showFaYanAndPaiMaiBtn();
    // The join-queue button; a crowded waiting table is kept for its red-diamond players.
    void clickPaiMaiFaYanPic();
    // The voice menu's refresh: the table's voice room again.
    void clickRefreshBtn();
    // The player gives up the floor; from a button this also leaves the queue when he is not
    // speaking, the speech clock running out on another's turn does nothing.
    void clickJieShuFaYanPic(bool fromControl);

private:
    // What every game turn starts with: the speaker, the speech clock and the own buttons.
    void startGameTurn(int speaker, const std::string& liveName);
    // The judge's line of a turn into the judge log and the team chat, the speaking seat and
    // the turn's cue.
    void announceTurn(int seat, const std::string& line, const std::string& cue);
    void markSpeaker(int seat);
    // Everybody plays the new speaker; only the speaker publishes.
    void switchStreams(const std::string& liveName, bool ownTurn);
    void withVoice(const std::function<void(VoiceRoom&)>& step) const;
    // The table's room, playing the speaker the table state holds.
    void connectVoiceRoom();
    // The own player's last words begin: he is out, and his chat is his team's no more.
    void beginOwnLastWords();
    void keepEndSpeechToken(int speaker, std::string_view token);

    TableContext& context_;
};

}  // namespace zado::userplayer
