#include "zado/main/LobbyHandOver.h"

#include <exception>
#include <utility>

#include "platform/log/Log.h"
#include "zado/common/PublicCommonUICollection.h"
#include "zado/main/PersonalInfoReply.h"
#include "zado/main/RoomChoice.h"
#include "zado/util/DefinitionEventName.h"
#include "zado/web/NamedEnvelope.h"

namespace zado::main {

namespace {

using ui::shell::BottomFunctionUI;
using userplayer::ChoiceSeat;

}  // namespace

LobbyHandOver::LobbyHandOver(ShellState& state, roles::ShellDialogs& dialogs,
                             roles::ShellNavigation& navigation, roles::ChannelHooks& channelHooks,
                             Parts parts)
    : state_(state),
      dialogs_(dialogs),
      navigation_(navigation),
      channelHooks_(channelHooks),
      loop_(parts.loop),
      layers_(parts.layers),
      session_(parts.session),
      gpuTouchBlocker_(parts.gpuTouchBlocker),
      poster_(parts.poster),
      lobbyShells_(std::move(parts.lobbyShells)),
      tables_(std::move(parts.tables)),
      loggedIn_(parts.session.onLoggedIn([this] { initChoiceSeat(); })) {}

void LobbyHandOver::setVariant(const util::TableVariant::Traits& variant) {
    variant_ = variant;
    if (const auto& bar = layers_.bottomFunctionUI()) {
        bar->setVariant(variant);
    }
    if (const auto& choiceSeat = layers_.choiceSeat()) {
        choiceSeat->setVariant(variant);
    }
    if (const auto& holder = ChoiceSeat::gameGpuUI) {
        holder->setVariant(variant);
    }
}

void LobbyHandOver::initPersonalInfoUI() {
    auto choiceSeat =
        std::make_shared<ChoiceSeat>(loop_, dialogs_, session_.routes(), lobbyShells_, tables_);
    choiceSeat->setVariant(variant_);
    layers_.setChoiceSeat(choiceSeat);
    layers_.addOnTop(choiceSeat);
    choiceSeatEvents_.clear();
    choiceSeatEvents_.push_back(choiceSeat->addEventListener(
        util::DefinitionEventName::BACKGAMELOBBY, [this] { backGameLobby(); }));
    choiceSeatEvents_.push_back(choiceSeat->addEventListener(ChoiceSeat::SHOW_ENTER_GAME_ROOM_INFO,
                                                             [this] { showEnterGameRoomInfo(); }));
    choiceSeatEvents_.push_back(
        choiceSeat->addEventListener(ChoiceSeat::LOBBY_DATA_FAILED, [this] { lobbyDataFailed(); }));
    choiceSeat->setVisible(false);
    isBack_ = 0;
}

void LobbyHandOver::initBottomFunctionUI() {
    auto bar = std::make_shared<BottomFunctionUI>(variant_);
    bar->placeOnBottomEdge();
    layers_.setBottomFunctionUI(bar);
    layers_.addOnTop(bar);
    barEvents_.clear();
    barEvents_.push_back(bar->addEventListener(BottomFunctionUI::CLICK_DISCOVER_NORMAL,
                                               [this] { clickDiscoverNormal(); }));
    barEvents_.push_back(bar->addEventListener(BottomFunctionUI::CLICK_LOBBY_NORMAL,
                                               [this] { clickLobbyNormal(); }));
    barEvents_.push_back(bar->addEventListener(BottomFunctionUI::CLICK_PERSONAL_NORMAL,
                                               [this] { clickPersonalNormal(); }));
    bar->clickLobbyNormal();
}

void LobbyHandOver::clickDiscoverNormal() {
    const auto choiceSeat = layers_.choiceSeat();
    if (!choiceSeat) {
        return;
    }
    startLobbyScreensOnce(*choiceSeat);
    choiceSeat->setVisible(true);
    choiceSeat->clickDiscoverNormal();
    isBack_ = 2;
}

void LobbyHandOver::startLobbyScreensOnce(ChoiceSeat& choiceSeat) {
    choiceSeat.setChoiceSeat(session_.userEntity(), state_.renWuUtil);
    if (choiceSeat.getIsShow() == 0) {
        choiceSeat.setIsShow(1);
        choiceSeat.startChoiceSeat();
    }
}

void LobbyHandOver::clickLobbyNormal() {
    isBack_ = 0;
    if (const auto choiceSeat = layers_.choiceSeat()) {
        choiceSeat->setVisible(false);
    }
}

void LobbyHandOver::clickPersonalNormal() {
    isBack_ = 1;
    sendGetPersonalInfo();
}

void LobbyHandOver::sendGetPersonalInfo() {
    try {
        poster_.post(
            state_.serveUrl, PersonalInfoReply::kPath,
            web::NamedEnvelope("login").text("a", state_.userName).text("b", state_.passWord),
            [this](const std::string& reply) {
                if (PersonalInfoReply::apply(reply, state_, *session_.userEntity())) {
                    showPersonalInfoUI();
                }
            },
            [this] { isBack_ = 0; });
    } catch (const std::exception& error) {
        dialogs_.setMessage(std::string("Error:") + error.what());
    }
}

void LobbyHandOver::showPersonalInfoUI() {
    const auto choiceSeat = layers_.choiceSeat();
    if (!choiceSeat) {
        return;
    }
    const bool built = choiceSeat->getIsShow() == 1;
    startLobbyScreensOnce(*choiceSeat);
    if (built) {
        choiceSeat->setMyRW();
    }
    choiceSeat->showDialogPic();
    if (isBack_ == 1) {
        choiceSeat->setVisible(true);
    }
    choiceSeat->clickBottomFunction(ChoiceSeat::PERSONAL_PAGE);
}

void LobbyHandOver::initChoiceSeat() {
    if (!layers_.choiceSeat()) {
        // The occupancy request after leaving the lobby failed and built no controller.
        initPersonalInfoUI();
    }
    const auto choiceSeat = layers_.choiceSeat();
    try {
        startLobbyScreensOnce(*choiceSeat);
        choiceSeat->setGameSocket(session_.gameSocket());
        choiceSeat->clickBottomFunction(ChoiceSeat::HALL_PAGE);
        choiceSeat->initChoiceSeat();
        choiceSeat->initGameLogicEngine(variant_);
        GameSocketSession::closeBgSound();
        choiceSeat->showBottomFunctionUI();
        choiceSeat->setVisible(true);
        dialogs_.initLaBaUI();
        // The lobby shows the loudspeaker line from the first hand-over on, not only after a
        // table.
        common::PublicCommonUICollection::setLaBaWidth(ChoiceSeat::LOBBY_LA_BA_WIDTH, true);
    } catch (const std::exception& error) {
        ZADO_LOG(Debug, "lobby hand-over: " << error.what());
    }
}

void LobbyHandOver::showAskForm(const ui::shell::EventInfoObject& request) {
    const auto choiceSeat = layers_.choiceSeat();
    if (!choiceSeat) {
        return;
    }
    if (variant_.catalogue == util::TableVariant::Catalogue::Voice) {
        choiceSeat->showGameRoomInfo(request);
    } else {
        choiceSeat->showTextGameRoomInfo(request);
    }
}

void LobbyHandOver::showEnterGameRoomInfo() {
    const auto choiceSeat = layers_.choiceSeat();
    if (!choiceSeat) {
        return;
    }
    gpuTouchBlocker_.removeGpuShap();
    gpuTouchBlocker_.showOrRemoveShap(0);
    dialogs_.showAskForm(0, choiceSeat->enterRoomInfo);
}

void LobbyHandOver::enterGameRoom(const ui::shell::EventInfoObject& request) {
    if (const auto choiceSeat = layers_.choiceSeat()) {
        choiceSeat->enterGameRoom(request);
    }
}

void LobbyHandOver::closeAskFormEvent() {
    gpuTouchBlocker_.showOrRemoveShap(1);
}

void LobbyHandOver::backGameLobby() {
    session_.forgetRoom();
    if (layers_.choiceSeat()) {
        session_.closeGameSocket();
        layers_.dropChoiceSeat();
    }
    layers_.takeOffRoomScreens();
    layers_.addOnTop(layers_.selectGameTypeUI());
    layers_.addOnTop(layers_.bottomFunctionUI());
    if (const auto bar = layers_.bottomFunctionUI()) {
        bar->clickLobbyNormal();
    }
    navigation_.requestRoomOccupancy();
}

void LobbyHandOver::lobbyDataFailed() {
    dialogs_.removeXiaoLaBaUI();
    layers_.dropChoiceSeat();
    session_.connectionFailed(ChoiceSeat::LOBBY_DATA_FAILED_TEXT);
}

void LobbyHandOver::handleKeys() {
    if (channelHooks_.handleBackKey()) {
        return;
    }
    showExitAskForm();
}

void LobbyHandOver::showExitAskForm() {
    dialogs_.removeCommonAskForm();
    dialogs_.showAskForm(1, QUIT_QUESTION);
}

}  // namespace zado::main
