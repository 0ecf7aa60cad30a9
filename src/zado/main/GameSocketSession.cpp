/*
 * Carries a room connection from the socket login to its end. The login fills the player's record
 * and opens a socket; the connect event sends the login message and starts the keep-alive and the
 * reply time-out; received bytes are cut into messages, parsed and routed by kind. Two ways lead
 * out: connectionFailed goes back to the room-type screen after a refused login or a socket error,
 * and returnToLogin goes back to the login screen after a close, a time-out, a failed write or a
 * moderator's kick. closeGameSocket drops the listeners on both, so the ended connection is not
 * heard again.
 */
#include "zado/main/GameSocketSession.h"

#include <exception>

#include "platform/log/Log.h"
#include "platform/loop/EventLoop.h"
#include "zado/entity/UserEntity.h"
#include "zado/main/RoomChoice.h"
#include "zado/socketdata/GameSocketRules.h"
#include "zado/socketdata/SendXmlHelper.h"
#include "zado/sound/NwSoundHelper.h"
#include "zado/util/ApplicationConst.h"
#include "zado/util/NumberText.h"
#include "zado/util/SaveData.h"

namespace zado::main {

namespace {

using socketdata::GameSocketRules;
using socketdata::SendXmlHelper;
using util::ApplicationConst;
using util::NumberText;

// Runs one step of a road; a failure is logged and ends that step only.
template <typename Step>
void guarded(const char* what, Step&& step) {
    // Only exceptions derived from std::exception stop here. Calls nest: a throw while one message
    // is routed ends that message, and the outer step goes on with the next.
    try {
        step();
    } catch (const std::exception& error) {
        ZADO_LOG(Debug, "game socket: " << what << " failed: " << error.what());
    }
}

}  // namespace

GameSocketSession::GameSocketSession(ShellState& state, roles::ShellDialogs& dialogs,
                                     roles::ShellNavigation& navigation,
                                     roles::ChannelHooks& channelHooks, ShellLayers& layers,
                                     platform::SocketFactory& sockets, platform::EventLoop& loop)
    : state_(state),
      dialogs_(dialogs),
      navigation_(navigation),
      channelHooks_(channelHooks),
      layers_(layers),
      sockets_(sockets),
      loop_(loop),
      activeTimer_(KEEP_ALIVE_MS, 0, loop) {
    activeTick_ = activeTimer_.onTick([this] { activeTimerHandler(); });
    addShellRoutes();
}

void GameSocketSession::addShellRoutes() {
    using socketdata::ParsedMessage;
    shellRoutes_.push_back(
        routes_.add("LoginInfo", [this](const ParsedMessage& message) { checkSuccess(message); }));
    shellRoutes_.push_back(routes_.add("ServerGMKickSaveObjectMsg",
                                       [this](const ParsedMessage&) { gmKickSaveObject(); }));
    shellRoutes_.push_back(
        routes_.add("ServerGMKickMsg", [this](const ParsedMessage&) { gmKick(); }));
    shellRoutes_.push_back(routes_.add("GMMsg", [this](const ParsedMessage& message) {
        gmMsg(std::string(message.field("c0")));
    }));
    shellRoutes_.push_back(routes_.add("YiDiLoginMsg", [this](const ParsedMessage& message) {
        getYiDiLoginMsg(message.field("userId"));
    }));
}

void GameSocketSession::loginZadoGameToServer(const RoomLogin& login) {
    try {
        startSocketLogin(login);
    } catch (const std::exception& error) {
        ZADO_LOG(Debug, "game socket: socket login failed: " << error.what());
        // Else the connecting message and the chosen variant would hold the player for good.
        guarded("socket login failure", [&] { connectionFailed(REFUSED_TEXT); });
    }
}

void GameSocketSession::startSocketLogin(const RoomLogin& login) {
    // The connecting message comes up before the checks, so the early exits go through
    // connectionFailed, which takes it off again. Both checks stand before any use of the network.
    navigation_.removeLoginScreens();
    layers_.takeOffRoomScreens();
    dialogs_.removePrompt();
    dialogs_.setSysMessage(CONNECTING_TEXT);
    if (util::SaveData::getBeiFeng() == "1") {
        connectionFailed(BANNED_DEVICE_TEXT);
        return;
    }
    if (!login.gameSocketIp) {
        ZADO_LOG(Debug, "game socket: room " << login.gameRoomId << " has no server");
        connectionFailed(REFUSED_TEXT);
        return;
    }
    const auto text = [](const RoomLogin::Text& value) { return value.value_or(""); };
    const int policyPort = NumberText::leadingInt(text(login.socketCrossPolicyFilePort));
    sockets_.loadPolicyFile(
        GameSocketRules::policyAddress(text(login.socketCrossPolicyFileIp), policyPort));

    // connectHandler and sendLoginInfo take the address, name, password and room id from this
    // record, so it has to be filled before openConnection.
    const auto& user = userEntity();
    user->setRequestURL(login.requestURL);
    user->setUsername(login.userName);
    user->setPwd(login.passWord);
    user->setProjectname(text(login.gameMediaProjectName));
    user->setMediaServerUrl(text(login.gameMediaUrl));
    user->setUrl(text(login.url));
    user->setCDNUrl(state_.CDNUrl);
    user->setGameSocketIp(*login.gameSocketIp);
    user->setGameSocketPort(NumberText::leadingInt(text(login.gameSocketPort)));
    user->setSocketCrossPolicyFileIp(text(login.socketCrossPolicyFileIp));
    user->setSocketCrossPolicyFilePort(policyPort);
    user->setGameroomid(NumberText::leadingInt(login.gameRoomId));
    user->setDelaytime(login.delaytime);
    // The parser must match the chosen room before a message can arrive; otherwise the previous
    // room's parser, or the default one from gameDateHelper, would read it.
    tempXmlDataHelper_.emplace(login.variant);
    openConnection(*login.gameSocketIp, user->getGameSocketPort());
}

void GameSocketSession::openConnection(const std::string& host, int port) {
    // What the previous connection left is cleared first: half a message in the buffer would be
    // joined to the first new one, and a set yiDiLoginFlg_ would give a later close the wrong
    // text.
    stringBuffer_ = socketdata::ReceiveBuffer{};
    yiDiLoginFlg_ = 0;
    loginAnswered_ = false;
    socketListeners_.clear();
    gameSocket_ = std::make_shared<GameSocket>(sockets_.create());
    auto& socket = gameSocket_->socket();
    socketListeners_.push_back(socket.onClose([this] { closeHandler(); }));
    socketListeners_.push_back(socket.onConnect([this] { connectHandler(); }));
    socketListeners_.push_back(
        socket.onIoError([this](const std::string& reason) { ioErrorHandler(reason); }));
    socketListeners_.push_back(socket.onSecurityError(
        [this](const std::string& reason) { securityErrorHandler(reason); }));
    socketListeners_.push_back(socket.onData([this] { socketDataHandler(); }));
    socketListeners_.push_back(gameSocket_->onWriteFailed([this] { writeFailedHandler(); }));
    // Until the connect event, failed writes do not start the close road. The listeners are
    // already in place, so an event raised inside connect is not missed.
    connected_ = false;
    socket.connect(host, port);
}

void GameSocketSession::connectHandler() {
    connected_ = true;
    guarded("connect", [&] {
        auto user = userEntity();
        // The preamble, where the rules give one, goes out ahead of the login message, and through
        // writeAndFlush because sendXmlToServer would add framing.
        if (const auto preamble = GameSocketRules::preamble(user->getRequestURL(),
                                                            user->getGameSocketIp().value_or(""),
                                                            user->getGameSocketPort())) {
            gameSocket_->writeAndFlush(*preamble);
        }
        startActiveTimer();
        dialogs_.setSysMessage(AUTHENTICATING_TEXT);
        sendLoginInfo();
    });
}

void GameSocketSession::sendLoginInfo() {
    auto user = userEntity();
    sendXmlToServer(
        SendXmlHelper::buildUserLoginXml(user->getUsername(), user->getPwd(), user->getGameroomid(),
                                         ApplicationConst::VERSION, ApplicationConst::DeviceType));
    // The server has 30 seconds to answer. Resetting this subscription cancels the wait, which
    // checkSuccess does on the reply and closeGameSocket at the end of a connection.
    loginReplyTimeout_ = loop_.callLater(LOGIN_REPLY_TIMEOUT_MS, [this] { loginReplyTimedOut(); });
}

void GameSocketSession::loginReplyTimedOut() {
    ZADO_LOG(Debug, "game socket: no login reply within " << LOGIN_REPLY_TIMEOUT_MS << " ms");
    // Closing from this side raises no close event, so closeHandler is called directly to bring
    // back the login screen.
    closeGameSocket();
    closeHandler();
}

void GameSocketSession::socketDataHandler() {
    guarded("receive", [&] {
        auto cut = stringBuffer_.append(gameSocket_->socket().readAll());
        // Messages completed before an overflow are still routed, and each is guarded on its own,
        // so one that fails does not take the rest of the batch with it.
        for (const auto& message : cut.messages) {
            guarded("routing", [&] { gameDateHelper(message); });
        }
        if (cut.overflow) {
            ZADO_LOG(Debug, "game socket: a message outgrew the receive buffer");
            closeGameSocket();
            closeHandler();
        }
    });
}

void GameSocketSession::gameDateHelper(const std::string& text) {
    if (!tempXmlDataHelper_) {
        tempXmlDataHelper_.emplace();
    }
    const auto parsed = tempXmlDataHelper_->dateHelper(text);
    if (!parsed) {
        ZADO_LOG(Debug, "game socket: dropped a message that is none of the known kinds");
        return;
    }
    routes_.route(*parsed);
}

void GameSocketSession::checkSuccess(const socketdata::ParsedMessage& message) {
    // The server answers a login once; another reply would rebuild the lobby and the table
    // under the player and ask for the catalogue again.
    if (loginAnswered_) {
        ZADO_LOG(Debug, "game socket: dropped a repeated login reply");
        return;
    }
    loginAnswered_ = true;
    // Left running, the time-out would close a working connection 30 seconds after the login
    // message.
    loginReplyTimeout_.reset();
    dialogs_.removeSysMessage();
    auto user = userEntity();
    user->fillFromLoginInfo(message.items());
    loggedIn_.emit();
    channelHooks_.gameServerLoggedIn(user->getUid());
}

void GameSocketSession::gmKickSaveObject() {
    // The stored "1" is what startSocketLogin checks: later attempts end with BANNED_DEVICE_TEXT
    // before a connection is opened.
    util::SaveData::saveBeiFeng("1");
    closeGameSocket();
    closeNetConnect();
}

void GameSocketSession::closeNetConnect() {
    if (const auto& choiceSeat = layers_.choiceSeat()) {
        choiceSeat->closeNetConnect();
    }
}

void GameSocketSession::gmKick() {
    closeGameSocket();
    returnToLogin(GM_KICK_TEXT);
}

void GameSocketSession::gmMsg(const std::string& text) {
    if (const auto choiceSeat = layers_.choiceSeat()) {
        choiceSeat->showGameOverMsgDiaUI("GM信息:" + text);
    }
}

void GameSocketSession::getYiDiLoginMsg(std::string_view uid) {
    // The comparison is by text: for uid 1024 only "1024" matches, not "01024". The notice closes
    // nothing itself; the flag chooses the text that closeHandler shows when the connection ends.
    if (uid == std::to_string(userEntity()->getUid())) {
        yiDiLoginFlg_ = 1;
    }
}

void GameSocketSession::closeHandler() {
    guarded("close", [&] {
        closeGameSocket();
        returnToLogin(yiDiLoginFlg_ == 1 ? YI_DI_LOGIN_TEXT : REFUSED_TEXT);
    });
}

void GameSocketSession::writeFailedHandler() {
    // The writer may be the lobby or the table, which the close road takes down: it runs once
    // the writer's work is done.
    if (!connected_ || lostOnWrite_.active()) {
        return;
    }
    ZADO_LOG(Debug, "game socket: a write failed, the connection is lost");
    lostOnWrite_ = loop_.callLater(0, [this] { closeHandler(); });
}

void GameSocketSession::ioErrorHandler(const std::string& reason) {
    ZADO_LOG(Debug, "game socket: connection failed: " << reason);
    guarded("I/O error", [&] { connectionFailed(REFUSED_TEXT); });
}

void GameSocketSession::securityErrorHandler(const std::string& reason) {
    ZADO_LOG(Debug, "game socket: connection refused by the platform: " << reason);
    guarded("security error", [&] { connectionFailed(REFUSED_TEXT); });
}

void GameSocketSession::connectionFailed(const std::string& prompt) {
    closeGameSocket();
    dialogs_.removeSysMessage();
    // The room is forgotten before the room-type screen returns, so the next choice does not start
    // from the failed one.
    forgetRoom();
    layers_.addOnTop(layers_.selectGameTypeUI());
    layers_.addOnTop(layers_.bottomFunctionUI());
    dialogs_.setMessage(prompt);
}

void GameSocketSession::forgetRoom() {
    RoomChoice::forgetRoom();
    roomForgotten_.emit();
}

void GameSocketSession::returnToLogin(const std::string& prompt) {
    forgetRoom();
    // closeNetConnect still reaches the table engine through layers_.choiceSeat(), so
    // dropChoiceSeat has to come after it. Without a lobby, as when the connection closes before
    // the login reply, this part is skipped.
    if (layers_.choiceSeat()) {
        dialogs_.removeSysMessage();
        dialogs_.removeXiaoLaBaUI();
        layers_.removeChoiceSeat();
        closeNetConnect();
        closeBgSound();
        layers_.dropChoiceSeat();
    }
    backLogin();
    dialogs_.removeSysMessage();
    dialogs_.setMessage(prompt);
}

void GameSocketSession::backLogin() {
    navigation_.removeLoginScreens();
    layers_.takeOffRoomScreens();
    layers_.removeChoiceSeat();
    state_.submitToWeb = false;
    navigation_.showLoginScreen();
    channelHooks_.returnedToLogin();
}

void GameSocketSession::closeBgSound() {
    // Guarded apart, so that a failure in closing the loop still lets the sounds be stopped.
    guarded("closing the background loop", [] { sound::NwSoundHelper::closePlayBGMusic(); });
    guarded("stopping the sounds", [] { sound::NwSoundHelper::stopAllSound(); });
}

void GameSocketSession::closeGameSocket() {
    stopActiveTimer();
    loginReplyTimeout_.reset();
    lostOnWrite_.reset();
    // The listeners go before the close, so it cannot call back into closeHandler. gameSocket_
    // stays set: later writes are dropped and logged by GameSocket, and start no second close.
    socketListeners_.clear();
    if (gameSocket_) {
        gameSocket_->socket().close();
    }
}

void GameSocketSession::sendXmlToServer(std::string_view xml) {
    if (!gameSocket_) {
        ZADO_LOG(Debug, "game socket: dropped a message before the first connection");
        return;
    }
    gameSocket_->sendXmlToServer(xml);
}

void GameSocketSession::startActiveTimer() {
    activeTimer_.reset();
    activeTimer_.start();
}

void GameSocketSession::stopActiveTimer() {
    activeTimer_.reset();
}

void GameSocketSession::activeTimerHandler() {
    // The keep-alive also reveals a dead connection: when it cannot be written, writeFailedHandler
    // schedules the close.
    sendXmlToServer(SendXmlHelper::buildActiveXml(userEntity()->getUsername()));
}

void GameSocketSession::sendGMUpdatePW(const std::string& updateName, const std::string& updatePW) {
    // Either value being empty stops the command; the sender's own name and password from the
    // record go with it.
    if (updateName.empty() || updatePW.empty()) {
        return;
    }
    auto user = userEntity();
    sendXmlToServer(SendXmlHelper::buildGMUpdatePWXml(user->getUsername(), user->getPwd(),
                                                      updateName, updatePW));
}

void GameSocketSession::sendGMSaveObjectMsg(const std::string& ktName) {
    if (ktName.empty()) {
        return;
    }
    auto user = userEntity();
    sendXmlToServer(
        SendXmlHelper::buildGMSaveObjectXml(user->getUsername(), user->getPwd(), ktName));
}

void GameSocketSession::sendGMKTMsg(const std::string& ktName) {
    if (ktName.empty()) {
        return;
    }
    auto user = userEntity();
    sendXmlToServer(SendXmlHelper::buildGMKTXml(user->getUsername(), user->getPwd(), ktName));
}

void GameSocketSession::sendGMAllMsg(const std::string& msg) {
    auto user = userEntity();
    sendXmlToServer(SendXmlHelper::buildGMAllMsgXml(user->getUsername(), user->getPwd(), msg));
}

void GameSocketSession::sendGMAllChatMsg(const std::string& msg) {
    auto user = userEntity();
    sendXmlToServer(SendXmlHelper::buildGMAllChatMsgXml(user->getUsername(), user->getPwd(), msg));
}

void GameSocketSession::sendGMMsgToPlayer(const std::string& toUserName, const std::string& msg) {
    // Only the recipient is checked, so an empty text is still sent.
    if (toUserName.empty()) {
        return;
    }
    auto user = userEntity();
    sendXmlToServer(
        SendXmlHelper::buildGMMsgToPlayerXml(user->getUsername(), user->getPwd(), toUserName, msg));
}

std::string GameSocketSession::getNameListBySaveDate() {
    // The caller gets its own string; changing it leaves the saved list as it is.
    return util::SaveData::userNameList;
}

}  // namespace zado::main
