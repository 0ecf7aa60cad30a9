#include "platform/app/HeadlessBackend.h"

#include "platform/app/Lifecycle.h"

namespace platform {

HeadlessBackend::HeadlessBackend(Stage& stage) : snapshot_(stage) {}

void HeadlessBackend::start(Lifecycle& lifecycle) {
    lifecycle.activate();
}

bool HeadlessBackend::writeScreenshot(const std::string& path) {
    return snapshot_.writePng(path);
}

}  // namespace platform
