#include "zado/main/MainZovShellServices.h"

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
    mainZov_.accountRegistration().closeBtnEvent();
    mainZov_.firstFigureRoad().removeRegisterFigureUI();
}

void MainZovShellServices::showLoginScreen() {
    mainZov_.showLoginInUI();
}

void MainZovShellServices::requestRoomOccupancy() {
    mainZov_.afterLoginSync().sendOccupancyRequest();
}

void MainZovShellServices::channelAntiAddictionQuery() {
    mainZov_.channelLogin().roomTypeScreenShown();
}

void MainZovShellServices::channelBackToLogin() {
    mainZov_.channelLogin().clickBackBtn();
}

void MainZovShellServices::channelSetUid(int uid) {
    mainZov_.channelLogin().gameServerLoggedIn(uid);
}

void MainZovShellServices::channelStopActiveTimer() {
    mainZov_.channelLogin().returnedToLogin();
}

void MainZovShellServices::channelGameExit() {
    mainZov_.channelLogin().handleBackKey();
}

}  // namespace zado::main
