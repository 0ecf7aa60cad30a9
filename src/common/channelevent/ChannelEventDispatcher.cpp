#include "common/channelevent/ChannelEventDispatcher.h"

#include <utility>

namespace common::channelevent {

platform::Subscription ChannelEventDispatcher::addEventListener(std::string_view type,
                                                                Handler handler) {
    auto found = signals_.find(type);
    if (found == signals_.end()) {
        found = signals_
                    .emplace(std::string(type),
                             std::make_shared<platform::Signal<const ChannelEvent&>>())
                    .first;
    }
    return found->second->connect(std::move(handler));
}

void ChannelEventDispatcher::dispatchEvent(const ChannelEvent& event) {
    const auto found = signals_.find(event.type());
    if (found == signals_.end()) {
        return;
    }
    // Held for the emit: a handler may destroy this dispatcher.
    const auto signal = found->second;
    signal->emit(event);
}

void ChannelEventDispatcher::dispatchEvent(std::string type) {
    dispatchEvent(ChannelEvent(std::move(type)));
}

bool ChannelEventDispatcher::hasEventListener(std::string_view type) const {
    const auto found = signals_.find(type);
    return found != signals_.end() && !found->second->empty();
}

}  // namespace common::channelevent
