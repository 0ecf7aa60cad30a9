#pragma once

#include <array>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/loop/Subscription.h"

namespace zado::ui::tablechat {

// The chat-kind selector: three options in a column that grows upwards from its origin, the
// small speaker at the bottom, team chat above it and table chat on top.
class TableChatTypeSelUI : public platform::Sprite {
public:
    TableChatTypeSelUI();
    std::string className() const override { return "TableChatTypeSelUI"; }

    int getSelType() const { return selType_; }

private:
    int selType_ = 1;
    std::array<platform::Subscription, 3> taps_;
};

}  // namespace zado::ui::tablechat
