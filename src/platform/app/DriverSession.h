#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/app/DriverCommands.h"
#include "platform/app/LineReader.h"
#include "platform/loop/Subscription.h"

namespace platform {

class EventLoop;
class Lifecycle;

// Feeds the lines of the driver's input to its commands, one at a time and in order, and
// writes each answer as one line. The end of the input quits the application once the
// commands before it are answered; nothing is answered after a quit.
class DriverSession {
public:
    using LineWriter = std::function<void(std::string_view)>;

    DriverSession(EventLoop& loop, int inputFd, DriverCommands& commands, Lifecycle& lifecycle,
                  LineWriter writeLine);
    DriverSession(const DriverSession&) = delete;
    DriverSession& operator=(const DriverSession&) = delete;

    // Announces that the client is ready, then starts reading commands.
    void start();

private:
    void handleLine(std::string_view line);
    void answer(const nlohmann::json& reply);

    EventLoop& loop_;
    int inputFd_;
    DriverCommands& commands_;
    Lifecycle& lifecycle_;
    LineWriter writeLine_;
    std::unique_ptr<LineReader> reader_;
    Subscription line_;
    Subscription overlong_;
    Subscription end_;
};

}  // namespace platform
