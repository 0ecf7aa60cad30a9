#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "zado/entity/GameSyncEntity.h"
#include "zado/entity/UserEntity.h"
#include "zado/entity/UserTableEntity.h"
#include "zado/socketdata/MessageRoutes.h"
#include "zado/socketdata/MessageSink.h"
#include "zado/socketdata/ParsedMessage.h"
#include "zado/sound/SoundTimeHelper.h"
#include "zado/ui/table/TableScreen.h"
#include "zado/userplayer/DuplicateFilter.h"
#include "zado/userplayer/KickMenu.h"
#include "zado/userplayer/PhaseClocks.h"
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
#include "zado/userplayer/TableRow.h"
#include "zado/userplayer/TableSeats.h"
#include "zado/userplayer/TableServices.h"
#include "zado/userplayer/TableSpeakers.h"
#include "zado/userplayer/TableSpeech.h"
#include "zado/userplayer/TableVotes.h"
#include "zado/userplayer/UnreadTeamBadge.h"
#include "zado/userplayer/VoiceRoom.h"
#include "zado/util/TableVariant.h"

namespace zado::userplayer {

// The controller of the table the player sits at, one per game-server login and serving every
// table of it. It shows the table screen as its only child and drives it only through the
// screen's interface, runs the phase clocks and cool-downs, enters a table on the server's
// seat and raises "BackChoiceTable" when the server reports that the player left. From the
// entry at a table until the own leaving, each part of the engine has its kinds of table
// message in the shell's routes; a message whose filter id was applied before at this table
// acts no more. The lobby's account notices reach the table through its TableNotices side.
class GameLogicEngine : public platform::Sprite, public TableNotices {
public:
    // How many of the last table messages are kept.
    static constexpr std::size_t kKeptMessages = 64;

    // loop: where the engine's clocks and delayed writes run; routes: where the table's kinds
    // of message go while the player sits at a table; variant: the one of the room the engine
    // serves, which decides the controls wired and the music switch's start. The screen is
    // built at once with the figure catalogue holder; one that fails to build leaves the engine
    // without one, and startGame then fails.
    GameLogicEngine(platform::EventLoop& loop, socketdata::MessageRoutes& routes,
                    std::shared_ptr<socketdata::MessageSink> gameSocket, TableServices services,
                    const util::TableVariant::Traits& variant,
                    std::shared_ptr<killrw::RenWuUtil> renWuUtil = nullptr);
    ~GameLogicEngine() override;
    std::string className() const override { return "GameLogicEngine"; }

    // Enters the table of the server's "SitDownTable" (its two fields), of the variant the room
    // gives it, and asks for its players. Throws, with the table not entered, when there is no
    // table screen.
    void startGame(const std::string& tableId, const std::string& gameRoomIdStr,
                   std::shared_ptr<entity::UserEntity> myUserEntity,
                   const util::TableVariant::Traits& variant);
    // From the entry at a table until the server reports the player's own leaving.
    bool getInGame() const override { return inGame_; }
    // What both of the player's own leavings do, and a new login to the engine that replaces
    // this one: the table's kinds leave the routes, the clocks stop, the cues still queued are
    // dropped with their gap, and the voice room closes.
    void leaveTable();
    // Written at once, or after the player's send delay; a later send replaces a waiting one.
    void sendXmlToServer(const std::string& xml);
    // --- Speaking turns, night and votes ---
    // The table's voice room; without one the turns switch no streams.
    void setVoiceRoom(std::shared_ptr<VoiceRoom> voiceRoom) {
        context_.setVoice(std::move(voiceRoom));
    }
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
    // Shows a refusal or a notice in the shared prompt.
    void setMessage(const std::string& text) const;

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

    int tableId() const { return context_.table().getTableId(); }
    bool hasTableScreen() const { return context_.hasScreen(); }
    entity::UserTableEntity& userTableEntity() { return context_.table(); }
    entity::GameSyncEntity& gameSyncEntity() { return context_.tokens(); }
    // The phase clocks and cool-downs, which the phase handlers start and the actions arm.
    PhaseClocks& phaseClocks() { return context_.clocks(); }
    // The announcement queue, which the phase handlers feed.
    sound::SoundTimeHelper& soundTimeHelper() { return soundTimeHelper_; }
    const std::deque<socketdata::ParsedMessage>& lastMessages() const { return lastMessages_; }
    TableSeats& seats() { return seats_; }
    TableSpeakers& speakers() { return speakers_; }
    TableChatRules& chatRules() { return chatRules_; }

private:
    // The engine's own kinds: the comings and goings, and the kinds whose whole work is the
    // filter id they use up.
    static std::span<const TableRow<GameLogicEngine>> rows();
    // Adds the rows of every part to the routes, in the table's variant.
    void addTableRoutes();
    template <typename Part>
    void addRoutes(Part& part, std::span<const TableRow<Part>> rows,
                   util::TableVariant::Catalogue catalogue);
    // Keeps the message among the last ones; false when its filter id was applied before.
    bool admit(const socketdata::ParsedMessage& message, std::size_t filterAt);

    void wireTableScreen();
    void wireChatControls(TableControls& controls);
    void wireRequests(TableControls& controls);
    void noEffect(const socketdata::ParsedMessage& message);
    void playerEnterTableMsg(const socketdata::ParsedMessage& message);
    // Queues an announcement cue and plays the queue.
    void playCue(const std::string& name);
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
    bool isOwn(const socketdata::ParsedMessage& message) const;
    platform::EventLoop& loop_;
    socketdata::MessageRoutes& routes_;
    std::shared_ptr<socketdata::MessageSink> gameSocket_;
    TableServices services_;
    bool inGame_ = false;
    platform::Subscription intervalId_;
    bool startGameBGMusicFlg_ = false;
    sound::SoundTimeHelper soundTimeHelper_{loop_};
    TableContext context_;
    std::deque<socketdata::ParsedMessage> lastMessages_;
    DuplicateFilter filterList_;
    TableSeats seats_{context_};
    TableSpeakers speakers_{context_};
    UnreadTeamBadge teamBadge_{context_};
    TableJudge judge_{context_, teamBadge_};
    TableGameRound gameRound_;
    TableChatDisplay chatDisplay_{context_, teamBadge_};
    TableChatRules chatRules_;
    TableSpeech speech_{context_};
    TableNight night_{context_, teamBadge_};
    TableVotes votes_{context_};
    SeatActions seatActions_{context_};
    KickMenu kickMenu_{context_};
    TableGifts gifts_{context_};
    TableEmotes emotes_{context_};
    TableKicks kicks_{context_};
    TableMarriage marriage_{context_};
    TableProfiles profiles_{context_};
    std::unique_ptr<TableControls> controls_;
    // Last: the routes call into the parts above.
    std::vector<platform::Subscription> tableRoutes_;
};

}  // namespace zado::userplayer
