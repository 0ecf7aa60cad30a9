#pragma once

#include "platform/app/KeepAwakeControl.h"

namespace platform {

// Keeps the display awake through SDL's screen-saver control. Needs SDL's video subsystem.
class SdlKeepAwakeControl final : public KeepAwakeControl {
public:
    void setKeepAwake(bool keepAwake) override;
};

}  // namespace platform
