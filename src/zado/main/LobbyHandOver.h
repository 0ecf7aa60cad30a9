#pragma once

#include <vector>

#include "platform/loop/EventLoop.h"
#include "platform/loop/Subscription.h"
#include "zado/main/GameSocketSession.h"
#include "zado/main/GpuTouchBlocker.h"
#include "zado/main/ShellLayers.h"
#include "zado/roles/ChannelHooks.h"
#include "zado/roles/ShellDialogs.h"
#include "zado/roles/ShellNavigation.h"
#include "zado/ui/shell/EventInfoObject.h"
#include "zado/util/TableVariant.h"
#include "zado/web/WebRequestPoster.h"

namespace zado::main {

// The shell's side of the lobby: it builds a hidden lobby controller and the shell's tab bar
// for each room-type screen, shows the controller's pages from that bar, hands the controller
// the record and the connected socket after the server's login reply, relays the table-entry
// question through the shared ask form, takes the player back to the room-type screen, and
// answers the back key with the question whether to quit.
class LobbyHandOver {
public:
    static inline const std::string QUIT_QUESTION = "是否现在退出游戏";

    // What the hand-over works with beside the shell's roles.
    struct Parts {
        // Where the lobby controllers' waits and clocks run.
        platform::EventLoop& loop;
        ShellLayers& layers;
        GameSocketSession& session;
        GpuTouchBlocker& gpuTouchBlocker;
        web::WebRequestPoster& poster;
        // Builds each lobby controller's shell; none leaves the lobby without one.
        userplayer::ChoiceSeat::LobbyShellFactory lobbyShells = {};
        // What each lobby controller builds its table engines with.
        userplayer::TableServices tables = {};
    };

    LobbyHandOver(ShellState& state, roles::ShellDialogs& dialogs,
                  roles::ShellNavigation& navigation, roles::ChannelHooks& channelHooks,
                  Parts parts);
    LobbyHandOver(const LobbyHandOver&) = delete;
    LobbyHandOver& operator=(const LobbyHandOver&) = delete;

    // The room choice's variant, at each choice and forget: handed on to the shell's bar, the
    // lobby controller and the GPU view holder, and given to each of them built later and to
    // the table engine of the next login.
    void setVariant(const util::TableVariant::Traits& variant);

    // A new hidden lobby controller above the room-type screen, replacing an earlier one.
    void initPersonalInfoUI();
    // A new shell bar along the bottom, on top, with its lobby tab selected.
    void initBottomFunctionUI();

    // The shell bar's tabs over the room-type screen.
    void clickDiscoverNormal();
    void clickLobbyNormal();
    void clickPersonalNormal();
    // The personal tab's request; its reply refreshes the record and shows the personal page.
    void sendGetPersonalInfo();
    void showPersonalInfoUI();
    // Which tab of the shell's bar is current: 0 lobby, 1 personal, 2 discover.
    int isBack() const { return isBack_; }

    // After the server's login reply: the lobby takes over the screen.
    void initChoiceSeat();

    // The shared ask form's "ShowAskForm" with the request it stores, the controller's
    // "ShowEnterGameRoomInfo", the ask form's "EnterGameRoom" and its leaving the display.
    void showAskForm(const ui::shell::EventInfoObject& request);
    void showEnterGameRoomInfo();
    void enterGameRoom(const ui::shell::EventInfoObject& request);
    void closeAskFormEvent();

    // The controller's "BackGameLobby": the connection closes without a prompt and the
    // room-type screen comes back with fresh counts.
    void backGameLobby();
    // The controller's "LobbyDataFailed": the controller goes, and the connection's failure
    // road leads back to a usable room-type screen with the controller's failure text.
    void lobbyDataFailed();

    // The hardware back key, on every screen.
    void handleKeys();
    void showExitAskForm();

private:
    // Hands the controller the record and builds its lobby screens the first time.
    void startLobbyScreensOnce(userplayer::ChoiceSeat& choiceSeat);

    ShellState& state_;
    roles::ShellDialogs& dialogs_;
    roles::ShellNavigation& navigation_;
    roles::ChannelHooks& channelHooks_;
    platform::EventLoop& loop_;
    ShellLayers& layers_;
    GameSocketSession& session_;
    GpuTouchBlocker& gpuTouchBlocker_;
    web::WebRequestPoster& poster_;
    userplayer::ChoiceSeat::LobbyShellFactory lobbyShells_;
    userplayer::TableServices tables_;
    util::TableVariant::Traits variant_ = util::TableVariant::of("");
    platform::Subscription loggedIn_;
    std::vector<platform::Subscription> choiceSeatEvents_;
    std::vector<platform::Subscription> barEvents_;
    int isBack_ = 0;
};

}  // namespace zado::main
