#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/loop/Subscription.h"

namespace platform {

// A list of handlers called in registration order. Emitting is safe against handlers that
// disconnect themselves or others, connect new handlers (they are called from the next
// emit on), or destroy the signal's owner (the emit then stops).
template <typename... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() {
        state_->alive = false;
        for (auto& slot : state_->slots) {
            slot->connected = false;
        }
    }

    Subscription connect(std::function<void(Args...)> handler) {
        auto slot = std::make_shared<Slot>(Slot{std::move(handler), true});
        state_->slots.push_back(slot);
        std::weak_ptr<State> weakState = state_;
        std::weak_ptr<Slot> weakSlot = slot;
        return Subscription([weakState, weakSlot] {
            auto state = weakState.lock();
            auto slot = weakSlot.lock();
            if (!state || !slot) {
                return;
            }
            slot->connected = false;
            std::erase(state->slots, slot);
        });
    }

    void emit(Args... args) {
        auto state = state_;
        auto snapshot = state->slots;
        for (auto& slot : snapshot) {
            if (!state->alive) {
                return;
            }
            if (slot->connected) {
                slot->handler(args...);
            }
        }
    }

    std::size_t size() const { return state_->slots.size(); }
    bool empty() const { return state_->slots.empty(); }

private:
    struct Slot {
        std::function<void(Args...)> handler;
        bool connected;
    };
    struct State {
        std::vector<std::shared_ptr<Slot>> slots;
        bool alive = true;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace platform
