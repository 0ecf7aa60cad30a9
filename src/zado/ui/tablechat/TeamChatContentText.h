#pragma once

#include <string>

#include "zado/ui/tablechat/ChatContentText.h"

namespace zado::ui::tablechat {

// A log of team lines: the text variant's bottom team log and the night panel's.
class TeamChatContentText : public ChatContentText {
public:
    TeamChatContentText() { setName("teamChatContentText"); }
    std::string className() const override { return "TeamChatContentText"; }

    void initChatText(const std::string& banner) { showBanner(banner); }
};

}  // namespace zado::ui::tablechat
