#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace zado::ui::tablechat {

// The unread team-message badge: its count in a small box, nothing while the count is 0. It
// takes no touches.
class TeamChatCountUI : public platform::Sprite {
public:
    TeamChatCountUI();
    std::string className() const override { return "TeamChatCountUI"; }

    void addChatCount();
    void initChatCount();
    int count() const { return count_; }

private:
    std::shared_ptr<platform::TextField> number_;
    int count_ = 0;
};

}  // namespace zado::ui::tablechat
