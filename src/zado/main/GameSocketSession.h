#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/loop/EventLoop.h"
#include "platform/loop/Signal.h"
#include "platform/loop/Subscription.h"
#include "platform/loop/Timer.h"
#include "platform/net/Socket.h"
#include "zado/main/GameSocket.h"
#include "zado/main/ShellLayers.h"
#include "zado/main/ShellState.h"
#include "zado/roles/ChannelHooks.h"
#include "zado/roles/ShellDialogs.h"
#include "zado/roles/ShellNavigation.h"
#include "zado/socketdata/MessageRoutes.h"
#include "zado/socketdata/ParsedMessage.h"
#include "zado/socketdata/ReceiveBuffer.h"
#include "zado/socketdata/XmlDataHelper.h"
#include "zado/util/TableVariant.h"

namespace zado::main {

// The one connection to the game server of the chosen room: the socket login, the framing of
// both directions, the keep-alive, the table that routes every message by its kind (the shell's
// rows are the login reply, the moderator messages and the logged-in-elsewhere notice; the
// lobby and the table add theirs), and the ends of a connection with the return to the login
// screen.
class GameSocketSession {
public:
    // The room choice's values for the socket login; the looked-up ones are missing when the
    // room has no configuration row.
    struct RoomLogin {
        using Text = std::optional<std::string>;
        std::string requestURL;
        std::string userName;
        std::string passWord;
        Text gameMediaProjectName;
        Text gameMediaUrl;
        Text url;
        Text gameSocketIp;
        Text gameSocketPort;
        Text socketCrossPolicyFileIp;
        Text socketCrossPolicyFilePort;
        std::string gameRoomId;
        int delaytime = 0;
        // The variant of the room chosen, whose messages the session reads.
        util::TableVariant::Traits variant = util::TableVariant::of("");
    };

    static constexpr std::int64_t KEEP_ALIVE_MS = 60000;
    static constexpr std::int64_t LOGIN_REPLY_TIMEOUT_MS = 30000;
    static inline const std::string CONNECTING_TEXT = "正在连接服务器.....";
    static inline const std::string AUTHENTICATING_TEXT = "正在验证身份.....";
    static inline const std::string REFUSED_TEXT =
        "服务器拒绝连接!\n原因可能是下列情况中的一种:\n(1)房间人数已满。\n(2)您的网络连接中断。";
    static inline const std::string YI_DI_LOGIN_TEXT = "此帐号在其他设备上登录,请注意账号安全";
    static inline const std::string GM_KICK_TEXT = "由于您不遵守游戏规则，被GM请出游戏反省。";
    static inline const std::string BANNED_DEVICE_TEXT = "此设备已被禁止登录游戏。";

    GameSocketSession(ShellState& state, roles::ShellDialogs& dialogs,
                      roles::ShellNavigation& navigation, roles::ChannelHooks& channelHooks,
                      ShellLayers& layers, platform::SocketFactory& sockets,
                      platform::EventLoop& loop);
    GameSocketSession(const GameSocketSession&) = delete;
    GameSocketSession& operator=(const GameSocketSession&) = delete;

    void loginZadoGameToServer(const RoomLogin& login);
    // One outgoing message on the current connection; dropped and logged without one.
    void sendXmlToServer(std::string_view xml);
    // Where each subsystem adds the kinds of incoming message that it handles.
    socketdata::MessageRoutes& routes() { return routes_; }
    // The login screen again; the connection and the keep-alive are left as they are.
    void backLogin();
    // Stops the background loop and then every sound.
    static void closeBgSound();
    int yiDiLoginFlg() const { return yiDiLoginFlg_; }
    const std::shared_ptr<entity::UserEntity>& userEntity() { return state_.userEntity(); }

    // Stops listening to the connection and closes it from the client's side, which raises no
    // close event; the keep-alive and the login time-out stop with it.
    void closeGameSocket();
    // The connection of the current room, handed to the lobby controller; null before the
    // first room choice.
    const std::shared_ptr<GameSocket>& gameSocket() const { return gameSocket_; }

    void startActiveTimer();
    void stopActiveTimer();
    // The connection could not be made or serve the lobby: it is closed, and the room-type
    // screen comes back usable with the text.
    void connectionFailed(const std::string& prompt);

    // Raised once the login reply has filled the player's record: the lobby takes over.
    platform::Subscription onLoggedIn(std::function<void()> handler) {
        return loggedIn_.connect(std::move(handler));
    }
    // No room is chosen any more: the player left the rooms or the connection to them ended.
    // The room choice empties its store and hands the lobby the variant of no room.
    void forgetRoom();
    platform::Subscription onRoomForgotten(std::function<void()> handler) {
        return roomForgotten_.connect(std::move(handler));
    }

    // The moderator's senders: each sends only when its required values are given.
    void sendGMUpdatePW(const std::string& updateName, const std::string& updatePW);
    void sendGMSaveObjectMsg(const std::string& ktName);
    void sendGMKTMsg(const std::string& ktName);
    void sendGMAllMsg(const std::string& msg);
    void sendGMAllChatMsg(const std::string& msg);
    void sendGMMsgToPlayer(const std::string& toUserName, const std::string& msg);
    static std::string getNameListBySaveDate();

private:
    void startSocketLogin(const RoomLogin& login);
    void connectHandler();
    void socketDataHandler();
    void closeHandler();
    void ioErrorHandler(const std::string& reason);
    void securityErrorHandler(const std::string& reason);
    // A write the open connection did not take: the connection is lost, as for a close.
    void writeFailedHandler();
    void activeTimerHandler();
    void sendLoginInfo();
    void loginReplyTimedOut();

    void addShellRoutes();
    void gameDateHelper(const std::string& text);
    void checkSuccess(const socketdata::ParsedMessage& message);
    void gmKickSaveObject();
    void gmKick();
    void gmMsg(const std::string& text);
    void getYiDiLoginMsg(std::string_view uid);

    void openConnection(const std::string& host, int port);
    // The voice room of the table engine closes with the connection.
    void closeNetConnect();
    // The connection is gone: the lobby is dropped and the login screen shows the text.
    void returnToLogin(const std::string& prompt);

    ShellState& state_;
    roles::ShellDialogs& dialogs_;
    roles::ShellNavigation& navigation_;
    roles::ChannelHooks& channelHooks_;
    ShellLayers& layers_;
    platform::SocketFactory& sockets_;
    // Where the keep-alive, the login time-out and the close after a failed write run.
    platform::EventLoop& loop_;
    std::shared_ptr<GameSocket> gameSocket_;
    std::vector<platform::Subscription> socketListeners_;
    socketdata::ReceiveBuffer stringBuffer_;
    std::optional<socketdata::XmlDataHelper> tempXmlDataHelper_;
    socketdata::MessageRoutes routes_;
    std::vector<platform::Subscription> shellRoutes_;
    int yiDiLoginFlg_ = 0;
    // The current connection's login reply has come.
    bool loginAnswered_ = false;
    platform::Timer activeTimer_;
    platform::Subscription activeTick_;
    platform::Subscription loginReplyTimeout_;
    bool connected_ = false;
    platform::Subscription lostOnWrite_;
    platform::Signal<> loggedIn_;
    platform::Signal<> roomForgotten_;
};

}  // namespace zado::main
