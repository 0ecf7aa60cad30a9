#pragma once

#include <memory>

#include "platform/display/DisplayObjectContainer.h"

namespace zado::ui::tablechat {

// A chat tab: a button while not selected, a still picture that takes no taps while selected.
class ChatTabButton {
public:
    ChatTabButton(platform::DisplayObjectContainer& bar, const char* buttonSymbol,
                  const char* selectedSymbol, double x, double y);

    void select(bool selected);
    bool selected() const { return picture_->parent() != nullptr; }
    std::shared_ptr<platform::DisplayObject> button() const { return button_; }

private:
    platform::DisplayObjectContainer& bar_;
    std::shared_ptr<platform::DisplayObject> button_;
    std::shared_ptr<platform::DisplayObject> picture_;
};

}  // namespace zado::ui::tablechat
