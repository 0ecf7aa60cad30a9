#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"
#include "platform/display/Sprite.h"

namespace zado::ui::tablechat {

// The chat-kind button: the picture of the kind in force, one of three in one place.
class TableChatInputChatTypeBtnUI : public platform::Sprite {
public:
    TableChatInputChatTypeBtnUI();
    std::string className() const override { return "TableChatInputChatTypeBtnUI"; }

    void showTableCurrentChatBtn() { show(0); }
    void showTableTeamChatBtn() { show(1); }
    void showTableXiaoLaBaChatBtn() { show(2); }
    void removeAllBtn() { removeChildren(); }

private:
    void show(std::size_t kind);

    std::array<std::shared_ptr<platform::DisplayObject>, 3> pictures_;
};

}  // namespace zado::ui::tablechat
