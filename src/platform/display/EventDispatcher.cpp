/*
 * Holds one signal per event name and one per touch type, each created when the first listener
 * registers. Dispatching looks up the signal and emits it, and does nothing if there is none.
 * deliverTouch serves this object alone; DisplayRoot::bubble walks the ancestors.
 */
#include "platform/display/EventDispatcher.h"

namespace platform {

namespace {
std::size_t slotOf(TouchType type) {
    // The enum value is the array index, so it must stay below kTouchTypeCount.
    return static_cast<std::size_t>(type);
}
}  // namespace

Subscription EventDispatcher::addEventListener(std::string_view type,
                                               std::function<void()> handler) {
    auto found = named_.find(type);
    if (found == named_.end()) {
        found = named_.emplace(std::string(type), std::make_unique<Signal<>>()).first;
    }
    return found->second->connect(std::move(handler));
}

void EventDispatcher::dispatchEvent(std::string_view type) {
    auto found = named_.find(type);
    if (found != named_.end()) {
        found->second->emit();
    }
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    auto found = named_.find(type);
    // A signal stays in the map after its last listener has gone, so finding it is not enough.
    return found != named_.end() && !found->second->empty();
}

Subscription EventDispatcher::addTouchListener(TouchType type,
                                               std::function<void(TouchEvent&)> handler) {
    auto& signal = touch_[slotOf(type)];
    if (!signal) {
        signal = std::make_unique<Signal<TouchEvent&>>();
    }
    return signal->connect(std::move(handler));
}

Subscription EventDispatcher::onTap(std::function<void()> handler) {
    // The handler never sees the event, so it cannot stop the bubbling.
    return addTouchListener(TouchType::Tap,
                            [handler = std::move(handler)](TouchEvent&) { handler(); });
}

bool EventDispatcher::hasTouchListener(TouchType type) const {
    const auto& signal = touch_[slotOf(type)];
    return signal && !signal->empty();
}

void EventDispatcher::deliverTouch(TouchEvent& event) {
    if (auto& signal = touch_[slotOf(event.type)]) {
        signal->emit(event);
    }
}

}  // namespace platform
