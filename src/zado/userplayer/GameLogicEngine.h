#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "killrw/RenWuUtil.h"
#include "platform/display/Sprite.h"
#include "platform/loop/Subscription.h"
#include "zado/entity/GameSyncEntity.h"
#include "zado/entity/UserEntity.h"
#include "zado/entity/UserTableEntity.h"
#include "zado/socketdata/MessageSink.h"
#include "zado/socketdata/ParsedMessage.h"
#include "zado/sound/SoundTimeHelper.h"
#include "zado/ui/table/TableScreen.h"
#include "zado/userplayer/DuplicateFilter.h"
#include "zado/userplayer/KickMenu.h"
#include "zado/userplayer/PhaseClocks.h"
#include "zado/userplayer/RequiredScreen.h"
#include "zado/userplayer/SeatActions.h"
#include "zado/userplayer/TableChatDisplay.h"
#include "zado/userplayer/TableChatRules.h"
#include "zado/userplayer/TableContext.h"
#include "zado/userplayer/TableControls.h"
#include "zado/userplayer/TableEmotes.h"
#include "zado/userplayer/TableGameRound.h"
#include "zado/userplayer/TableGifts.h"
#include "zado/userplayer/TableJudge.h"
#include "zado/userplayer/TableKicks.h"
#include "zado/userplayer/TableMarriage.h"
#include "zado/userplayer/TableNight.h"
#include "zado/userplayer/TableNotices.h"
#include "zado/userplayer/TableProfiles.h"
#include "zado/userplayer/TableSeats.h"
#include "zado/userplayer/TableSpeakers.h"
#include "zado/userplayer/TableSpeech.h"
#include "zado/userplayer/TableVotes.h"
#include "zado/userplayer/UnreadTeamBadge.h"
#include "zado/userplayer/VoiceRoom.h"
#include "zado/web/WebRequestPoster.h"

namespace zado::userplayer {

// The controller of the table the player sits at, one per game-server login and serving every
// table of it. It shows the table screen as its only child and drives it only through the
// screen's interface, runs the phase clocks and cool-downs, enters a table on the server's
// seat, takes the table's messages while the player is at it and raises "BackChoiceTable" when
// the server reports that the player left. Each table kind is one row from kind to handler;
// a kind whose handler has not come yet is only kept among the last ones received. A message
// whose filter id was applied before at this table acts no more. The lobby's account notices
// reach the table through its TableNotices side.
class GameLogicEngine : public platform::Sprite, public TableNotices {
public:
    // How many of the last table messages are kept.
    static constexpr std::size_t kKeptMessages = 64;

    // The kinds of table message that the dispatcher takes.
    static std::span<const std::string_view> tableKinds();

    // Builds the table screen with the figure catalogue; its gift picker asks the web service
    // through the poster, and there is none without one.
    GameLogicEngine(std::shared_ptr<socketdata::MessageSink> gameSocket,
                    std::shared_ptr<killrw::RenWuUtil> renWuUtil,
                    web::WebRequestPoster* poster = nullptr);
    // Drives the given table screen; an absent one makes every step that needs it fail.
    GameLogicEngine(std::shared_ptr<socketdata::MessageSink> gameSocket,
                    std::shared_ptr<ui::table::TableScreen> tableScreen);
    std::string className() const override { return "GameLogicEngine"; }

    // Enters the table of the server's "SitDownTable" (its two fields) and asks for its players.
    void startGame(const std::string& tableId, const std::string& gameRoomIdStr,
                   std::shared_ptr<entity::UserEntity> myUserEntity);
    // From the entry at a table until the server reports the player's own leaving.
    bool getInGame() const override { return inGame_; }
    // One table message; a kind outside the table's and a failure are dropped.
    void gameDateHelper(const socketdata::ParsedMessage& message);
    // Written at once, or after the player's send delay; a later send replaces a waiting one.
    void sendXmlToServer(const std::string& xml);
    // --- Speaking turns, night and votes ---
    // The table's voice room; without one the turns switch no streams.
    void setVoiceRoom(std::shared_ptr<VoiceRoom> voiceRoom) { voiceRoom_ = std::move(voiceRoom); }
    // The own speaking and queue buttons for the table as it stands.
    void showFaYanAndPaiMaiBtn();
    // The join-queue button.
    void clickPaiMaiFaYanPic();
    // The player gives up the floor; a tap on the end-speech or leave-queue button also leaves
    // the queue when the player is not speaking, the speech clock running out does not.
    void clickJieShuFaYanPic(bool fromControl);
    // The menu's exit: the player leaves only on the server's answer.
    void clickTuiChuGameBtn();
    // The speaker buttons; each request waits for its confirm box.
    void clickXiaoLaBaBtn();
    void clickNightXiaoLaBaBtn();
    void clickRoomLabaBtn();
    void clickDaLaBaBtn();
    // The OK of the big speaker's message dialog.
    void clickMsgQDBtnPic();
    // The music switch: phase cues start their background track only while it is on.
    void clickOpenMusicBtn();
    void clickCloseMusicBtn();
    bool startGameBGMusicFlg() const { return startGameBGMusicFlg_; }
    // Closes what the engine has of the voice room: the speaking clock stops and the speaker's
    // picture gives way to its placeholder. The shell's close, kick and ban roads call it.
    void closeNetConnect();
    // Shows a refusal or a notice in the application's shared prompt.
    static void setMessage(const std::string& text);

    // The lobby's account notices for the table.
    void tanChuMessToPlayer(const std::string& tableId, const std::string& userId,
                            const std::string& text, const std::string& filterId) override;
    void setLaBaMsg(const std::string& type, const std::string& text,
                    const std::string& nickname) override;
    void addAnnouncementChat(const std::string& html) override;
    void taskUserChangeToClient(int userId, int win, int charm) override;
    void showGameOverMsgDiaUI(const std::string& html) override;

    // The chat command and the kick dialog's confirms: a vote on removing the named player.
    void kickPlayerByUserName(const std::string& kickUserName);
    // The gift recipients: one "seat,name" per occupied seat.
    std::vector<std::string> getAllPlayerInfoList() const;

    int tableId() const { return userTableEntity_.getTableId(); }
    entity::UserTableEntity& userTableEntity() { return userTableEntity_; }
    entity::GameSyncEntity& gameSyncEntity() { return gameSyncEntity_; }
    // The phase clocks and cool-downs, which the phase handlers start and the actions arm.
    PhaseClocks& phaseClocks() { return phaseClocks_; }
    // The announcement queue, which the phase handlers feed.
    sound::SoundTimeHelper& soundTimeHelper() { return soundTimeHelper_; }
    const std::deque<socketdata::ParsedMessage>& lastMessages() const { return lastMessages_; }
    TableSeats& seats() { return seats_; }
    TableSpeakers& speakers() { return speakers_; }
    TableChatRules& chatRules() { return chatRules_; }

private:
    using Handler = void (GameLogicEngine::*)(const socketdata::ParsedMessage&);
    struct Row {
        std::string_view kind;
        Handler handler;
    };
    static const std::vector<Row>& rows();
    static Handler handlerOf(std::string_view kind);

    void dispatch(const socketdata::ParsedMessage& message);
    bool isOwn(const socketdata::ParsedMessage& message) const;
    void wireTableScreen();
    void tablePlayerInfomationToClient(const socketdata::ParsedMessage& message);
    void playerAgreeStartGameMessage(const socketdata::ParsedMessage& message);
    void serverSendPangGuanZheInfoClient(const socketdata::ParsedMessage& message);
    void playerEnterTableMsg(const socketdata::ParsedMessage& message);
    // The kinds whose whole work is the filter id they use up, or nothing at all.
    void noEffect(const socketdata::ParsedMessage& message);
    void playerFaGuanSayToClient(const socketdata::ParsedMessage& message);
    void jingShaMinCountMessageToClient(const socketdata::ParsedMessage& message);
    void playerGameStartToClient(const socketdata::ParsedMessage& message);
    void playerGameOverMessToClient(const socketdata::ParsedMessage& message);
    void gameResultMessToPlayer(const socketdata::ParsedMessage& message);
    void showPlayerShenFenInfo(const socketdata::ParsedMessage& message);
    // Chat lines of each variant.
    void serverChat(const socketdata::ParsedMessage& message);
    void serverTeamChat(const socketdata::ParsedMessage& message);
    void wireChatControls(TableControls& controls);
    // --- Speaking turns, night and votes ---
    void playerSyncIdToClient(const socketdata::ParsedMessage& message);
    void playerNoStartGameFaYanToClient(const socketdata::ParsedMessage& message);
    void playerSayNameAndPaiMaiToClient(const socketdata::ParsedMessage& message);
    void gamePaiMaiNameToPlayer(const socketdata::ParsedMessage& message);
    void playerOverSayToClient(const socketdata::ParsedMessage& message);
    void sayUserIdToPlayer(const socketdata::ParsedMessage& message);
    void sayPlayerPic(const socketdata::ParsedMessage& message);
    void baiTianFaYanToClient(const socketdata::ParsedMessage& message);
    // Last words in the variant's form.
    void yiYanToClient(const socketdata::ParsedMessage& message);
    void baiTianGongGongFaYanToClient(const socketdata::ParsedMessage& message);
    void noPkUserNoFaYanToClient(const socketdata::ParsedMessage& message);
    void changWaiFaYanToClient(const socketdata::ParsedMessage& message);
    void heiTianSyncToPlayer(const socketdata::ParsedMessage& message);
    void zevEduPiaoToClient(const socketdata::ParsedMessage& message);
    void yanRenPiaoToClient(const socketdata::ParsedMessage& message);
    void chaRenChairCardToClient(const socketdata::ParsedMessage& message);
    void sayBaoFeiSyncIdToPlayer(const socketdata::ParsedMessage& message);
    void serverGameStateToClient(const socketdata::ParsedMessage& message);
    void getServerInjectInfo(const socketdata::ParsedMessage& message);
    void touPiaoTimeToPlayer(const socketdata::ParsedMessage& message);
    void pkInfoToClient(const socketdata::ParsedMessage& message);
    void serverPKChairIdToClient(const socketdata::ParsedMessage& message);
    void setGameStateMessageToClient(const socketdata::ParsedMessage& message);
    // Queues an announcement cue and plays the queue.
    void playCue(const std::string& name);
    // The table's requests and the server's replies to them.
    void presentToPlayer(const socketdata::ParsedMessage& message);
    void biaoQingToPlayer(const socketdata::ParsedMessage& message);
    void moFaUserMoneyToPlayer(const socketdata::ParsedMessage& message);
    void requestKickToPlayer(const socketdata::ParsedMessage& message);
    void userPropose(const socketdata::ParsedMessage& message);
    void userMarrySuccess(const socketdata::ParsedMessage& message);
    void wireRequests(TableControls& controls);
    // The system line of a visitor coming or going.
    void addPresenceLine(std::string_view userName, std::string_view action);
    // Whether a leaving for the shop is told to this player during a game.
    bool seesShopLeaving() const;
    // The player left the table: for the shop the table screen stays, otherwise the lobby
    // comes back.
    void playerOutTableToClient(const socketdata::ParsedMessage& message);
    void playerOutTableGoToDaoJuShangChengToClient(const socketdata::ParsedMessage& message);
    // What both leaving messages do to the seats and the lists, the player's own or another's.
    bool takeLeaving(const socketdata::ParsedMessage& message, bool announce);
    // What both of the player's own leavings do: the clocks stop, the cues still queued are
    // dropped with their gap, and the voice room closes.
    void leaveTable();
    void keep(const socketdata::ParsedMessage& message);
    ui::table::TableScreen& gamePane() const;

    std::shared_ptr<entity::UserEntity> myUserEntity_;
    std::shared_ptr<socketdata::MessageSink> gameSocket_;
    std::shared_ptr<ui::table::TableScreen> gamePane_;
    bool inGame_ = false;
    platform::Subscription intervalId_;
    bool startGameBGMusicFlg_ = false;
    entity::GameSyncEntity gameSyncEntity_;
    entity::UserTableEntity userTableEntity_;
    sound::SoundTimeHelper soundTimeHelper_;
    PhaseClocks phaseClocks_;
    std::deque<socketdata::ParsedMessage> lastMessages_;
    DuplicateFilter filterList_;
    TableSeats seats_;
    TableSpeakers speakers_;
    UnreadTeamBadge teamBadge_;
    TableJudge judge_;
    TableGameRound gameRound_;
    TableChatDisplay chatDisplay_;
    TableChatRules chatRules_;
    std::shared_ptr<VoiceRoom> voiceRoom_;
    TableSpeech speech_;
    TableNight night_;
    TableVotes votes_;
    SeatActions seatActions_;
    KickMenu kickMenu_;
    TableContext requests_;
    TableGifts gifts_{requests_};
    TableEmotes emotes_{requests_, phaseClocks_};
    TableKicks kicks_{requests_, phaseClocks_};
    TableMarriage marriage_{requests_};
    TableProfiles profiles_{requests_};
    std::unique_ptr<TableControls> controls_;
};

}  // namespace zado::userplayer
