#include "zado/main/GpuTouchBlocker.h"

#include "zado/userplayer/ChoiceSeat.h"

namespace zado::main {

void GpuTouchBlocker::showOrRemoveShap(int flag) {
    intervalId_.reset();
    if (flag == 0) {
        intervalId_ = loop_.callLater(kDelayMs, [this] { showGpuShap(); });
    } else {
        intervalId_ = loop_.callLater(kDelayMs, [this] { removeGpuShap(); });
    }
}

void GpuTouchBlocker::showGpuShap() {
    intervalId_.reset();
    if (const auto& holder = userplayer::ChoiceSeat::gameGpuUI) {
        holder->addShape();
    }
}

void GpuTouchBlocker::removeGpuShap() {
    intervalId_.reset();
    if (const auto& holder = userplayer::ChoiceSeat::gameGpuUI) {
        holder->removeShape();
    }
}

}  // namespace zado::main
