#pragma once

#include <memory>

#include "platform/voice/Microphone.h"
#include "platform/voice/RtmpClient.h"

namespace platform {

// What a voice room is made of: RTMP connections that play into the speaker, and the
// default microphone.
class VoiceDevices {
public:
    virtual ~VoiceDevices() = default;
    virtual std::unique_ptr<RtmpClient> openClient() = 0;
    // Opened anew at each call; nullptr when there is none.
    virtual std::shared_ptr<Microphone> defaultMicrophone() = 0;
};

}  // namespace platform
