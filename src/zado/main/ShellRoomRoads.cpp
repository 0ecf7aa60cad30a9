#include "zado/main/ShellRoomRoads.h"

#include "zado/main/TableMakers.h"
#include "zado/userplayer/ScrollPaneLobbyShell.h"

namespace zado::main {

ShellRoomRoads::ShellRoomRoads(Roles roles, Parts parts)
    : layers_(parts.shell),
      session_(roles.state, roles.dialogs, roles.navigation, roles.channelHooks, layers_,
               parts.sockets),
      handOver_(roles.state, roles.dialogs, roles.navigation, roles.channelHooks,
                {layers_, session_, parts.gpuTouchBlocker, parts.poster,
                 userplayer::ScrollPaneLobbyShell::factory(parts.poster, roles.dialogs),
                 TableMakers::services(&parts.poster, parts.voices)}),
      roomChoice_(roles.state, roles.dialogs, roles.navigation, roles.channelHooks,
                  {layers_, session_, handOver_}) {
    auto* askForm = &parts.askForm;
    askFormShown_ =
        askForm->addEventListener(ui::shell::CommonAskForm::kShowEvent, [this, askForm] {
            if (const auto& info = askForm->getEventInfoObject()) {
                handOver_.showAskForm(*info);
            }
        });
    enterGameRoom_ = askForm->addEventListener("EnterGameRoom", [this, askForm] {
        if (const auto& info = askForm->getEventInfoObject()) {
            handOver_.enterGameRoom(*info);
        }
    });
    backKey_ = parts.stage.onBackKey([this] { handOver_.handleKeys(); });
}

}  // namespace zado::main
