#include "platform/app/ClientRun.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/DriverCommands.h"
#include "platform/app/DriverSession.h"
#include "platform/app/HeadlessBackend.h"
#include "platform/app/LaunchOptionsParser.h"
#include "platform/app/Lifecycle.h"
#include "platform/app/SdlKeepAwakeControl.h"
#include "platform/app/TerminationSignals.h"
#include "platform/app/WindowBackend.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/AssetsLocator.h"
#include "platform/display/Stage.h"
#include "platform/log/Log.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/voice/LocalVoiceDevices.h"

namespace platform {

namespace {

void writeStdoutLine(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

std::unique_ptr<Clock> makeClock(const LaunchOptions& options) {
    if (options.clock == ClockKind::Manual) {
        return std::make_unique<ManualClock>();
    }
    return std::make_unique<RealClock>();
}

// Without the art every screen would come up empty, so a client that cannot find it stops.
bool openArt(const char* program) {
    const auto places = AssetsLocator::ofThisProcess();
    const auto folder = AssetsLocator::find(places);
    if (!folder) {
        std::string tried;
        for (const auto& candidate : AssetsLocator::candidates(places)) {
            tried += (tried.empty() ? "" : ", ") + candidate.string();
        }
        std::fprintf(stderr, "%s: cannot find the art: no %s in %s (set ZADO_ASSETS_DIR)\n",
                     program, AssetsLocator::kManifestFile, tried.c_str());
        return false;
    }
    ZADO_LOG(Info, "art: assets from " << folder->string());
    ArtLibrary::open(*folder);
    return true;
}

int runClient(const char* program, const LaunchOptions& options,
              const ClientRun::StartShell& startShell) {
    if (!openArt(program)) {
        return 1;
    }
    TerminationSignals signals;
    const auto clock = makeClock(options);
    EventLoop loop(*clock);
    EventLoop::setCurrent(&loop);
    Stage stage;

    std::unique_ptr<Backend> backend;
    std::unique_ptr<KeepAwakeControl> keepAwake;
    if (options.headless) {
        // Nobody listens to a headless run: no sound device is probed (and none complains).
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        backend = std::make_unique<HeadlessBackend>(stage);
    } else {
        std::string error;
        backend = WindowBackend::open(loop, stage, error);
        if (!backend) {
            std::fprintf(stderr, "%s: %s (try --headless)\n", program, error.c_str());
            return 1;
        }
        keepAwake = std::make_unique<SdlKeepAwakeControl>();
    }
    Lifecycle lifecycle(loop, keepAwake.get());
    auto quitOnSignal = signals.onSignal(loop, [&] { lifecycle.quit(); });
    backend->start(lifecycle);

    // The voice devices outlive the shell, and the driver reports what their speaker heard.
    LocalVoiceDevices voices(loop, options.headless);
    // The driver starts before the shell, so that it reports the notices of the start-up too;
    // its commands are read once the loop runs.
    std::unique_ptr<DriverCommands> commands;
    std::unique_ptr<DriverSession> session;
    RealClock waitClock;
    if (options.driver) {
        commands = std::make_unique<DriverCommands>(DriverCommands::Context{
            stage, loop, lifecycle, *backend, options.clock == ClockKind::Manual, waitClock,
            voices.recordingSpeaker()});
        session = std::make_unique<DriverSession>(loop, STDIN_FILENO, *commands, lifecycle,
                                                  *stage.notices(), writeStdoutLine);
        session->start();
    }
    const auto shell = startShell(ClientRun::Context{loop, stage, lifecycle, options, voices});
    // Not EventLoop::run(): a quit asked for during start-up (input already at its end) must
    // not be forgotten.
    while (!loop.quitRequested()) {
        loop.runOnce(std::numeric_limits<int64_t>::max());
    }
    // The driver ends before the shell is taken down: nobody reads what it would report then.
    session.reset();
    commands.reset();
    // The loop stays current while the shell is taken down (its views may still ask for
    // delayed calls); its own destruction, last, clears it.
    return 0;
}

}  // namespace

int ClientRun::main(int argc, char** argv, const char* program, const StartShell& startShell) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const auto parsed = LaunchOptionsParser::parse(arguments);
    switch (parsed.outcome) {
        case LaunchOptionsParser::Result::Outcome::ShowHelp:
            std::fputs(LaunchOptionsParser::usage().c_str(), stdout);
            return 0;
        case LaunchOptionsParser::Result::Outcome::Error:
            std::fprintf(stderr, "%s: %s\n%s", program, parsed.error.c_str(),
                         LaunchOptionsParser::usage().c_str());
            return LaunchOptionsParser::kUsageExitCode;
        case LaunchOptionsParser::Result::Outcome::Run:
            break;
    }
    Log::setThreshold(parsed.options.logLevel);
    int exitCode = 1;
    try {
        exitCode = runClient(program, parsed.options, startShell);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", program, error.what());
    }
    // Every SDL subsystem is closed by now; SDL wants this last call all the same.
    SDL_Quit();
    return exitCode;
}

}  // namespace platform
