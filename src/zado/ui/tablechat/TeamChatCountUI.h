#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace zado::ui::tablechat {

// The unread badge of a team tab: the count in decimal, or nothing while it is 0. Takes no
// touches.
class TeamChatCountUI : public platform::Sprite {
public:
    TeamChatCountUI();
    std::string className() const override { return "TeamChatCountUI"; }

    void addCount();
    void reset();
    int count() const { return count_; }

private:
    int count_ = 0;
    std::shared_ptr<platform::TextField> number_;
};

}  // namespace zado::ui::tablechat
