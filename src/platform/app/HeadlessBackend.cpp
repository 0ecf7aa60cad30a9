/*
 * Activates the application as soon as it is started and passes screenshot requests on to the
 * stage's snapshot.
 */
#include "platform/app/HeadlessBackend.h"

#include "platform/app/Lifecycle.h"

namespace platform {

HeadlessBackend::HeadlessBackend(Stage& stage) : snapshot_(stage) {}

void HeadlessBackend::start(Lifecycle& lifecycle) {
    lifecycle.activate();
}

bool HeadlessBackend::writeScreenshot(const std::string& path, double scale) {
    return snapshot_.writePng(path, scale);
}

}  // namespace platform
