/*
 * Joins the input reader, the commands and the notice board to one line writer. After start(), a
 * line goes through handleLine() to execute(), and a notice goes through report(); both end in
 * answer(), where JSON becomes text. Once the lifecycle is exiting, further lines and notices are
 * dropped.
 */
#include "platform/app/DriverSession.h"

#include <algorithm>

#include "platform/app/Lifecycle.h"
#include "platform/loop/EventLoop.h"

namespace platform {

DriverSession::DriverSession(EventLoop& loop, int inputFd, DriverCommands& commands,
                             Lifecycle& lifecycle, NoticeBoard& notices, LineWriter writeLine)
    : loop_(loop),
      inputFd_(inputFd),
      commands_(commands),
      lifecycle_(lifecycle),
      notices_(notices),
      writeLine_(std::move(writeLine)) {}

void DriverSession::start() {
    answer(nlohmann::json{{"event", "ready"}});
    // Subscribed before the reader exists, so notices caused by the very first command are
    // reported.
    noticeChanges_ = notices_.onChange(
        [this](NoticeBoard::Change change, const Notice& notice) { report(change, notice); });
    reader_ = std::make_unique<LineReader>(loop_, inputFd_);
    line_ = reader_->onLine([this](std::string_view line) { handleLine(line); });
    overlong_ = reader_->onOverlongLine([this] {
        if (!lifecycle_.exiting()) {
            answer({{"ok", false}, {"error", "the line is too long"}});
        }
    });
    end_ = reader_->onEnd([this] { lifecycle_.quit(); });
}

void DriverSession::handleLine(std::string_view line) {
    const bool blank =
        std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t'; });
    // Blank lines, the empty one included, get no answer, so a driver must not wait for one.
    if (blank || lifecycle_.exiting()) {
        return;
    }
    // Sockets are looked at before every command, also when the clock stands still.
    loop_.runPending();
    answer(commands_.execute(line));
}

void DriverSession::report(NoticeBoard::Change change, const Notice& notice) {
    if (lifecycle_.exiting()) {
        return;
    }
    const char* event = change == NoticeBoard::Change::Shown ? "shown" : "removed";
    answer({{"event", event}, {"kind", notice.kind}, {"text", notice.text}});
}

void DriverSession::answer(const nlohmann::json& reply) {
    // Without indentation the reply stays on one line, as line breaks inside texts are escaped.
    // Invalid UTF-8 is replaced, since dump() would otherwise throw here, outside the try block of
    // execute().
    writeLine_(reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace platform
