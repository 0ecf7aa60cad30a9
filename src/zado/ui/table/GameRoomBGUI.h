#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "zado/util/TableVariant.h"

namespace zado::ui::table {

// The table's background: the day art in two parts, whose lower part is the variant's, or the
// night art alone. Ignores touches and is drawn as one cached bitmap.
class GameRoomBGUI : public platform::Sprite {
public:
    explicit GameRoomBGUI(const util::TableVariant::Traits& variant);
    std::string className() const override { return "GameRoomBGUI"; }

    static constexpr int kNight = 1;

    // kNight night, anything else day.
    void setBG(int flag);

private:
    std::shared_ptr<platform::DisplayObject> dayFirst_;
    std::shared_ptr<platform::DisplayObject> daySecond_;
    std::shared_ptr<platform::DisplayObject> night_;
};

}  // namespace zado::ui::table
