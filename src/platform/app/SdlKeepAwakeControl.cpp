/*
 * Maps the keep-awake switch onto SDL's screen saver, inverted: true disables the saver.
 */
#include "platform/app/SdlKeepAwakeControl.h"

#include <SDL.h>

namespace platform {

void SdlKeepAwakeControl::setKeepAwake(bool keepAwake) {
    if (keepAwake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

}  // namespace platform
