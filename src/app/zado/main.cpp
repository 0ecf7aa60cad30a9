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
#include "zado/main/ShellStart.h"

namespace {

using platform::LaunchOptions;
using platform::LaunchOptionsParser;

void writeStdoutLine(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

std::unique_ptr<platform::Clock> makeClock(const LaunchOptions& options) {
    if (options.clock == platform::ClockKind::Manual) {
        return std::make_unique<platform::ManualClock>();
    }
    return std::make_unique<platform::RealClock>();
}

// Without the art every screen would come up empty, so a client that cannot find it stops.
bool openArt() {
    using platform::AssetsLocator;
    const auto places = AssetsLocator::ofThisProcess();
    const auto folder = AssetsLocator::find(places);
    if (!folder) {
        std::string tried;
        for (const auto& candidate : AssetsLocator::candidates(places)) {
            tried += (tried.empty() ? "" : ", ") + candidate.string();
        }
        std::fprintf(stderr, "zado: cannot find the art: no %s in %s (set ZADO_ASSETS_DIR)\n",
                     AssetsLocator::kManifestFile, tried.c_str());
        return false;
    }
    ZADO_LOG(Info, "art: assets from " << folder->string());
    platform::ArtLibrary::open(*folder);
    return true;
}

int runClient(const LaunchOptions& options) {
    if (!openArt()) {
        return 1;
    }
    platform::TerminationSignals signals;
    const auto clock = makeClock(options);
    platform::EventLoop loop(*clock);
    platform::EventLoop::setCurrent(&loop);
    platform::Stage stage;

    std::unique_ptr<platform::Backend> backend;
    std::unique_ptr<platform::KeepAwakeControl> keepAwake;
    if (options.headless) {
        // Nobody listens to a headless run: no sound device is probed (and none complains).
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        backend = std::make_unique<platform::HeadlessBackend>(stage);
    } else {
        std::string error;
        backend = platform::WindowBackend::open(loop, stage, error);
        if (!backend) {
            std::fprintf(stderr, "zado: %s (try --headless)\n", error.c_str());
            return 1;
        }
        keepAwake = std::make_unique<platform::SdlKeepAwakeControl>();
    }
    platform::Lifecycle lifecycle(loop, keepAwake.get());
    auto quitOnSignal = signals.onSignal(loop, [&] { lifecycle.quit(); });
    backend->start(lifecycle);

    // The voice devices outlive the shell, and the driver reports what their speaker heard.
    platform::LocalVoiceDevices voices(loop, options.headless);
    // The driver starts before the shell, so that it reports the notices of the start-up too;
    // its commands are read once the loop runs.
    std::unique_ptr<platform::DriverCommands> commands;
    std::unique_ptr<platform::DriverSession> session;
    platform::RealClock waitClock;
    if (options.driver) {
        commands = std::make_unique<platform::DriverCommands>(platform::DriverCommands::Context{
            stage, loop, lifecycle, *backend, options.clock == platform::ClockKind::Manual,
            waitClock, voices.recordingSpeaker()});
        session = std::make_unique<platform::DriverSession>(
            loop, STDIN_FILENO, *commands, lifecycle, *stage.notices(), writeStdoutLine);
        session->start();
    }
    zado::main::ShellStart shell(loop, stage, lifecycle, options, voices);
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

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const auto parsed = LaunchOptionsParser::parse(arguments);
    switch (parsed.outcome) {
        case LaunchOptionsParser::Result::Outcome::ShowHelp:
            std::fputs(LaunchOptionsParser::usage().c_str(), stdout);
            return 0;
        case LaunchOptionsParser::Result::Outcome::Error:
            std::fprintf(stderr, "zado: %s\n%s", parsed.error.c_str(),
                         LaunchOptionsParser::usage().c_str());
            return LaunchOptionsParser::kUsageExitCode;
        case LaunchOptionsParser::Result::Outcome::Run:
            break;
    }
    platform::Log::setThreshold(parsed.options.logLevel);
    int exitCode = 1;
    try {
        exitCode = runClient(parsed.options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zado: %s\n", error.what());
    }
    // Every SDL subsystem is closed by now; SDL wants this last call all the same.
    SDL_Quit();
    return exitCode;
}
