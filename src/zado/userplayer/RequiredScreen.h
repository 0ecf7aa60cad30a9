#pragma once

#include <memory>
#include <stdexcept>

#include "zado/ui/table/TableScreen.h"

namespace zado::userplayer {

// The engine's table screen as its handler classes reach it: a screen that failed to build
// makes the step that needs it fail, which the handler's guard drops.
class RequiredScreen {
public:
    explicit RequiredScreen(const std::shared_ptr<ui::table::TableScreen>& screen)
        : screen_(screen) {}

    ui::table::TableScreen& get() const {
        if (!screen_) {
            throw std::logic_error("the table screen was not built");
        }
        return *screen_;
    }

private:
    const std::shared_ptr<ui::table::TableScreen>& screen_;
};

}  // namespace zado::userplayer
