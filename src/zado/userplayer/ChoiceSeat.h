#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "killrw/RenWuUtil.h"
#include "platform/display/Sprite.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "zado/entity/UserEntity.h"
#include "zado/roles/ShellFeedback.h"
#include "zado/socketdata/MessageRoutes.h"
#include "zado/socketdata/MessageSink.h"
#include "zado/socketdata/ParsedMessage.h"
#include "zado/ui/lobby/GpuViewHolder.h"
#include "zado/ui/lobby/LobbyShell.h"
#include "zado/ui/shell/BottomFunctionUI.h"
#include "zado/ui/shell/EventInfoObject.h"
#include "zado/ui/shell/GpuTouchShield.h"
#include "zado/ui/shell/MsgDiaUI.h"
#include "zado/userplayer/AccountNotices.h"
#include "zado/userplayer/TableEntryCheck.h"
#include "zado/userplayer/TableServices.h"
#include "zado/util/TableVariant.h"

namespace zado::userplayer {

class GameLogicEngine;

// The lobby controller: the view container between the shell and the table, one per visit to
// the lobby. It keeps the player's record and the game socket it is handed, builds its lobby
// screens once, takes the lobby's and the table's kinds of message from the shell's routes once
// the lobby is handed over, collects the table catalogue, checks a chosen table against the
// player's grade, asks for a seat, and swaps its lobby views for the table engine's while the
// player sits at a table. Events: "BackGameLobby" (the player leaves for the room-type screen),
// "ShowEnterGameRoomInfo" (a table-entry question is ready in enterRoomInfo) and
// "LobbyDataFailed" (the lobby could not be built, or the catalogue did not come in time: the
// shell closes the connection and shows LOBBY_DATA_FAILED_TEXT on the room-type screen).
class ChoiceSeat : public platform::Sprite {
public:
    static inline const std::string SHOW_ENTER_GAME_ROOM_INFO = "ShowEnterGameRoomInfo";
    static inline const std::string LOBBY_DATA_FAILED = "LobbyDataFailed";
    // The shell's discover screen asks to leave the lobby.
    static inline const std::string HALL_PAGE = "3";
    static inline const std::string DISCOVER_PAGE = "4";
    static inline const std::string PERSONAL_PAGE = "5";
    static inline const std::string LOADING_TEXT = "正在获取游戏数据...";
    static inline const std::string LOBBY_DATA_FAILED_TEXT = "获取游戏数据失败,请重新进入房间。";
    static inline const std::string SAME_IP_TEXT = "有IP地址相同的玩家";
    // The table the server seated the player at could not be shown.
    static inline const std::string TABLE_FAILED_TEXT = "进入游戏桌失败,请重新进入房间。";
    // No room holds more tables: the catalogue keeps no strings of higher or lower ids.
    static constexpr long long MAX_TABLE_ID = 10000;
    // How long the table catalogue may take before the lobby gives up on it.
    static constexpr int64_t CATALOGUE_TIMEOUT_MS = 15000;
    // The loudspeaker line's width at a table and in the lobby.
    static constexpr double TABLE_LA_BA_WIDTH = 480;
    static constexpr double LOBBY_LA_BA_WIDTH = 710;

    using LobbyShellFactory = ui::lobby::LobbyShellFactory;

    // The GPU view holder shared by every lobby controller and the table, made once by the
    // shell.
    static inline std::shared_ptr<ui::lobby::GpuViewHolder> gameGpuUI;

    // loop: where the lobby's waits and its table engines' clocks run; feedback: the shared
    // prompt and system message; routes: where the lobby adds its kinds of message at the
    // hand-over, and each table engine its own while the player sits at a table; without a
    // factory the lobby has no shell; tables: what each table engine is built with.
    ChoiceSeat(platform::EventLoop& loop, roles::ShellFeedback& feedback,
               socketdata::MessageRoutes& routes, LobbyShellFactory lobbyShells = {},
               TableServices tables = {});
    ~ChoiceSeat() override;
    std::string className() const override { return "ChoiceSeat"; }

    // Keeps the player's record and the figure catalogue holder.
    void setChoiceSeat(std::shared_ptr<entity::UserEntity> userEntity,
                       std::shared_ptr<killrw::RenWuUtil> renWuUtil);
    // 1 while the lobby screens are built; only the shell writes it.
    int getIsShow() const { return isShow_; }
    void setIsShow(int isShow) { isShow_ = isShow; }
    const std::shared_ptr<entity::UserEntity>& userEntity() const { return userEntity_; }
    const std::shared_ptr<killrw::RenWuUtil>& renWuUtil() const { return renWuUtil_; }
    // Forgets the GPU view holder (for tests).
    static void reset() { gameGpuUI.reset(); }
    // A room was chosen or forgotten: the lobby screens built, and those built later, follow
    // its variant.
    void setVariant(const util::TableVariant::Traits& variant);
    // Builds the lobby screens: the lobby shell, then the controller's own tab bar, whose third
    // place follows the variant handed last; starts the latency probe. A shell that cannot
    // be built ends the lobby with "LobbyDataFailed" once the caller's steps are done.
    void startChoiceSeat();
    // Where the controller writes: the connection of the current room.
    void setGameSocket(std::shared_ptr<socketdata::MessageSink> gameSocket);

    // Shows the lobby page "3" (hall), "4" (discover) or "5" (personal panel), with the GPU
    // layer cleared.
    void clickBottomFunction(const std::string& page);
    // The tab bar's lobby tab: the hall with the table list on the GPU layer.
    void clickLobbyNormal();
    void clickDiscoverNormal() { clickBottomFunction(DISCOVER_PAGE); }
    const std::string& shownPage() const { return shownPage_; }

    // The hand-over: takes the lobby's kinds of message, shows
    // "正在获取游戏数据..." and asks for the table catalogue, which has CATALOGUE_TIMEOUT_MS
    // to complete.
    void initChoiceSeat();
    // Builds the table engine on the controller's socket for the variant of the room chosen,
    // anew at each login reply; setGameSocket comes first. Each table entered is of that
    // variant. Both of the engine's leavings bring the lobby back, and so does a table that
    // cannot be opened, with TABLE_FAILED_TEXT as the prompt.
    void initGameLogicEngine(const util::TableVariant::Traits& variant);
    // Closes the engine's voice room, when there is an engine.
    void closeNetConnect();
    const std::shared_ptr<GameLogicEngine>& gameLogicEngine() const { return gameLogicEngine_; }
    // The tab bar, now with the personal tab, shown with its lobby tab selected.
    void showBottomFunctionUI();
    ui::shell::BottomFunctionUI* bottomFunctionUI() const { return bottomFunctionUI_.get(); }
    const std::shared_ptr<ui::lobby::LobbyShell>& lobbyShell() const { return lobbyShell_; }

    // The catalogue's table strings under "chairStatus" + table id, as the server sent them.
    const ui::lobby::LobbyShell::ChairStatusData& allTableStatusData() const {
        return allTableStatusData_;
    }

    // The grade check of a chosen table in the voice and in the text variant: a refusal as a
    // prompt, or the question in enterRoomInfo and "ShowEnterGameRoomInfo".
    void showGameRoomInfo(const ui::shell::EventInfoObject& request);
    void showTextGameRoomInfo(const ui::shell::EventInfoObject& request);
    std::string enterRoomInfo;
    // Asks for a seat at the chosen table.
    void enterGameRoom(const ui::shell::EventInfoObject& request);

    // A text in the table's message dialog while the table screen shows, else in the lobby's.
    void showGameOverMsgDiaUI(const std::string& text);
    // The personal panel refreshed from the record, and its big picture shown.
    void setMyRW();
    void showDialogPic();

    // The discover page's select-game button: leaves the lobby for the room-type screen.
    void clickSelectGameEvent();

private:
    using Handler = void (ChoiceSeat::*)(const socketdata::ParsedMessage&);

    void buildLobbyShell();
    void addRoutes();
    void addRoute(std::string_view kind, std::function<void(const socketdata::ParsedMessage&)>);
    // The lobby ends on the shell's failure road once the steps under way are done.
    void failLobbyLater();

    // The lobby's kinds of message.
    void setFourchairStatusData(const socketdata::ParsedMessage& message);
    void fourChairStatusDataOver(const socketdata::ParsedMessage& message);
    void storeTableStrings(const socketdata::ParsedMessage& message, int strings);
    void showTableList(const socketdata::ParsedMessage& message);
    void tableChoiceMessageInfoToClient(const socketdata::ParsedMessage& message);
    void ipRestrictionFailToClient(const socketdata::ParsedMessage& message);
    void maxUserMessage(const socketdata::ParsedMessage& message);
    void sitDownTable(const socketdata::ParsedMessage& message);
    // After a divorce: the game server learns that the player's partner changed.
    void updateUserBanLv();
    bool inGame() const;

    void backChoice();
    void quickEnterGameEvent();
    void checkTable(const ui::shell::EventInfoObject& request,
                    TableEntryCheck::Result (*check)(const TableEntryCheck::Table&));
    void sendSeatRequest(int tableId);
    void sendXmlToServer(const std::string& xml);
    static void showGpuHolder();
    static void clearGpuLayer();

    platform::EventLoop& loop_;
    roles::ShellFeedback& feedback_;
    socketdata::MessageRoutes& routes_;
    LobbyShellFactory lobbyShells_;
    int isShow_ = 0;
    std::string shownPage_;
    std::shared_ptr<entity::UserEntity> userEntity_;
    std::shared_ptr<killrw::RenWuUtil> renWuUtil_;
    TableServices tables_;
    std::shared_ptr<socketdata::MessageSink> gameSocket_;
    std::shared_ptr<ui::lobby::LobbyShell> lobbyShell_;
    bool lobbyShellFailed_ = false;
    std::shared_ptr<ui::shell::BottomFunctionUI> bottomFunctionUI_;
    std::shared_ptr<GameLogicEngine> gameLogicEngine_;
    // The variant of the room chosen now, and that of the table engine's login.
    util::TableVariant::Traits roomVariant_ = util::TableVariant::of("");
    util::TableVariant::Traits variant_ = util::TableVariant::of("");
    std::shared_ptr<ui::shell::MsgDiaUI> msgDiaUI_;
    // The dialog has no backdrop: this keeps its taps off the hall's table list beneath.
    std::optional<ui::shell::GpuTouchShield> msgDiaShield_;
    // The account's kinds of message: they reach the lobby in every state, also at a table.
    AccountNotices accountNotices_;
    ui::lobby::LobbyShell::ChairStatusData allTableStatusData_;
    std::vector<platform::Subscription> routeRows_;
    platform::Subscription catalogueWatch_;
    platform::Subscription lobbyFailure_;
    platform::Subscription quickEnter_;
    platform::Subscription divorce_;
    platform::Subscription selectGame_;
    std::vector<platform::Subscription> backFromTable_;
    platform::Subscription discoverTab_;
    platform::Subscription lobbyTab_;
    platform::Subscription personalTab_;
};

}  // namespace zado::userplayer
