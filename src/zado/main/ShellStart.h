#pragma once

#include <memory>

#include "platform/app/LaunchOptions.h"
#include "platform/app/Lifecycle.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"
#include "platform/voice/VoiceDevices.h"
#include "zado/main/MainZov.h"
#include "zado/main/ModuleServices.h"

namespace zado::main {

// Starts the game module in the client: its stores, web client and browser, then the entry
// object, stand-alone on the "mobile" client type or hosted otherwise. Hosted, it plays the
// launcher's part: it scales, starts the GPU layer and calls the host interface in the
// launcher's order, with the addresses, request tag, edition, types and version the command
// line gave (what it leaves out stays empty or the launcher's own); in a channel
// edition it then hands in that edition's scripted channel utility, as a channel host would.
class ShellStart {
public:
    ShellStart(platform::EventLoop& loop, platform::Stage& stage, platform::Lifecycle& lifecycle,
               const platform::LaunchOptions& options, platform::VoiceDevices& voices);
    ~ShellStart();
    ShellStart(const ShellStart&) = delete;
    ShellStart& operator=(const ShellStart&) = delete;

    MainZov& mainZov() { return *mainZov_; }

private:
    void startHosted(const platform::LaunchOptions& options);

    platform::EventLoop& loop_;
    platform::Stage& stage_;
    ModuleServices services_;
    std::shared_ptr<MainZov> mainZov_;
};

}  // namespace zado::main
