#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "common/channelevent/ChannelEvent.h"
#include "platform/loop/Signal.h"
#include "platform/loop/Subscription.h"

namespace common::channelevent {

// Named events of a channel utility, with their payload. Handlers run before dispatchEvent
// returns, in registration order, and may unregister anyone or destroy the dispatcher.
class ChannelEventDispatcher {
public:
    using Handler = std::function<void(const ChannelEvent&)>;

    ChannelEventDispatcher() = default;
    ChannelEventDispatcher(const ChannelEventDispatcher&) = delete;
    ChannelEventDispatcher& operator=(const ChannelEventDispatcher&) = delete;
    virtual ~ChannelEventDispatcher() = default;

    platform::Subscription addEventListener(std::string_view type, Handler handler);
    void dispatchEvent(const ChannelEvent& event);
    // Raises an event that carries nothing but its type.
    void dispatchEvent(std::string type);
    bool hasEventListener(std::string_view type) const;

private:
    std::map<std::string, std::shared_ptr<platform::Signal<const ChannelEvent&>>, std::less<>>
        signals_;
};

}  // namespace common::channelevent
