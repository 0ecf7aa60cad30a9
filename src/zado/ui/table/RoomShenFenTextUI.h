#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace zado::ui::table {

// The name of the player's own role, one line of white text.
class RoomShenFenTextUI : public platform::Sprite {
public:
    RoomShenFenTextUI();
    std::string className() const override { return "RoomShenFenTextUI"; }

    // The role name of the card code; empty for "-1" or a code outside the five roles.
    void setText(const std::string& card);
    std::string text() const { return field_->text(); }

private:
    std::shared_ptr<platform::TextField> field_;
};

}  // namespace zado::ui::table
