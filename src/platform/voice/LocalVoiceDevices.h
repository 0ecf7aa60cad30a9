#pragma once

#include <memory>

#include "platform/loop/EventLoop.h"
#include "platform/voice/RecordingSpeaker.h"
#include "platform/voice/VoiceDevices.h"

namespace platform {

// The voice devices of this machine: the system's speaker and microphone through SDL, or in a
// headless run a tone as the microphone and a recording speaker, so that a run without sound
// hardware still publishes and plays.
class LocalVoiceDevices : public VoiceDevices {
public:
    LocalVoiceDevices(EventLoop& loop, bool headless);

    std::unique_ptr<RtmpClient> openClient() override;
    std::shared_ptr<Microphone> defaultMicrophone() override;
    // The speaker of a headless run (nullptr otherwise).
    const RecordingSpeaker* recordingSpeaker() const { return recording_.get(); }

private:
    EventLoop& loop_;
    bool headless_;
    std::shared_ptr<RecordingSpeaker> recording_;
};

}  // namespace platform
