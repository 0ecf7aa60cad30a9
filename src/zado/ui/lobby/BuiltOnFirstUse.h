#pragma once

#include <functional>
#include <optional>
#include <utility>

namespace zado::ui::lobby {

// A lobby overlay made the first time the lobby needs it instead of with the lobby: an evening
// opens few of the lobby's screens, and each one holds its cells, figures and texts from the
// moment it is made. The wiring runs once, right after the making, so a late overlay starts as
// one made with the lobby would stand by then.
template <typename Overlay>
class BuiltOnFirstUse {
public:
    using Wiring = std::function<void(Overlay&)>;

    BuiltOnFirstUse(std::function<Overlay()> maker, Wiring wiring)
        : maker_(std::move(maker)), wiring_(std::move(wiring)) {}

    // The overlay, made now if it was not yet; an empty one for an empty slot.
    Overlay& get() {
        if (!built_) {
            built_ = maker_ ? maker_() : Overlay{};
            maker_ = nullptr;
            if (wiring_) {
                std::exchange(wiring_, nullptr)(*built_);
            }
        }
        return *built_;
    }
    // The overlay when it was made, else nullptr: what only a made overlay needs to hear.
    Overlay* ifBuilt() { return built_ ? &*built_ : nullptr; }

private:
    std::function<Overlay()> maker_;
    Wiring wiring_;
    std::optional<Overlay> built_;
};

}  // namespace zado::ui::lobby
