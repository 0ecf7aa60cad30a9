#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace zado::ui::table {

// The chair under a seat: look 0 the empty chair with the big seat number, look 1 the plain seat
// background, look 2 the pressed empty chair with the number; by night each in its moonlit art.
// Drawn as one cached bitmap.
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
    // Shows the night art of every look while the table's night lasts, the day art otherwise.
    void setNight(bool night);
    bool night() const { return night_; }

    const std::shared_ptr<platform::DisplayObject>& seatNumberPic() const { return seatNumber_; }

private:
    // The chair's art of one time of day.
    struct Looks {
        std::shared_ptr<platform::DisplayObject> plain;
        std::shared_ptr<platform::DisplayObject> empty;
        std::shared_ptr<platform::DisplayObject> pressed;
    };
    static Looks looksOf(const std::string& daytime);
    const Looks& shown() const { return night_ ? nightLooks_ : dayLooks_; }
    void show(int look);

    int look_ = -1;
    bool night_ = false;
    Looks dayLooks_;
    Looks nightLooks_;
    std::shared_ptr<platform::DisplayObject> seatNumber_;
};

}  // namespace zado::ui::table
