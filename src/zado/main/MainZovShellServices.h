#pragma once

#include "zado/main/ShellLayers.h"
#include "zado/main/ShellServices.h"

namespace zado::main {

class MainZov;

// The entry object's answer to the room, socket and lobby roads: its shared dialogs, its login
// screens, its occupancy request and the channel utility of a channel edition.
class MainZovShellServices final : public ShellServices {
public:
    MainZovShellServices(MainZov& mainZov, ShellLayers& layers)
        : mainZov_(mainZov), layers_(layers) {}

    void setMessage(const std::string& text) override;
    void setSysMessage(const std::string& text) override;
    void removeSysMessage() override;
    void removePrompt() override;
    void removeXiaoLaBaUI() override;
    void initLaBaUI() override;
    void showAskForm(int type, const std::string& text) override;
    void removeCommonAskForm() override;
    void removeLoginScreens() override;
    void showLoginScreen() override;
    void requestRoomOccupancy() override;
    void channelAntiAddictionQuery() override;
    void channelBackToLogin() override;
    void channelSetUid(int uid) override;
    void channelStopActiveTimer() override;
    void channelGameExit() override;

private:
    MainZov& mainZov_;
    ShellLayers& layers_;
};

}  // namespace zado::main
