/*
 * Chooses between SDL devices and substitutes by the headless flag fixed at construction. In a
 * headless run the clients opened here share the one recording speaker made in the constructor, so
 * its figures cover them together; otherwise each client gets a new SDL speaker.
 */
#include "platform/voice/LocalVoiceDevices.h"

#include <exception>

#include "platform/log/Log.h"
#include "platform/voice/SdlMicrophone.h"
#include "platform/voice/SdlSpeaker.h"
#include "platform/voice/ThreadedRtmpClient.h"
#include "platform/voice/ToneMicrophone.h"

namespace platform {

LocalVoiceDevices::LocalVoiceDevices(EventLoop& loop, bool headless)
    : loop_(loop),
      headless_(headless),
      recording_(headless ? std::make_shared<RecordingSpeaker>() : nullptr) {}

std::unique_ptr<RtmpClient> LocalVoiceDevices::openClient() {
    std::shared_ptr<Speaker> speaker = recording_;
    if (!speaker) {
        speaker = std::make_shared<SdlSpeaker>();
    }
    return std::make_unique<ThreadedRtmpClient>(loop_, std::move(speaker));
}

std::shared_ptr<Microphone> LocalVoiceDevices::defaultMicrophone() {
    if (headless_) {
        return std::make_shared<ToneMicrophone>();
    }
    try {
        return std::make_shared<SdlMicrophone>();
    } catch (const std::exception& error) {
        ZADO_LOG(Info, "voice: no microphone: " << error.what());
        // Null means no microphone; the failure is logged, not thrown.
        return nullptr;
    }
}

}  // namespace platform
