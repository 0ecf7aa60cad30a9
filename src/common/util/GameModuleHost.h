#pragma once

#include <filesystem>

#include "platform/app/Lifecycle.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"
#include "platform/voice/VoiceDevices.h"

namespace common::util {

// What a host lends the game module it starts: its loop, its stage, its application lifecycle,
// the voice devices and the folder of the local data. The host keeps them alive for as long as
// the module's entry object lives.
struct GameModuleHost {
    platform::EventLoop& loop;
    platform::Stage& stage;
    platform::Lifecycle& lifecycle;
    platform::VoiceDevices* voices = nullptr;
    // Empty: the user's data folder.
    std::filesystem::path dataDirectory;
};

}  // namespace common::util
