#include "zado/main/ShellRoomRoads.h"

#include "zado/main/MainZov.h"

namespace zado::main {

ShellRoomRoads::ShellRoomRoads(MainZov& mainZov, platform::Stage& stage,
                               platform::SocketFactory& sockets)
    : layers_(mainZov),
      services_(mainZov, layers_),
      session_(mainZov.state(), services_, layers_, sockets),
      handOver_(mainZov.state(), services_, layers_, session_, mainZov.gpuTouchBlocker(),
                mainZov.poster()),
      roomChoice_(mainZov.state(), services_, layers_, session_, handOver_) {
    auto* askForm = mainZov.dialogs().askForm().get();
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
    backKey_ = stage.onBackKey([this] { handOver_.handleKeys(); });
}

}  // namespace zado::main
