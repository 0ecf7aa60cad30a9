#pragma once

#include <functional>
#include <memory>

#include "platform/app/LaunchOptions.h"
#include "platform/app/Lifecycle.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"
#include "platform/voice/VoiceDevices.h"

namespace platform {

// One run of a client executable: its command line, its art, the loop, the stage and its
// window or headless backend, the lifecycle, the voice devices and the driver, and between
// them the shell that the executable starts, until a quit.
class ClientRun {
public:
    struct Context {
        EventLoop& loop;
        Stage& stage;
        Lifecycle& lifecycle;
        const LaunchOptions& options;
        VoiceDevices& voices;
    };
    // The shell lives as long as the value returned; it is taken down after the driver ends.
    using StartShell = std::function<std::shared_ptr<void>(const Context& context)>;

    // The process's exit code; program names the executable in its error messages.
    static int main(int argc, char** argv, const char* program, const StartShell& startShell);
};

}  // namespace platform
