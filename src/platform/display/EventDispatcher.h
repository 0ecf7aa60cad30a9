#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/TouchEvent.h"
#include "platform/loop/Signal.h"
#include "platform/loop/Subscription.h"

namespace platform {

// Named UI events (a type, no data) and input events of one object. A named event reaches
// only the handlers registered on the object that dispatches it; handlers run before
// dispatchEvent returns and may unregister anyone or destroy the dispatcher.
class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher() = default;

    Subscription addEventListener(std::string_view type, std::function<void()> handler);
    void dispatchEvent(std::string_view type);
    bool hasEventListener(std::string_view type) const;

    Subscription addTouchListener(TouchType type, std::function<void(TouchEvent&)> handler);
    Subscription onTap(std::function<void()> handler);
    bool hasTouchListener(TouchType type) const;
    // Runs this object's handlers of event.type; used by the tree's bubbling.
    void deliverTouch(TouchEvent& event);

private:
    std::map<std::string, std::unique_ptr<Signal<>>, std::less<>> named_;
    std::array<std::unique_ptr<Signal<TouchEvent&>>, kTouchTypeCount> touch_;
};

}  // namespace platform
