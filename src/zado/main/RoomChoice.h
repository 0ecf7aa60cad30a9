#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/loop/Subscription.h"
#include "zado/main/GameSocketSession.h"
#include "zado/main/LobbyHandOver.h"
#include "zado/main/ShellLayers.h"
#include "zado/main/ShellState.h"
#include "zado/roles/ChannelHooks.h"
#include "zado/roles/ShellFeedback.h"
#include "zado/roles/ShellNavigation.h"
#include "zado/ui/shell/RoomTypeTable.h"

namespace zado::main {

// The room-type screen's road: showing it when the occupancy list arrives, choosing a room
// (which fixes the variant, refuses a full room and starts the socket login with the room's
// servers), and going back from it to the login screen.
class RoomChoice {
public:
    static inline const std::string ROOM_FULL_TEXT = "房间人数已满。请您稍后再尝试。";

    // Per room key ("zado1" ...), the players online, in reply order.
    using RoomList = std::span<const std::pair<std::string, std::string>>;

    // What the room choice works with beside the shell's roles.
    struct Parts {
        ShellLayers& layers;
        GameSocketSession& session;
        LobbyHandOver& handOver;
    };

    RoomChoice(ShellState& state, roles::ShellFeedback& feedback,
               roles::ShellNavigation& navigation, roles::ChannelHooks& channelHooks, Parts parts);
    RoomChoice(const RoomChoice&) = delete;
    RoomChoice& operator=(const RoomChoice&) = delete;

    void defaultMap(RoomList roomList);

    void clickSelect1Btn() { chooseRoom(ui::shell::RoomTypeTable::Row::SELECT1); }
    void clickSelect2Btn() { chooseRoom(ui::shell::RoomTypeTable::Row::SELECT2); }
    void clickSelect5Btn() { chooseRoom(ui::shell::RoomTypeTable::Row::SELECT5); }
    void clickText1Btn() { chooseRoom(ui::shell::RoomTypeTable::Row::TEXT1); }
    // The shell bar's back-to-login tab.
    void clickBackBtn();
    // No room is chosen any more: the table variant's store, which only the room choice writes,
    // is emptied when the player leaves the rooms or the connection to them ends (through the
    // session's forgetRoom, after which the lobby is handed the variant of no room).
    static void forgetRoom();

    // The room chosen last; 0 after a refusal.
    int zadoGameRoomId() const { return zadoGameRoomId_; }

private:
    void buildScreen();
    void chooseRoom(ui::shell::RoomTypeTable::Row row);

    ShellState& state_;
    roles::ShellFeedback& feedback_;
    roles::ShellNavigation& navigation_;
    roles::ChannelHooks& channelHooks_;
    ShellLayers& layers_;
    GameSocketSession& session_;
    LobbyHandOver& handOver_;
    std::vector<platform::Subscription> roomEvents_;
    platform::Subscription backTab_;
    platform::Subscription roomForgotten_;
    int zadoGameRoomId_ = 1;
};

}  // namespace zado::main
