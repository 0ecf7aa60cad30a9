#pragma once

namespace platform {

// The device's idle mode: kept awake (no screen saver, no sleep) or normal.
class KeepAwakeControl {
public:
    virtual ~KeepAwakeControl() = default;
    virtual void setKeepAwake(bool keepAwake) = 0;
};

}  // namespace platform
