#include "zado/main/MainZovShellServices.h"

#include "platform/log/Log.h"
#include "zado/main/MainZov.h"

namespace zado::main {

void MainZovShellServices::setMessage(const std::string& text) {
    mainZov_.dialogs().setMessage(text);
}

void MainZovShellServices::setSysMessage(const std::string& text) {
    mainZov_.dialogs().setSysMessage(text);
}

void MainZovShellServices::removeSysMessage() {
    mainZov_.dialogs().removeSysMessage();
}

void MainZovShellServices::removePrompt() {
    mainZov_.dialogs().prompt()->close();
}

void MainZovShellServices::removeXiaoLaBaUI() {
    mainZov_.dialogs().removeXiaoLaBaUI();
}

void MainZovShellServices::initLaBaUI() {
    auto& dialogs = mainZov_.dialogs();
    dialogs.setLobbyController(layers_.choiceSeat());
    dialogs.startLaBa();
}

void MainZovShellServices::showAskForm(int type, const std::string& text) {
    const auto& askForm = mainZov_.dialogs().askForm();
    askForm->showAskFormInfo(type, text);
    mainZov_.addChild(askForm);
}

void MainZovShellServices::removeCommonAskForm() {
    layers_.takeOff(mainZov_.dialogs().askForm().get());
}

void MainZovShellServices::removeLoginScreens() {
    mainZov_.removeLoginInUI();
    mainZov_.firstFigureRoad().removeRegisterFigureUI();
}

void MainZovShellServices::showLoginScreen() {
    if (const auto& loginInUI = mainZov_.loginInUI()) {
        loginInUI->playFlashLightMC();
        mainZov_.addChild(loginInUI);
    }
}

void MainZovShellServices::requestRoomOccupancy() {
    mainZov_.afterLoginSync().sendOccupancyRequest();
}

void MainZovShellServices::noChannelUtility(const char* call) {
    ZADO_LOG(Debug, "channel utility: none handed in for " << call);
}

void MainZovShellServices::channelAntiAddictionQuery() {
    noChannelUtility("anti-addiction");
}

void MainZovShellServices::channelBackToLogin() {
    noChannelUtility("back to login");
}

void MainZovShellServices::channelSetUid(int) {
    noChannelUtility("setUid");
}

void MainZovShellServices::channelStopActiveTimer() {
    noChannelUtility("stopActiveTimer");
}

void MainZovShellServices::channelGameExit() {
    noChannelUtility("game exit");
}

}  // namespace zado::main
