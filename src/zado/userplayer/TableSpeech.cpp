#include "zado/userplayer/TableSpeech.h"

#include <utility>

#include "zado/socketdata/JudgeLines.h"
#include "zado/socketdata/PictureAddress.h"
#include "zado/socketdata/SendXmlHelper.h"

namespace zado::userplayer {

namespace {

using socketdata::ParsedMessage;

enum SyncIdField : std::size_t { kSyncGameState = 3, kSyncSitDown, kSyncJoinQueue, kSyncLeave };
enum QueueTurnField : std::size_t {
    kQueueSpeaker = 2,
    kQueueSpeakerName,
    kQueueNames,
    kQueueLiveName,
    kQueueEndToken,
    kQueueFamily = 8,
};
enum SayNameField : std::size_t { kSayName = 2, kSayQueue, kSayFamily = 5 };
constexpr std::size_t kPaiMaiNames = 2;
constexpr std::size_t kOverSayUser = 2;
enum SayUserIdField : std::size_t { kAddressed = 2, kRoomSpeaker, kRoomLiveName };
constexpr std::size_t kPicture = 3;
// The day turn and both kinds of last words.
enum GameTurnField : std::size_t { kTurnSpeaker = 2, kTurnSeat, kTurnLiveName, kTurnEndToken };

// A crowded waiting table: from this many seated players the queue is for red diamonds only,
// on the tables up to kCrowdedQueueLastTable.
constexpr int kCrowdedQueuePlayers = 15;
constexpr int kCrowdedQueueLastTable = 34;
constexpr int kFreeOfCrowdedQueue = 1;

constexpr const char* kLastWordsCue = "YiYanShiJian";
constexpr int kLastWordsPhase = 2;

// A seat as the players count seats: "1号" for seat 0.
std::string seatLabel(int seat) {
    return std::to_string(static_cast<long long>(seat) + 1) + "号";
}

int seatOf(const ParsedMessage& message) {
    return message.wholeNumber(kTurnSeat);
}

}  // namespace

TableSpeech::TableSpeech(entity::UserTableEntity& table, entity::GameSyncEntity& tokens,
                         const std::shared_ptr<entity::UserEntity>& me,
                         const std::shared_ptr<ui::table::TableScreen>& screen, PhaseClocks& clocks,
                         const std::shared_ptr<VoiceRoom>& voice, Send send, Cue cue, Prompt prompt)
    : TablePart(table, me, screen),
      tokens_(tokens),
      clocks_(clocks),
      voice_(voice),
      send_(std::move(send)),
      cue_(std::move(cue)),
      prompt_(std::move(prompt)) {}

void TableSpeech::withVoice(const std::function<void(VoiceRoom&)>& step) const {
    if (voice_) {
        step(*voice_);
    }
}

void TableSpeech::showFaYanAndPaiMaiBtn() {
    auto& pane = screen();
    const bool speaking = isMe(table_.getSayUserId());
    if (!waiting()) {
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
    const int place = me_ ? table_.getMyPaiMaiIndex(me_->getUsername()) : -1;
    if (place >= 0) {
        pane.showPaiMaiCount(place + 1);
        pane.showJieShuPaiMaiPic();
    } else {
        pane.showPaiMaiFaYanPic();
    }
}

void TableSpeech::playerSyncIdToClient(const ParsedMessage& message) {
    table_.setGameStart(message.wholeNumber(kSyncGameState));
    tokens_.setZbSyncId(std::string(message.field(kSyncSitDown)));
    tokens_.setKaiShiFaYanSyncId(std::string(message.field(kSyncJoinQueue)));
    tokens_.setTuiChuSyncId(std::string(message.field(kSyncLeave)));
    showFaYanAndPaiMaiBtn();
    auto& pane = screen();
    if (waiting()) {
        pane.showPaiMaiFaYanPic();
        pane.showMoFaPic();
        if (me_ && me_->getNeiShiPin() == 1) {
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

void TableSpeech::keepEndSpeechToken(int speaker, std::string_view token) {
    if (isMe(speaker)) {
        tokens_.setJieShuFaYanSyncId(std::string(token));
    }
}

void TableSpeech::playerNoStartGameFaYanToClient(const ParsedMessage& message) {
    const int speaker = message.wholeNumber(kQueueSpeaker);
    keepEndSpeechToken(speaker, message.field(kQueueEndToken));
    const std::string liveName(message.field(kQueueLiveName));
    table_.setSayUserId(speaker);
    table_.setLiveName(liveName);
    table_.setPaiMaiNameStr(message.field(kQueueNames));
    clocks_.startSayTimerHandler();
    auto& pane = screen();
    pane.showTime();
    showFaYanAndPaiMaiBtn();
    pane.setGameSayUserNameText(std::string(message.field(kQueueSpeakerName)),
                                std::string(message.field(kQueueFamily)));
    pane.setGamePaiMaiNameText(std::string(message.field(kQueueNames)));
    switchStreams(liveName, isMe(speaker));
    if (isMe(speaker) && waiting()) {
        pane.showJieShuFaYanPic();
    }
}

void TableSpeech::playerSayNameAndPaiMaiToClient(const ParsedMessage& message) {
    table_.setPaiMaiNameStr(message.field(kSayQueue));
    showFaYanAndPaiMaiBtn();
    auto& pane = screen();
    pane.setGameSayUserNameText(std::string(message.field(kSayName)),
                                std::string(message.field(kSayFamily)));
    pane.setGamePaiMaiNameText(std::string(message.field(kSayQueue)));
}

void TableSpeech::gamePaiMaiNameToPlayer(const ParsedMessage& message) {
    table_.setPaiMaiNameStr(message.field(kPaiMaiNames));
    showFaYanAndPaiMaiBtn();
    screen().setGamePaiMaiNameText(std::string(message.field(kPaiMaiNames)));
}

void TableSpeech::playerOverSayToClient(const ParsedMessage& message) {
    auto& pane = screen();
    if (isMe(message.wholeNumber(kOverSayUser))) {
        // The player still holds the floor here, so he sees his end-speech look once more.
        showFaYanAndPaiMaiBtn();
        withVoice([](VoiceRoom& voice) { voice.closePublicVideo(); });
        if (waiting()) {
            pane.showPaiMaiFaYanPic();
        } else {
            pane.removeFaYanBtn();
        }
    }
    pane.removeTime();
    pane.removePlayerBigImages();
    pane.showVideoBGPic();
    clocks_.stopSayTimerHandler();
    table_.setSayUserId(0);
}

void TableSpeech::sayUserIdToPlayer(const ParsedMessage& message) {
    table_.setLiveName(std::string(message.field(kRoomLiveName)));
    connectVoiceRoom();
    if (!isMe(message.wholeNumber(kAddressed))) {
        return;
    }
    screen().showVideoBGPic();
    if (const int speaker = message.wholeNumber(kRoomSpeaker); speaker != 0) {
        table_.setSayUserId(speaker);
    }
}

void TableSpeech::sayPlayerPic(const ParsedMessage& message) {
    const auto address =
        socketdata::PictureAddress::resolve(me_ ? me_->getCDNUrl() : "", message.field(kPicture));
    auto& pane = screen();
    if (address) {
        pane.showPlayerBigImages(*address);
    } else {
        pane.showVideoBGPic();
    }
}

void TableSpeech::startGameTurn(int speaker, const std::string& liveName) {
    table_.setLiveName(liveName);
    table_.setSayUserId(speaker);
    clocks_.startSayTimerHandler();
    screen().showTime();
    showFaYanAndPaiMaiBtn();
}

void TableSpeech::announceTurn(int seat, const std::string& line, const std::string& cue) {
    auto& pane = screen();
    pane.addFaGuanChatText(line);
    pane.addSystemTeamChatText(line);
    pane.setGameSayUserNameText(seatLabel(seat), "");
    cue_(cue);
}

void TableSpeech::markSpeaker(int seat) {
    // A seat the table does not have is named in the lines but marks nothing.
    if (entity::UserTableEntity::isSeat(seat)) {
        screen().showLaBaByIndex(seat);
    }
}

void TableSpeech::switchStreams(const std::string& liveName, bool ownTurn) {
    withVoice([&liveName, ownTurn](VoiceRoom& voice) {
        voice.closePublicVideo();
        voice.playVideo(liveName);
        if (ownTurn) {
            voice.publicVideo(liveName);
        }
    });
}

void TableSpeech::baiTianFaYanToClient(const ParsedMessage& message) {
    auto& pane = screen();
    pane.removeAllRenWuBtn();
    const int speaker = message.wholeNumber(kTurnSpeaker);
    const int seat = seatOf(message);
    keepEndSpeechToken(speaker, message.field(kTurnEndToken));
    if (isMe(speaker)) {
        pane.removeFaYanBtn();
        pane.showJieShuFaYanPic();
    }
    const std::string liveName(message.field(kTurnLiveName));
    startGameTurn(speaker, liveName);
    markSpeaker(seat);
    announceTurn(seat, socketdata::JudgeLines::speakingTurn(seat),
                 socketdata::JudgeLines::speakingCue(seat));
    switchStreams(liveName, isMe(speaker));
}

void TableSpeech::beginOwnLastWords() {
    table_.setSiWang(1);
    screen().showTeamChatTitleById(-1);
}

void TableSpeech::yiYanToClient(const ParsedMessage& message) {
    const int speaker = message.wholeNumber(kTurnSpeaker);
    const int seat = seatOf(message);
    keepEndSpeechToken(speaker, message.field(kTurnEndToken));
    const std::string liveName(message.field(kTurnLiveName));
    startGameTurn(speaker, liveName);
    auto& pane = screen();
    pane.removeAllRenWuBtn();
    markSpeaker(seat);
    announceTurn(seat, socketdata::JudgeLines::lastWordsVoice(seat), kLastWordsCue);
    switchStreams(liveName, isMe(speaker));
    if (!isMe(speaker)) {
        return;
    }
    beginOwnLastWords();
    pane.removeFaYanBtn();
    pane.showJieShuFaYanPic();
    pane.setGameRoomBG(0);
}

void TableSpeech::yiYanToTextClient(const ParsedMessage& message) {
    table_.setTianFlag(kLastWordsPhase);
    const int speaker = message.wholeNumber(kTurnSpeaker);
    const int seat = seatOf(message);
    table_.setSayUserId(speaker);
    clocks_.startYiYanTimerHandler();
    auto& pane = screen();
    pane.showTime();
    pane.removeAllRenWuBtn();
    announceTurn(seat, socketdata::JudgeLines::lastWordsText(seat), kLastWordsCue);
    if (isMe(speaker)) {
        beginOwnLastWords();
    } else {
        // Only the players already out may go on talking in public.
        table_.setPublicChatFlag(table_.getSiWang() == 1);
    }
    pane.setGameRoomBG(0);
}

void TableSpeech::clickPaiMaiFaYanPic() {
    const bool crowded = waiting() && table_.getPlayerNumber() >= kCrowdedQueuePlayers &&
                         !(me_ && me_->getNeiShiPin() == kFreeOfCrowdedQueue) &&
                         table_.getTableId() <= kCrowdedQueueLastTable;
    if (crowded) {
        prompt_("已经有15位以上的玩家坐下，并且您不是红钻玩家，请不要排麦了。");
        return;
    }
    send_(socketdata::SendXmlHelper::buildClientKaiShiFaYanXml(
        std::to_string(table_.getTableId()), std::to_string(myUid()),
        entity::GameSyncEntity::written(tokens_.getKaiShiFaYanSyncId())));
}

void TableSpeech::clickRefreshBtn() {
    screen().showRefreshDisBtn();
    connectVoiceRoom();
}

void TableSpeech::connectVoiceRoom() {
    withVoice([this](VoiceRoom& voice) {
        voice.connectMediaServer(table_.getTableId(), table_.getLiveName());
    });
}

void TableSpeech::clickJieShuFaYanPic(bool fromControl) {
    const bool speaking = isMe(table_.getSayUserId());
    if (!speaking && !fromControl) {
        return;
    }
    if (speaking) {
        clocks_.stopSayTimerHandler();
        table_.setSayUserId(0);
    }
    if (waiting()) {
        screen().showPaiMaiFaYanPic();
    }
    send_(socketdata::SendXmlHelper::buildClientJieShuFaYanXml(
        std::to_string(table_.getTableId()), std::to_string(myUid()),
        entity::GameSyncEntity::written(tokens_.getJieShuFaYanSyncId())));
    if (!speaking) {
        return;
    }
    withVoice([](VoiceRoom& voice) { voice.closePublicVideo(); });
    auto& pane = screen();
    pane.removeTime();
    pane.removePlayerBigImages();
    pane.showVideoBGPic();
    pane.removeAllLaba();
    withVoice([this](VoiceRoom& voice) {
        if (voice.isConnected()) {
            voice.clearUserNetStream(table_.getLiveName());
        }
    });
}

}  // namespace zado::userplayer
