/*
 * Keeps the device awake while the application is active, through handlers tied to its lifecycle.
 */
#include "zado/util/NativeApplicationUtils.h"

namespace zado::util {

NativeApplicationUtils::NativeApplicationUtils(platform::Lifecycle& application)
    : application_(application),
      activate_(application.onActivate([this] { application_.setKeepAwake(true); })),
      deactivate_(application.onDeactivate([this] { application_.setKeepAwake(false); })),
      exiting_(application.onExiting([this] { onExiting(); })) {
    // Set at once, without waiting for an activation.
    application_.setKeepAwake(true);
}

void NativeApplicationUtils::onExiting() {
    activate_.reset();
    deactivate_.reset();
    exiting_.reset();
    // Comes after the handlers are released, so this is the final setting.
    application_.setKeepAwake(false);
}

}  // namespace zado::util
