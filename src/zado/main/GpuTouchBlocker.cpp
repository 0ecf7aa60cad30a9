#include "zado/main/GpuTouchBlocker.h"

#include "platform/loop/Timer.h"
#include "zado/userplayer/ChoiceSeat.h"

namespace zado::main {

void GpuTouchBlocker::showOrRemoveShap(int flag) {
    intervalId_.reset();
    if (flag == 0) {
        intervalId_ = platform::setTimeout([this] { showGpuShap(); }, kDelayMs);
    } else {
        intervalId_ = platform::setTimeout([this] { removeGpuShap(); }, kDelayMs);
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
