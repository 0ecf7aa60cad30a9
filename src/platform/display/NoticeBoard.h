#pragma once

#include <functional>
#include <string>

#include "platform/loop/Signal.h"
#include "platform/loop/Subscription.h"

namespace platform {

// Something the player is told in passing, as the screen shows it: a prompt, a busy message,
// a question or a dialog, with its text.
struct Notice {
    std::string kind;
    std::string text;

    bool operator==(const Notice&) const = default;
};

// The notices of one stage as they come and go, for a listener that must not miss a
// short-lived one (the headless driver). Views report through NoticeReporter; a normal run
// has no listener.
class NoticeBoard {
public:
    enum class Change { Shown, Removed };

    Subscription onChange(std::function<void(Change, const Notice&)> handler) {
        return changes_.connect(std::move(handler));
    }
    void report(Change change, const Notice& notice) { changes_.emit(change, notice); }

private:
    Signal<Change, const Notice&> changes_;
};

}  // namespace platform
