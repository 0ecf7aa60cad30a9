#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/app/DriverCommands.h"
#include "platform/app/LineReader.h"
#include "platform/display/NoticeBoard.h"
#include "platform/loop/Subscription.h"

namespace platform {

class EventLoop;
class Lifecycle;

// Feeds the lines of the driver's input to its commands, one at a time and in order, and
// writes each answer as one line. Between them, as they happen, it writes an event line for
// every notice shown or taken away ({"event":"shown","kind":...,"text":...}, "removed"), so
// that a short-lived text can be asserted without a command racing it. The end of the input
// quits the application once the commands before it are answered; nothing is answered or
// reported after a quit.
class DriverSession {
public:
    using LineWriter = std::function<void(std::string_view)>;

    DriverSession(EventLoop& loop, int inputFd, DriverCommands& commands, Lifecycle& lifecycle,
                  NoticeBoard& notices, LineWriter writeLine);
    DriverSession(const DriverSession&) = delete;
    DriverSession& operator=(const DriverSession&) = delete;

    // Announces that the client is ready, then reports notices and starts reading commands.
    void start();

private:
    void handleLine(std::string_view line);
    void answer(const nlohmann::json& reply);
    void report(NoticeBoard::Change change, const Notice& notice);

    EventLoop& loop_;
    int inputFd_;
    DriverCommands& commands_;
    Lifecycle& lifecycle_;
    NoticeBoard& notices_;
    LineWriter writeLine_;
    std::unique_ptr<LineReader> reader_;
    Subscription line_;
    Subscription overlong_;
    Subscription end_;
    Subscription noticeChanges_;
};

}  // namespace platform
