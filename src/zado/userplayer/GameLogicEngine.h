#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>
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
#include "zado/userplayer/PhaseClocks.h"
#include "zado/userplayer/TableNotices.h"
#include "zado/userplayer/TableSeats.h"
#include "zado/userplayer/TableSpeakers.h"
#include "zado/userplayer/VoiceRoom.h"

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

    // Builds the table screen with the figure catalogue.
    GameLogicEngine(std::shared_ptr<socketdata::MessageSink> gameSocket,
                    std::shared_ptr<killrw::RenWuUtil> renWuUtil);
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
    // The player gives up the floor; a tap on the end-speech or leave-queue button also leaves
    // the queue when the player is not speaking, the speech clock running out does not.
    void clickJieShuFaYanPic(bool fromControl);
    // The menu's exit: the player leaves only on the server's answer.
    void clickTuiChuGameBtn();
    // The menu's refresh-voice entry: a new connection to the table's voice room.
    void clickRefreshBtn();
    // Closes the voice link: on the player's own leaving, a lost game socket, a moderator's kick.
    void closeNetConnect();
    // The speaker buttons; each request waits for its confirm box.
    void clickXiaoLaBaBtn();
    void clickNightXiaoLaBaBtn();
    void clickRoomLabaBtn();
    void clickDaLaBaBtn();
    // The OK of the big speaker's message dialog.
    void clickMsgQDBtnPic();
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

    int tableId() const { return userTableEntity_.getTableId(); }
    entity::UserTableEntity& userTableEntity() { return userTableEntity_; }
    entity::GameSyncEntity& gameSyncEntity() { return gameSyncEntity_; }
    // The phase clocks and cool-downs, which the phase handlers start and the actions arm.
    PhaseClocks& phaseClocks() { return phaseClocks_; }
    const std::deque<socketdata::ParsedMessage>& lastMessages() const { return lastMessages_; }
    TableSeats& seats() { return seats_; }
    TableSpeakers& speakers() { return speakers_; }
    // The voice room of the table, which the speaking turns publish to and play from.
    VoiceRoom& voiceRoom() { return *voiceRoom_; }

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
    // What both of the player's own leavings do: the clocks stop and the speaker's picture
    // gives way to the placeholder.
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
    std::unique_ptr<VoiceRoom> voiceRoom_;
    std::vector<platform::Subscription> wiring_;
};

}  // namespace zado::userplayer
