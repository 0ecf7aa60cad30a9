#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace zado::ui::table {

// The chair under a seat: look 0 the empty chair with the big seat number, look 1 the plain seat
// background, look 2 the pressed empty chair with the number. Drawn as one cached bitmap.
class ChairBGUI : public platform::Sprite {
public:
    static constexpr int kEmpty = 0;
    static constexpr int kPlain = 1;
    static constexpr int kPressed = 2;
    static constexpr double kBoxWidth = 170;
    static constexpr double kBoxHeight = 250;

    explicit ChairBGUI(int seat);
    std::string className() const override { return "ChairBGUI"; }

    // Any look outside 0 to 2 shows nothing, yet is kept.
    void setChairPic(int look);
    int getFlg() const { return look_; }

    const std::shared_ptr<platform::DisplayObject>& seatNumberPic() const { return seatNumber_; }

private:
    int look_ = -1;
    std::shared_ptr<platform::DisplayObject> plain_;
    std::shared_ptr<platform::DisplayObject> empty_;
    std::shared_ptr<platform::DisplayObject> pressed_;
    std::shared_ptr<platform::DisplayObject> seatNumber_;
};

}  // namespace zado::ui::table
