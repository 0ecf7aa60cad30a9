#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace zado::res {

// The tap area over a seat's player name: the art library's symbol of that name, with the
// getter through which the name widget hands its button on, so that the table screen can tell
// a tap on the name from a tap elsewhere on the seat.
class UserNameMaskPic : public platform::Sprite {
public:
    UserNameMaskPic();
    std::string className() const override { return "UserNameMaskPic"; }

    // The button child "userNameMaskBtn"; nullptr when the art holds none.
    platform::DisplayObject* getUserNameMaskBtn() const { return userNameMaskBtn_; }

private:
    platform::DisplayObject* userNameMaskBtn_ = nullptr;
};

}  // namespace zado::res
