#pragma once

#include <memory>
#include <string>

#include "killrw/RenWuUtil.h"
#include "platform/display/Sprite.h"
#include "platform/loop/Subscription.h"
#include "zado/entity/UserEntity.h"
#include "zado/socketdata/MessageSink.h"
#include "zado/ui/lobby/GameGpuUI.h"
#include "zado/ui/shell/BottomFunctionUI.h"
#include "zado/ui/shell/EventInfoObject.h"
#include "zado/ui/shell/MsgDiaUI.h"
#include "zado/userplayer/TableEntryCheck.h"

namespace zado::userplayer {

// The lobby controller: the view container between the shell and the table, one per visit to
// the lobby. It keeps the player's record and the game socket it is handed, builds its lobby
// screens once, asks for the table list, checks a chosen table against the player's grade and
// asks for a seat. Events: "BackGameLobby" (the player leaves for the room-type screen) and
// "ShowEnterGameRoomInfo" (a table-entry question is ready in enterRoomInfo).
class ChoiceSeat : public platform::Sprite {
public:
    static inline const std::string SHOW_ENTER_GAME_ROOM_INFO = "ShowEnterGameRoomInfo";
    static inline const std::string HALL_PAGE = "3";
    static inline const std::string DISCOVER_PAGE = "4";
    static inline const std::string PERSONAL_PAGE = "5";

    // The GPU view holder shared by every lobby controller and the table, made once.
    static inline std::shared_ptr<ui::lobby::GameGpuUI> gameGpuUI;
    static void initGameGpuUI();

    ChoiceSeat();
    std::string className() const override { return "ChoiceSeat"; }

    // Keeps the player's record and the figure catalogue holder, and makes the GPU view
    // holder when it is missing.
    void setChoiceSeat(std::shared_ptr<entity::UserEntity> userEntity,
                       std::shared_ptr<killrw::RenWuUtil> renWuUtil);
    // 1 while the lobby screens are built; only the shell writes it.
    int getIsShow() const { return isShow_; }
    void setIsShow(int isShow) { isShow_ = isShow; }
    const std::shared_ptr<entity::UserEntity>& userEntity() const { return userEntity_; }
    const std::shared_ptr<killrw::RenWuUtil>& renWuUtil() const { return renWuUtil_; }
    // Forgets the GPU view holder (for tests).
    static void reset() { gameGpuUI.reset(); }
    // Builds the lobby screens with the controller's own tab bar, whose third place follows
    // the variant of this moment, and starts the latency probe.
    void startChoiceSeat();
    // Where the controller writes: the connection of the current room.
    void setGameSocket(std::shared_ptr<socketdata::MessageSink> gameSocket);

    // Shows the lobby page "3" (hall), "4" (discover) or "5" (personal panel).
    void clickBottomFunction(const std::string& page);
    void clickDiscoverNormal() { clickBottomFunction(DISCOVER_PAGE); }
    const std::string& shownPage() const { return shownPage_; }

    // Shows "正在获取游戏数据..." and asks for the table list.
    void initChoiceSeat();
    // The tab bar, now with the personal tab, shown with its lobby tab selected.
    void showBottomFunctionUI();
    ui::shell::BottomFunctionUI* bottomFunctionUI() const { return bottomFunctionUI_.get(); }

    // The grade check of a chosen table in the voice and in the text variant: a refusal as a
    // prompt, or the question in enterRoomInfo and "ShowEnterGameRoomInfo".
    void showGameRoomInfo(const ui::shell::EventInfoObject& request);
    void showTextGameRoomInfo(const ui::shell::EventInfoObject& request);
    std::string enterRoomInfo;
    // Asks for a seat at the chosen table.
    void enterGameRoom(const ui::shell::EventInfoObject& request);

    // A text in the lobby's message dialog, or in the table's while the player sits at one.
    void showGameOverMsgDiaUI(const std::string& text);

    // The discover page's select-game button: leaves the lobby for the room-type screen.
    void clickSelectGameEvent();

private:
    void checkTable(const ui::shell::EventInfoObject& request,
                    TableEntryCheck::Result (*check)(const TableEntryCheck::Table&));
    void sendXmlToServer(const std::string& xml);

    int isShow_ = 0;
    std::string shownPage_;
    std::shared_ptr<entity::UserEntity> userEntity_;
    std::shared_ptr<killrw::RenWuUtil> renWuUtil_;
    std::shared_ptr<socketdata::MessageSink> gameSocket_;
    std::shared_ptr<ui::shell::BottomFunctionUI> bottomFunctionUI_;
    std::shared_ptr<ui::shell::MsgDiaUI> msgDiaUI_;
    platform::Subscription discoverTab_;
    platform::Subscription lobbyTab_;
    platform::Subscription personalTab_;
};

}  // namespace zado::userplayer
