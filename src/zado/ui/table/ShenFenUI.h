#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace zado::ui::table {

// The player's own role as an icon: at most one of the five role icons, all built once.
class ShenFenUI : public platform::Sprite {
public:
    ShenFenUI();
    std::string className() const override { return "ShenFenUI"; }

    // The icon of the card code; none for "-1" or a code outside the five roles.
    void showShenFen(const std::string& card);
    void removeAllShenFen();

private:
    std::array<std::shared_ptr<platform::DisplayObject>, 5> icons_;
};

}  // namespace zado::ui::table
